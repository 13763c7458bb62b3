#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// A marker area on a strip (its middle, say): an element of `PanelsToScale` grows while it overlaps the area and
// shrinks back once it has left, so the card a player has scrolled to stands out. An element with an animator is
// told through its "selected" flag instead.
class UIScalerOnTrigger : public engine::Component {
public:
    std::vector<engine::GameObject*> PanelsToScale;
    float selectedScale = 1.08f;
    float scaleSeconds = 0.15f;

protected:
    void Update() override;

private:
    void Select(engine::GameObject& panel, bool selected);

    std::vector<bool> inside_;
};

}  // namespace game
