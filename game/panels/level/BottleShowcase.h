#pragma once

#include "engine/core/Component.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

// A window in a panel through which new bottle models are seen turning on
// their pedestals. The bottles stand on a small stage far from the level,
// filmed by a camera of their own whose picture fills the window's place on
// screen; the camera follows the window as the panel moves and frames every
// bottle placed on the stage. While the window is closed, a cover fills its
// place, since the panel around it leaves that place open.
class BottleShowcase : public engine::Component {
public:
    // The window with the stage and camera inside; shown when there are new bottles.
    engine::GameObject* window = nullptr;
    engine::GameObject* cover = nullptr;
    engine::Camera* camera = nullptr;
    // Where the bottles are placed: the camera frames this object's children that spin.
    engine::GameObject* stage = nullptr;

protected:
    void LateUpdate() override;

private:
    void FitViewport();
    void FrameBottles();
};

}  // namespace game
