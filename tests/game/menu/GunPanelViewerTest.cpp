/*
 * Walks through one visit to the gun panel, from the main menu to the NEXT button, checking the
 * gun model, its camera and the fading top bar on the way. The steps build on each other: the gun
 * is stored before the menu starts, and each later check relies on the panel state left by the
 * press before it.
 */
#include <gtest/gtest.h>

#include "MenuHarness.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/EnumNames.h"
#include "game/core/PreferenceKeys.h"
#include "game/menu/GunViewer.h"

namespace game {
namespace {

// The stored gun turns on the gun panel, its camera draws only while the panel is open, and the weapons-view
// toggle pressed as a player presses it fades the top bar away and back.
TEST(GunPanelViewerTest, TheGunPanelTurnsTheStoredGunAndItsToggleFadesTheTopBarAwayAndBack) {
    MenuHarness menu;
    auto& prefs = engine::Preferences::Get();
    const int carbine = static_cast<int>(GunNames::Carbine);
    // The ownership entry holds the gun's own number, not a plain 1.
    prefs.SetInt(PreferenceKeys::GunOwnershipKey(carbine), carbine);
    prefs.SetInt(PreferenceKeys::pk_GunNo, carbine);
    ASSERT_TRUE(menu.Start());
    // Looks through the cameras in the draw order at each call, so the same check serves before,
    // during and after the panel's visit.
    const auto gunCameraDraws = [&] {
        for (const engine::Camera* camera : engine::Camera::AllInDrawOrder(menu.harness.Runtime())) {
            if (camera->Owner().Name() == "GunCam") {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(gunCameraDraws());

    ASSERT_TRUE(menu.Press("MainMenuPanel", "BtnPlay"));
    menu.harness.Frame();
    EXPECT_TRUE(gunCameraDraws());
    auto* viewer = menu.harness.Find("GunSelection")->GetComponentInChildren<GunViewer>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->ShownGun(), GunNames::Carbine);
    ASSERT_NE(viewer->ShownModel(), nullptr);
    EXPECT_TRUE(viewer->ShownModel()->ActiveInHierarchy());
    // Only a change of angle is required, which leaves the turning speed free to be tuned.
    const float yaw = viewer->Angles().y;
    menu.harness.RunFor(1.0);
    EXPECT_NE(viewer->Angles().y, yaw);

    const auto* bar = menu.harness.Find("TopIconBar");
    ASSERT_TRUE(menu.Press("GunSelection", "BtnWeaponsView"));
    // Half as long again as the fade, so it has ended and the alpha must be exactly 0, and exactly
    // 1 after the second press.
    menu.harness.RunFor(GunViewer::kFadeSeconds * 1.5);
    ASSERT_NE(bar->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(bar->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
    ASSERT_TRUE(menu.Press("GunSelection", "BtnWeaponsView"));
    menu.harness.RunFor(GunViewer::kFadeSeconds * 1.5);
    EXPECT_EQ(bar->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);

    ASSERT_TRUE(menu.Press("GunSelection", "BtnNext"));
    menu.harness.Frame();
    EXPECT_FALSE(gunCameraDraws());
}

}  // namespace
}  // namespace game
