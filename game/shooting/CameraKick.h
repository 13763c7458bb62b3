#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace game {

// The view's jolt at each shot, stronger when the shot strikes home: the picture jumps up and settles back within
// a fraction of a second, on real time, so it ends even while the world is slowed. It turns only what the cameras
// show, never where they point, so the aim is the same before, during and after it.
class CameraKick : public engine::Component {
public:
    // Kicked together: the world's camera and the sky's, so the horizon stays put on the sky.
    std::vector<engine::Camera*> cameras;

    void Kick(bool hit);
    // Degrees the view is turned up just now.
    float CurrentDegrees() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Show(float degrees, float sideDegrees);

    float degrees_ = 0.0f;
    float side_ = 0.0f;
    float age_ = 0.0f;
};

}  // namespace game
