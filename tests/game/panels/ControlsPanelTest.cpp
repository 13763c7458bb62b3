#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "game/core/PreferenceKeys.h"
#include "game/input/ButtonState.h"
#include "game/panels/ControlsPanel.h"
#include "game/player/PlayerController.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/shooting/GunMechanics.h"

namespace game {
namespace {

class ControlsPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& prefs = engine::Preferences::Get();
        prefs.SetInt(PreferenceKeys::pk_GunBought, 1);
        prefs.SetInt(PreferenceKeys::GunOwnershipKey(3), 3);
        engine::GameObject* root = engine::GameObject::Create("Level");
        player_ = BuildPlayer(root);
        panel_ = root->GetComponentInChildren<ControlsPanel>();
        harness_.Frame();
        harness_.Frame();
    }
    bool CanChangeWeapon() const { return panel_->weaponChangeButton->IsInteractable(); }

    testsupport::SceneHarness harness_;
    PlayerController* player_ = nullptr;
    ControlsPanel* panel_ = nullptr;
};

TEST_F(ControlsPanelTest, WeaponChangeStaysOffWhileScopedEvenWhenAReloadEnds) {
    GunMechanics* pistol = player_->CurrentGun();
    ASSERT_NE(pistol, nullptr);
    EXPECT_TRUE(panel_->weaponChangeButton->Owner().ActiveInHierarchy());
    EXPECT_TRUE(CanChangeWeapon());

    // The right mouse button scopes in, as the scope button does.
    engine::Input::BeginFrame();
    engine::Input::FeedMouseButton(1, true, {960, 540});
    harness_.Frame();
    engine::Input::BeginFrame();
    harness_.Frame();
    ASSERT_TRUE(GunMechanics::isScoped.Get());
    EXPECT_FALSE(CanChangeWeapon());
    panel_->PressWeaponChange();
    EXPECT_EQ(player_->currentGunIndex, 0);

    pistol->Reload();
    harness_.RunFor(GunMechanics::kReloadLead + pistol->ReloadTime + 0.2);
    ASSERT_FALSE(pistol->IsReloading());
    EXPECT_FALSE(CanChangeWeapon());

    engine::Input::BeginFrame();
    engine::Input::FeedKey(engine::Key::Q, true);
    harness_.Frame();
    engine::Input::BeginFrame();
    engine::Input::FeedKey(engine::Key::Q, false);
    harness_.Frame();
    ASSERT_FALSE(GunMechanics::isScoped.Get());
    EXPECT_TRUE(CanChangeWeapon());
    // The E key changes the gun as the button does.
    engine::Input::BeginFrame();
    engine::Input::FeedKey(engine::Key::E, true);
    harness_.Frame();
    EXPECT_EQ(player_->currentGunIndex, 3);
    EXPECT_EQ(player_->CurrentGun()->gun, GunNames::Carbine);
}

TEST_F(ControlsPanelTest, AHeldFireButtonIsLetGoWhenTheReloadStarts) {
    panel_->fireRightState->buttonPressed = true;
    player_->CurrentGun()->Reload();
    harness_.RunFor(GunMechanics::kReloadLead + 0.05);
    EXPECT_FALSE(panel_->FireHeld());
}

TEST_F(ControlsPanelTest, TheWeaponChangeButtonShowsOnlyOnceAGunWasBought) {
    engine::Preferences::Get().SetInt(PreferenceKeys::pk_GunBought, 0);
    harness_.Frame();
    EXPECT_FALSE(panel_->weaponChangeButton->Owner().ActiveInHierarchy());
    panel_->PressWeaponChange();
    EXPECT_EQ(player_->currentGunIndex, 0);
}

TEST_F(ControlsPanelTest, TheHostageWarningShowsExactlyWhileTheAimIsOnAHostage) {
    GunMechanics* pistol = player_->CurrentGun();
    ASSERT_NE(pistol, nullptr);
    engine::GameObject* warning = engine::Runtime::Current()->FindObject("HostageWarning");
    EXPECT_EQ(warning, nullptr) << "hidden until the aim finds a hostage";
    pistol->CheckWhatIsBeingAimed("Hostage");
    warning = engine::Runtime::Current()->FindObject("HostageWarning");
    ASSERT_NE(warning, nullptr);
    for (const char* tag : {"BottleBody", "TargetNeck", "Untagged"}) {
        pistol->CheckWhatIsBeingAimed(tag);
        EXPECT_FALSE(warning->ActiveSelf()) << tag;
    }
}

}  // namespace
}  // namespace game
