#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Circles its object about a vertical axis through `target`, turning it to keep the same face to the axis: an
// orbiting camera, a turntable, a carousel.
class cameraRotation : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    // Tenths of a degree a second; negative turns the other way.
    float speed = 1.0f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
