#include "game/shooting/cameraRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {

// It was made to turn a showcase at full speed, so it undoes any slow motion left behind by whatever came before.
void cameraRotation::Start() { engine::Time::SetTimeScale(1.0f); }

void cameraRotation::Update() {
    const engine::GameObject* centre = target.Get();
    if (centre == nullptr) {
        return;
    }
    const engine::Quaternion turn = engine::Quaternion::Euler({0.0f, speed * 10.0f * engine::Time::DeltaTime(), 0.0f});
    engine::Transform& transform = GetTransform();
    const engine::Vector3 pivot = centre->GetTransform().Position();
    transform.SetPosition(pivot + turn * (transform.Position() - pivot));
    transform.SetRotation(turn * transform.Rotation());
}

}  // namespace game
