/*
 * Follows the play-time reward from the opened panel to the claim: the harness clock is moved to
 * just past 599 seconds, the claim button becomes usable, and the coins are paid once. Afterwards
 * neither a new panel nor the menu's button is available.
 */
#include "game/menu/PlayTimePanel.h"

#include <gtest/gtest.h>

#include "MenuHarness.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "game/core/PlayerProgress.h"
#include "game/menu/MainMenuControl.h"

namespace game {
namespace {

TEST(PlayTimePanelTest, OnePanelCountsRealTimeAndPaysOnceAt599Seconds) {
    MenuHarness menu;
    ASSERT_TRUE(menu.Start());
    ASSERT_TRUE(menu.Press("MainMenuPanel", "BtnPlayTime"));
    engine::GameObject* first = menu.Control().PlayTimePanelInstance.Get();
    ASSERT_NE(first, nullptr);
    menu.Control().PlayTimeRoutine();
    EXPECT_EQ(menu.Control().PlayTimePanelInstance.Get(), first) << "never a second panel";

    // Looks the button up at each call instead of keeping a pointer from one frame to the next.
    auto claim = [&] { return menu.harness.Find("BtnClaimPlayTime")->GetComponent<engine::Button>(); };
    menu.harness.Frame();
    EXPECT_FALSE(claim()->IsInteractable());
    EXPECT_TRUE(menu.Shown("BtnClose"));
    // Up to 599.2 s of real time since the start, wherever the menu's own start came in.
    menu.harness.Clock().Advance(std::chrono::duration<double>(599.2 - menu.harness.Clock().MonotonicSeconds()));
    // Moving the clock changes nothing on screen by itself; the panel needs a frame to notice the
    // new time.
    menu.harness.Frame();
    EXPECT_TRUE(claim()->IsInteractable());
    EXPECT_FALSE(menu.Shown("BtnClose")) << "the waiting reward is taken, not walked past";

    // The reward is measured as a difference, so the test does not depend on the coins held
    // before.
    const int before = Coins(engine::Preferences::Get());
    ASSERT_TRUE(menu.Press("PlayTimePanel", "BtnClaimPlayTime"));
    menu.harness.Frames(2);
    EXPECT_EQ(Coins(engine::Preferences::Get()) - before, 5000);
    EXPECT_FALSE(menu.Control().PlayTimePanelInstance) << "the claim closes the panel";
    menu.Control().PlayTimeRoutine();
    EXPECT_FALSE(menu.Control().PlayTimePanelInstance) << "no panel once the reward is taken";
    EXPECT_FALSE(menu.harness.Find("BtnPlayTime")->GetComponent<engine::Button>()->IsInteractable());
}

}  // namespace
}  // namespace game
