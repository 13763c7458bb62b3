#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The store's offers tab: every offer the shop will sell, each marked as
// still to come or as already owned, from the save alone.
class StoreOffersList : public engine::Component {
public:
    using Availability = bool (*)(const engine::PreferenceStore&);
    struct Row {
        Availability available = nullptr;
        engine::Text* status = nullptr;
        engine::CanvasGroup* group = nullptr;
    };
    std::vector<Row> rows;

    // Builds the rows under `parent`, in three columns.
    void Build(engine::GameObject& parent);
    void Refresh();
};

}  // namespace game
