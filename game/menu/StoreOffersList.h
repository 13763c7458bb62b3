#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class OfferSlide;

// The store's offers tab: every offer of the shop, each opening its panel while it is still for sale and marked
// as owned once it is not, from the save alone.
class StoreOffersList : public engine::Component {
public:
    struct Row {
        OfferSlide* slide = nullptr;
        engine::Button* open = nullptr;
        engine::Text* status = nullptr;
    };
    std::vector<Row> rows;

    // Builds the rows under `parent`, in three columns.
    void Build(engine::GameObject& parent);
    void Refresh();
};

}  // namespace game
