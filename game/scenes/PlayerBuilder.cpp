#include "game/scenes/PlayerBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/Layers.h"
#include "game/input/FixedTouchField.h"
#include "game/input/LookControl.h"
#include "game/panels/ControlsPanel.h"
#include "game/player/GunViewFit.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerScript.h"
#include "game/shooting/CameraKick.h"

namespace game {
namespace {

constexpr float kEyeHeight = 1.6f;
constexpr float kFieldOfView = 60.0f;

engine::Camera* AddCamera(engine::GameObject* parent, const char* name, float depth) {
    engine::GameObject* eye = engine::GameObject::Create(name, parent);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetFieldOfView(kFieldOfView);
    camera->SetDepth(depth);
    return camera;
}

}  // namespace

PlayerController* BuildPlayer(engine::GameObject* parent) {
    engine::GameObject* player = engine::GameObject::Create("Player", parent);
    auto* controller = player->AddComponent<PlayerController>();

    engine::GameObject* eye = engine::GameObject::Create("Main Camera", player);
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->GetTransform().SetLocalPosition({0.0f, kEyeHeight, 0.0f});
    // Tipped down a little so the target area fills the view and the counter shows at its foot.
    eye->GetTransform().SetLocalEulerAngles({4.0f, 0.0f, 0.0f});
    controller->mainCam = eye->AddComponent<engine::Camera>();
    controller->mainCam->SetFieldOfView(kFieldOfView);
    controller->mainCam->SetCullingMask(engine::Camera::kAllLayers & ~(1u << kGunLayer));

    // The sky has its own camera below the world so the scope's zoom can ease both together.
    controller->SkyboxCam = AddCamera(eye, "Skybox Camera", -1.0f);
    controller->SkyboxCam->SetCullingMask(0u);
    controller->mainCam->SetClearFlags(engine::CameraClearFlags::DepthOnly);

    // The gun in hand has its own recoil, so only the world and its sky take the kick.
    controller->cameraKick = eye->AddComponent<CameraKick>();
    controller->cameraKick->cameras = {controller->mainCam, controller->SkyboxCam};

    controller->GunCamera = AddCamera(eye, "Gun Camera", 1.0f);
    controller->GunCamera->SetClearFlags(engine::CameraClearFlags::DepthOnly);
    controller->GunCamera->SetCullingMask(1u << kGunLayer);
    controller->GunCamera->SetClipPlanes(0.02f, 10.0f);
    controller->gunHolder = &controller->GunCamera->Owner();
    auto* fit = player->AddComponent<GunViewFit>();
    fit->gunCamera = controller->GunCamera;
    fit->wideFieldOfView = kFieldOfView;

    // Flies to a scoring hit while the world nearly stops; off until then.
    controller->SpiderCamera = AddCamera(player, "Spider Camera", 2.0f);
    controller->SpiderCamera->GetTransform().SetLocalPosition({0.0f, kEyeHeight, 0.0f});
    // It ends a hand's breadth from the struck surface, which a near plane further out would cut away; the gun in
    // hand is not part of its picture.
    controller->SpiderCamera->SetClipPlanes(0.01f, 500.0f);
    controller->SpiderCamera->SetCullingMask(engine::Camera::kAllLayers & ~(1u << kGunLayer));
    controller->SpiderCamera->Owner().SetActive(false);

    controller->lookControl = player->AddComponent<LookControl>();
    controller->lookControl->Init(&player->GetTransform(), &eye->GetTransform());
    controller->touchField = player->AddComponent<FixedTouchField>();
    auto* script = player->AddComponent<PlayerScript>();
    script->TouchField = controller->touchField;
    script->Look = controller->lookControl;

    BuildControlsPanel(parent);
    controller->DrawStoredGun();
    return controller;
}

}  // namespace game
