#include "game/scenes/MapScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "game/art/GunModels.h"
#include "game/art/MapTheme.h"
#include "game/core/EnumNames.h"
#include "game/core/GunNames.h"
#include "game/core/PreferenceKeys.h"
#include "game/scenes/RequireStartedGame.h"

namespace game {
namespace {

// The first-person gun lives on its own layer, drawn by its own camera over the
// world, so it never sinks into a counter or a wall however close it is.
constexpr int kGunLayer = 8;
constexpr float kEyeHeight = 1.6f;

GunNames SelectedGun() {
    const int stored = engine::Preferences::Get().GetInt(PreferenceKeys::pk_GunNo, FirstValue<GunNames>);
    return static_cast<GunNames>(std::clamp(stored, FirstValue<GunNames>, LastValue<GunNames>));
}

void BuildCameras(engine::GameObject* level) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera", level);
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->GetTransform().SetLocalPosition({0.0f, kEyeHeight, 0.0f});
    // Tipped down a little so the target area fills the view and the counter shows at its foot.
    eye->GetTransform().SetLocalEulerAngles({4.0f, 0.0f, 0.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60.0f);
    camera->SetCullingMask(engine::Camera::kAllLayers & ~(1u << kGunLayer));

    engine::GameObject* gunEye = engine::GameObject::Create("Gun Camera", eye);
    auto* gunCamera = gunEye->AddComponent<engine::Camera>();
    gunCamera->SetFieldOfView(60.0f);
    gunCamera->SetDepth(1.0f);
    gunCamera->SetClearFlags(engine::CameraClearFlags::DepthOnly);
    gunCamera->SetCullingMask(1u << kGunLayer);
    gunCamera->SetClipPlanes(0.02f, 10.0f);

    engine::GameObject* gun = BuildGunModel(SelectedGun(), gunEye, kGunLayer);
    gun->GetTransform().SetLocalPosition({0.2f, -0.22f, 0.42f});
    gun->GetTransform().SetLocalEulerAngles({-1.0f, -3.0f, 0.0f});
}

}  // namespace

void BuildMapScene(GameMap map) {
    engine::GameObject* level = engine::GameObject::Create("Level " + ToString(map));
    level->AddComponent<RequireStartedGame>();
    BuildMapEnvironment(map)->SetParent(level);
    BuildCameras(level);
}

}  // namespace game
