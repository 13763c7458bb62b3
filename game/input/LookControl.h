#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}

namespace game {

// First-person look: a drag turns the character about the vertical axis (yaw) and tips the camera
// (pitch). The rotations it starts from are kept so the view can drift back after a hit.
class LookControl : public engine::Component {
public:
    // Degrees per pixel of drag; scoping divides both by 3 and multiplies them back.
    float XSensitivity = 0.12f;
    float YSensitivity = 0.12f;
    // Pitch limits in degrees (positive looks down), so the player never turns the range upside down.
    float MinimumPitch = -60.0f;
    float MaximumPitch = 60.0f;

    // The character turns with yaw, the camera below it with pitch; both start from their current local rotations.
    void Init(engine::Transform* character, engine::Transform* camera);
    // A drag in screen pixels (y up): right turns right, up looks up.
    void AddLook(engine::Vector2 deltaPixels);
    // Moves yaw and pitch the fraction `t` of the way back towards the rotations Init found.
    void ResetTowardsDefault(float t);
    // Sets the rotations Init would have found, for a player moved to a new stand.
    void SetDefaults(float yaw, float pitch);

    float Yaw() const { return yaw_; }
    float Pitch() const { return pitch_; }
    float DefaultYaw() const { return defaultYaw_; }
    float DefaultPitch() const { return defaultPitch_; }

private:
    void Apply();
    void AdoptOutsideTurns();

    engine::Transform* character_ = nullptr;
    engine::Transform* camera_ = nullptr;
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    float defaultYaw_ = 0.0f;
    float defaultPitch_ = 0.0f;
    // What Apply last wrote, to tell the look's own turns from the level's.
    engine::Quaternion characterApplied_;
    engine::Quaternion cameraApplied_;
};

}  // namespace game
