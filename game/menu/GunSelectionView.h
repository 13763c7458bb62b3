#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class GunViewer;

// The gun panel's picture of the selected gun: its name, its turning model and its ratings.
class GunSelectionView : public engine::Component {
public:
    engine::Text* gunName = nullptr;
    engine::Text* gunModel = nullptr;
    engine::Text* ratings = nullptr;
    GunViewer* viewer = nullptr;

    void Refresh();
};

}  // namespace game
