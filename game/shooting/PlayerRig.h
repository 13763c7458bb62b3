#pragma once

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class CameraKick;
class FixedTouchField;
class LookControl;

// The parts of the player a gun in its hands works with: the eye it fires from, the sky camera that zooms with
// it, the gun camera targets turn to face, and the look and touch controls that the scope slows and a reload
// lets go. The player is built above the shooting code, so it hands these to the guns it carries.
struct PlayerRig {
    engine::Camera* mainCam = nullptr;
    engine::Camera* SkyboxCam = nullptr;
    engine::Camera* GunCamera = nullptr;
    LookControl* lookControl = nullptr;
    FixedTouchField* touchField = nullptr;
    CameraKick* cameraKick = nullptr;
};

}  // namespace game
