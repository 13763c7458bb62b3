/*
 * Runs the sequence in which the view leaves the player and flies to a bullet hole. Each step
 * moves the follow camera by one frame's share, while two coroutines take the view and hand it
 * back. They share the pause flag, the time scale and the started flag, and their waits run on
 * real time because the game clock is almost stopped in between. Arrival and failure leave through
 * the same closing coroutine.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/core/TopCanvas.h"
#include "game/input/ButtonState.h"
#include "game/input/FixedTouchField.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/shooting/GunMechanics.h"

namespace game {

namespace {

// Spherical interpolation of two points taken as vectors from the origin: the
// camera swings round on an arc instead of cutting straight across the map.
engine::Vector3 SlerpPoints(const engine::Vector3& from, const engine::Vector3& to, float t) {
    // Direction and length are blended separately. Halfway from (2, 0, 0) to (0, 0, 4) the
    // direction has turned 45 degrees and the length is 3, giving about (2.12, 0, 2.12).
    const float fromLength = from.Length();
    const float toLength = to.Length();
    // A point at the origin has no direction to turn from, so the blend falls back to a straight
    // line.
    if (fromLength < 1e-6f || toLength < 1e-6f) {
        return engine::Vector3::Lerp(from, to, t);
    }
    const engine::Vector3 a = from / fromLength;
    const engine::Vector3 b = to / toLength;
    // Rounding can push the dot product just past 1, where acos returns NaN.
    const float dot = std::clamp(engine::Vector3::Dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(dot) * t;
    // What remains of b after removing its part along a spans, together with a, the plane of the
    // turn. For parallel vectors nothing remains, and only the length changes.
    engine::Vector3 ortho = b - a * dot;
    const float orthoLength = ortho.Length();
    engine::Vector3 direction = a;
    if (orthoLength > 1e-6f) {
        ortho = ortho / orthoLength;
        direction = a * std::cos(angle) + ortho * std::sin(angle);
    }
    return direction * (fromLength + (toLength - fromLength) * t);
}

void SetCameraEnabled(engine::Camera* camera, bool enabled) {
    if (camera != nullptr) {
        camera->SetEnabled(enabled);
    }
}

}  // namespace

// Clears held input at its source: the touch field then needs a new touch, and a fire button a new
// pointer down, before either counts as pressed again.
void LevelManager::ReleasePlayerInput() {
    if (FPSController == nullptr) {
        return;
    }
    if (FPSController->touchField != nullptr) {
        FPSController->touchField->Pressed = false;
    }
    for (const engine::Ref<ButtonState>& button : GunMechanics::FireButtons.Get()) {
        if (button) {
            button->buttonPressed = false;
        }
    }
}

// Meant to run once a frame while a hit is being shown, since it moves by the frame's delta time.
// It clears isShowBulletHit itself once the closing coroutine has been started.
void LevelManager::BulletFollowStep() {
    ReleasePlayerInput();
    // Later steps of the same follow must not start the opening coroutine again; SpiderCamOff
    // rearms this.
    if (!spiderOnStarted_) {
        spiderOnStarted_ = true;
        StartCoroutine(SpiderCamOn());
    }
    try {
        if (FPSController == nullptr || FPSController->SpiderCamera == nullptr) {
            // Throwing leads to the handler below, so a missing camera or hole still restores the
            // view and the time scale.
            throw std::runtime_error("no follow camera");
        }
        const GunMechanics* gun = FPSController->CurrentGun();
        engine::GameObject* hole = gun != nullptr ? gun->bulletHoleRef.Get() : nullptr;
        if (hole == nullptr) {
            throw std::runtime_error("no bullet hole to follow");
        }
        // The hole's marker child sits on the struck surface itself.
        engine::GameObject* marker = hole->ChildCount() > 0 ? hole->GetChild(0) : hole;
        const std::optional<engine::Vector3> target = marker->GetTransform().Position();
        engine::Transform& camera = FPSController->SpiderCamera->GetTransform();
        // Scaled time would barely advance at the 0.001 scale set by SpiderCamOn. The clamp stops
        // a long frame from overshooting the target.
        const float t = std::clamp(spiderCamSpeed * engine::Time::UnscaledDeltaTime(), 0.0f, 1.0f);
        const engine::Vector3 from = camera.Position();
        camera.SetPosition(TopCanvas::gameMap == GameMap::SR ? engine::Vector3::Lerp(from, *target, t)
                                                             : SlerpPoints(from, *target, t));
        // The camera keeps the hit in the middle of its view all along its arc.
        const engine::Vector3 ahead = *target - camera.Position();
        // Too close to the target there is no usable direction, so the last rotation stays.
        if (ahead.Length() > 1e-4f) {
            camera.SetRotation(engine::Quaternion::LookRotation(ahead.Normalized(), engine::Vector3::Up()));
        }
        // Each step covers a fraction of the remaining distance, so the camera slows as it nears;
        // a small radius counts as arrival.
        if (engine::Vector3::Distance(camera.Position(), *target) < 0.1f) {
            StartCoroutine(SpiderCamOff());
            isShowBulletHit = false;
        }
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("headsUp: ") + error.what());
        StartCoroutine(SpiderCamOff());
        isShowBulletHit = false;
    }
}

// Hides the gameplay object at once, then after half a second switches cameras and slows the game.
engine::Routine LevelManager::SpiderCamOn() {
    if (GamePlay != nullptr) {
        GamePlay->SetActive(false);
    }
    co_await engine::WaitForSecondsRealtime{0.5f};
    // A pause that began during the wait keeps the screen: cameras and clock are left alone.
    if (isGamePause) {
        co_return;
    }
    isGamePause = true;
    if (FPSController != nullptr) {
        SetCameraEnabled(FPSController->GunCamera, false);
        SetCameraEnabled(FPSController->mainCam, false);
        SetCameraEnabled(FPSController->SkyboxCam, false);
        if (FPSController->SpiderCamera != nullptr) {
            FPSController->SpiderCamera->Owner().SetActive(true);
        }
    }
    engine::Time::SetTimeScale(0.001f);
    engine::Log::Info("The follow camera has the view");
}

// Holds the view on the hit for 1.5 real seconds, then undoes what SpiderCamOn changed.
engine::Routine LevelManager::SpiderCamOff() {
    co_await engine::WaitForSecondsRealtime{1.5f};
    if (GamePlay != nullptr) {
        GamePlay->SetActive(true);
    }
    engine::Time::SetTimeScale(1.0f);
    if (FPSController != nullptr) {
        SetCameraEnabled(FPSController->GunCamera, true);
        SetCameraEnabled(FPSController->mainCam, true);
        SetCameraEnabled(FPSController->SkyboxCam, true);
        if (engine::Camera* spider = FPSController->SpiderCamera) {
            spider->Owner().SetActive(false);
            if (FPSController->mainCam != nullptr) {
                // Parked at the main camera, so the next flight starts from there.
                spider->GetTransform().SetPosition(FPSController->mainCam->GetTransform().Position());
            }
        }
    }
    // Presses made during the follow are dropped before the pause flag falls, so they do not carry
    // over into play.
    ReleasePlayerInput();
    spiderOnStarted_ = false;
    isGamePause = false;
    engine::Log::Info("The follow camera handed the view back");
}

}  // namespace game
