#pragma once

#include "engine/core/Component.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

// Keeps the gun in hand where the controls leave room for it whatever the window's shape. The controls are laid
// out for a wide screen; in a narrower one the gun camera's fixed vertical view would push the gun out sideways,
// under the fire button, so below the widest shape the gun camera widens its view to keep the wide horizontal one.
class GunViewFit : public engine::Component {
public:
    // The shape the controls are laid out for.
    static constexpr float kLayoutAspect = 16.0f / 9.0f;

    engine::Camera* gunCamera = nullptr;
    // The gun camera's vertical view on a screen of the layout's shape, in degrees.
    float wideFieldOfView = 60.0f;

    // The vertical view that keeps the wide horizontal one on a screen of `aspect`.
    static float FieldOfViewFor(float wideFieldOfView, float aspect);

protected:
    void LateUpdate() override;
};

}  // namespace game
