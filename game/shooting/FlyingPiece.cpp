#include "game/shooting/FlyingPiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace game {
namespace {

constexpr float kGravity = 9.8f;
constexpr float kSpinDegrees = 720.0f;

}  // namespace

void FlyingPiece::Start() {
    engine::Destroy(&Owner(), lifeTime);
}

void FlyingPiece::Update() {
    const float dt = engine::Time::DeltaTime();
    velocity.y -= kGravity * dt;
    GetTransform().SetPosition(GetTransform().Position() + velocity * dt);
    GetTransform().Rotate({kSpinDegrees * dt, 0.0f, kSpinDegrees * 0.3f * dt});
}

}  // namespace game
