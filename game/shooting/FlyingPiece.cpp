#include "game/shooting/FlyingPiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace game {
namespace {

constexpr float kGravity = 9.8f;
constexpr float kSpinDegrees = 720.0f;

// Every piece turns by the same step in a frame: made once for a frame length, not once per piece.
const engine::Quaternion& SpinStep(float dt) {
    static float stepFor = -1.0f;
    static engine::Quaternion step;
    if (dt != stepFor) {
        stepFor = dt;
        step = engine::Quaternion::Euler({kSpinDegrees * dt, 0.0f, kSpinDegrees * 0.3f * dt});
    }
    return step;
}

}  // namespace

void FlyingPiece::Start() {
    engine::Destroy(&Owner(), lifeTime);
}

void FlyingPiece::Update() {
    const float dt = engine::Time::DeltaTime();
    velocity.y -= kGravity * dt;
    GetTransform().SetPosition(GetTransform().Position() + velocity * dt);
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() * SpinStep(dt));
}

}  // namespace game
