/*
 * Moves a loose piece along a falling arc with its own simple integration, without the physics
 * engine, and destroys it after its life time. Tuning is copied in the constructor, so a creator
 * may still change velocity or lifeTime before Start.
 */
#include "game/shooting/FlyingPiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

// Every piece turns by the same step in a frame: made once for a frame length, not once per piece.
const engine::Quaternion& SpinStep(float dt, float spinDegrees, float rollPerSpin) {
    // No frame has a negative length, so the first call always builds the step.
    static float stepFor = -1.0f;
    static float spinFor = 0.0f;
    static float rollFor = 0.0f;
    static engine::Quaternion step;
    if (dt != stepFor || spinDegrees != spinFor || rollPerSpin != rollFor) {
        stepFor = dt;
        spinFor = spinDegrees;
        rollFor = rollPerSpin;
        step = engine::Quaternion::Euler({spinDegrees * dt, 0.0f, spinDegrees * rollPerSpin * dt});
    }
    return step;
}

}  // namespace

FlyingPiece::FlyingPiece() {
    const FlyingPieceTuning& tuning = GameData::Current().effects.flyingPiece;
    lifeTime = tuning.lifeTime;
    gravity_ = tuning.gravity;
    spinDegrees_ = tuning.spinDegreesPerSecond;
    rollPerSpin_ = tuning.rollPerSpin;
}

void FlyingPiece::Start() { engine::Destroy(&Owner(), lifeTime); }

void FlyingPiece::Update() {
    const float dt = engine::Time::DeltaTime();
    // Speed changes before position, so the piece moves with this frame's gravity already counted.
    velocity.y -= gravity_ * dt;
    GetTransform().SetPosition(GetTransform().Position() + velocity * dt);
    // Multiplying on the right turns the piece about its own axes, so it tumbles.
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() * SpinStep(dt, spinDegrees_, rollPerSpin_));
}

}  // namespace game
