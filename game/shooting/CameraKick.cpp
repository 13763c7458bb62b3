/*
 * Plays a short view jolt for each shot: Kick sets its size and sideways lean, Update ages it and
 * turns every camera by the same offset. CurrentDegrees works out the height from the age alone,
 * so nothing builds up from frame to frame.
 */
#include "game/shooting/CameraKick.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/catalogue/GameData.h"

namespace game {

// A new kick replaces one still running instead of adding to it, so rapid fire cannot pile up the
// angle.
void CameraKick::Kick(bool hit) {
    const CameraKickTuning& tuning = GameData::Current().effects.cameraKick;
    degrees_ = tuning.shotDegrees + (hit ? tuning.hitDegrees : 0.0f);
    side_ = degrees_ * tuning.sideShare * engine::Random::Range(-1.0f, 1.0f);
    age_ = 0.0f;
}

float CameraKick::CurrentDegrees() const {
    const CameraKickTuning& tuning = GameData::Current().effects.cameraKick;
    if (degrees_ <= 0.0f || age_ >= tuning.seconds) {
        return 0.0f;
    }
    // A quick rise, then an easing fall back to rest.
    if (age_ < tuning.riseSeconds) {
        return degrees_ * age_ / tuning.riseSeconds;
    }
    const float fall = std::max(tuning.seconds - tuning.riseSeconds, 1e-4f);
    // The share of the fall still to come, squared below: halfway down it is 0.5, which leaves a
    // quarter of the kick.
    const float left = 1.0f - (age_ - tuning.riseSeconds) / fall;
    return degrees_ * left * left;
}

void CameraKick::Update() {
    if (degrees_ <= 0.0f) {
        return;
    }
    age_ += engine::Time::UnscaledDeltaTime();
    const float now = CurrentDegrees();
    if (now <= 0.0f) {
        // Marks the kick as over, so this frame shows the rest position and later frames return
        // early.
        degrees_ = 0.0f;
    }
    Show(now, degrees_ > 0.0f ? side_ * now / degrees_ : 0.0f);
}

void CameraKick::OnDisable() {
    degrees_ = 0.0f;
    Show(0.0f, 0.0f);
}

void CameraKick::Show(float degrees, float sideDegrees) {
    // Pitch grows downwards, so the kick up is a negative turn.
    const engine::Quaternion offset = engine::Quaternion::Euler({-degrees, sideDegrees, 0.0f});
    for (engine::Camera* camera : cameras) {
        if (camera != nullptr) {
            camera->SetViewOffset(offset);
        }
    }
}

}  // namespace game
