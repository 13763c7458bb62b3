#include <gtest/gtest.h>

#include <optional>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/catalogue/GameData.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/scenes/GameScenes.h"
#include "game/shooting/LevelControl.h"

namespace game {
namespace {

// Opens the map's scene as the menu would, after start-up, with the stored gun choice if any.
void Open(testsupport::SceneHarness& harness, GameMap map, std::optional<int> gunNo = std::nullopt) {
    SetUpGame(harness.Runtime().Scenes());
    TopCanvas::hasGameStarted = true;
    // An empty level, so the map holds nothing but its own scenery and the player.
    TopCanvas::gameMode = GameMode::C;
    TopCanvas::LevelIndex = 1;
    ModeDictionary level;
    level.modeLevelName = "empty";
    level.modeLevel = engine::Template("empty", [](engine::GameObject& root) { root.AddComponent<LevelControl>(); });
    GameData::Current().catalogue.modeDictionaries.assign(1, level);
    if (gunNo) {
        // A save that selected a gun owns it.
        engine::Preferences::Get().SetInt(PreferenceKeys::GunOwnershipKey(*gunNo), *gunNo);
        engine::Preferences::Get().SetInt(PreferenceKeys::pk_GunNo, *gunNo);
    }
    harness.Boot(GetBuildIndex(map));
    harness.Frame();
}

TEST(MapSceneTest, TheMainCameraStandsAtTheCounterAndTheGunHasItsOwnCamera) {
    testsupport::SceneHarness harness;
    Open(harness, GameMap::TC);
    engine::Camera* main = engine::Camera::Main();
    ASSERT_NE(main, nullptr);
    EXPECT_FLOAT_EQ(main->FieldOfView(), 60.0f);
    const engine::Vector3 eye = main->GetTransform().Position();
    EXPECT_NEAR(eye.x, 0.0f, 0.01f);
    EXPECT_NEAR(eye.z, 0.0f, 0.01f);
    EXPECT_GT(eye.y, 1.4f);
    EXPECT_LT(eye.y, 1.8f);
    EXPECT_GT(main->GetTransform().Forward().z, 0.9f);

    const engine::GameObject* gunEye = harness.Find("Gun Camera");
    ASSERT_NE(gunEye, nullptr);
    const engine::Camera* gunCamera = gunEye->GetComponent<engine::Camera>();
    EXPECT_GT(gunCamera->Depth(), main->Depth());
    EXPECT_EQ(gunCamera->ClearFlags(), engine::CameraClearFlags::DepthOnly);

    // Each renderer is drawn by exactly one camera: the gun's parts by the gun camera, the world by the main one.
    const engine::GameObject* gun = gunEye->Find("Gun Pistol");
    ASSERT_NE(gun, nullptr);
    int gunParts = 0;
    for (const auto& root : harness.Runtime().Roots()) {
        for (const engine::MeshRenderer* renderer : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            const bool isGun = renderer->Owner().IsChildOf(gun);
            const int layer = renderer->Owner().Layer();
            EXPECT_EQ(gunCamera->SeesLayer(layer), isGun) << renderer->Owner().Name();
            EXPECT_EQ(main->SeesLayer(layer), !isGun) << renderer->Owner().Name();
            gunParts += isGun ? 1 : 0;
        }
    }
    EXPECT_GT(gunParts, 0);
    // The gun is held to the right of and below the line of sight.
    const engine::Vector3 grip = gunCamera->WorldToViewportPoint(gun->GetTransform().Position());
    EXPECT_GT(grip.x, 0.55f);
    EXPECT_LT(grip.y, 0.45f);
}

TEST(MapSceneTest, TheHeldGunIsTheSelectedOneOrThePistol) {
    const struct {
        std::optional<int> stored;
        const char* shown;
    } cases[] = {
        {std::nullopt, "Gun Pistol"}, {6, "Gun Shotgun"}, {9, "Gun PDR"}, {42, "Gun Pistol"}, {-3, "Gun Pistol"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        testsupport::SceneHarness harness;
        Open(harness, GameMap::SY, c.stored);
        const engine::GameObject* gunEye = harness.Find("Gun Camera");
        ASSERT_NE(gunEye, nullptr);
        EXPECT_NE(gunEye->Find(c.shown), nullptr);
    }
}

TEST(MapSceneTest, AMapOpenedBeforeStartUpGoesBackToTheSplash) {
    testsupport::SceneHarness harness;
    SetUpGame(harness.Runtime().Scenes());
    harness.Boot(GetBuildIndex(GameMap::SR));
    harness.Frame();
    harness.Frame();
    EXPECT_EQ(harness.Runtime().Scenes().ActiveSceneName(), "Splash");
}

}  // namespace
}  // namespace game
