#include "game/input/LookControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {
namespace {

// Angles come back from Euler decomposition in 0..360; the clamp wants them around 0.
float Signed(float degrees) {
    float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped - 180.0f;
}

}  // namespace

void LookControl::Init(engine::Transform* character, engine::Transform* camera) {
    character_ = character;
    camera_ = camera;
    defaultYaw_ = yaw_ = character != nullptr ? Signed(character->LocalEulerAngles().y) : 0.0f;
    defaultPitch_ = pitch_ = camera != nullptr ? Signed(camera->LocalEulerAngles().x) : 0.0f;
    characterApplied_ = character != nullptr ? character->LocalRotation() : engine::Quaternion::Identity();
    cameraApplied_ = camera != nullptr ? camera->LocalRotation() : engine::Quaternion::Identity();
}

void LookControl::AdoptOutsideTurns() {
    // The level turns the player to its stand after set-up; that stand becomes the view to return to.
    if (((character_ != nullptr && !(character_->LocalRotation() == characterApplied_)) ||
         (camera_ != nullptr && !(camera_->LocalRotation() == cameraApplied_)))) {
        Init(character_, camera_);
    }
}

void LookControl::AddLook(engine::Vector2 deltaPixels) {
    AdoptOutsideTurns();
    yaw_ = Signed(yaw_ + deltaPixels.x * XSensitivity);
    pitch_ = std::clamp(pitch_ - deltaPixels.y * YSensitivity, MinimumPitch, MaximumPitch);
    Apply();
}

void LookControl::ResetTowardsDefault(float t) {
    AdoptOutsideTurns();
    // Both rotations turn about one fixed axis each, so easing the angle is the spherical interpolation.
    t = std::clamp(t, 0.0f, 1.0f);
    yaw_ = Signed(yaw_ + Signed(defaultYaw_ - yaw_) * t);
    pitch_ += (defaultPitch_ - pitch_) * t;
    Apply();
}

void LookControl::SetDefaults(float yaw, float pitch) {
    defaultYaw_ = yaw_ = Signed(yaw);
    defaultPitch_ = pitch_ = std::clamp(Signed(pitch), MinimumPitch, MaximumPitch);
    Apply();
}

void LookControl::Apply() {
    characterApplied_ = engine::Quaternion::Euler({0.0f, yaw_, 0.0f});
    cameraApplied_ = engine::Quaternion::Euler({pitch_, 0.0f, 0.0f});
    if (character_ != nullptr) {
        character_->SetLocalRotation(characterApplied_);
    }
    if (camera_ != nullptr) {
        camera_->SetLocalRotation(cameraApplied_);
    }
}

}  // namespace game
