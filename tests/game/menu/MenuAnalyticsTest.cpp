#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuHarness.h"
#include "RecordingAnalyticsService.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/Services.h"
#include "game/core/GameMode.h"
#include "game/core/PlayerProgress.h"
#include "game/menu/MainMenuControl.h"

namespace game {
namespace {

// The player's choices in the menu reach analytics as they are made; what is refused (a gun not owned, a locked
// mode) reports nothing.
TEST(MenuAnalytics, TheChosenGunModeAndLevelAreReportedInTheOrderTheyWereChosen) {
    MenuHarness menu;
    MarkGunOwned(engine::Preferences::Get(), GunNames::Revolver);
    ASSERT_TRUE(menu.Start());
    auto analytics = std::make_shared<engine::RecordingAnalyticsService>();
    engine::Services::UseAnalytics(analytics);
    MainMenuControl& control = menu.Control();
    control.onMainPlayBtn();
    control.OnGunSelector(static_cast<int>(GunNames::Sniper));
    control.SelectGun();
    control.OnGunSelector(static_cast<int>(GunNames::Revolver));
    ASSERT_TRUE(menu.Press("GunSelection", "BtnSelectGun"));
    control.GunSelectionNext();
    control.SelectMode(GameMode::R);
    control.SelectMode(GameMode::C);
    ASSERT_TRUE(menu.Press("LevelSelection", "Level1"));
    EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"Gun_Revolver", "Mode_C", "Level_1"}));
}

}  // namespace
}  // namespace game
