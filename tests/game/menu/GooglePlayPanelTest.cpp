/*
 * Follows the sign-in panel of the main menu through failure, success and the automatic sign-in at
 * menu start, and checks how long names are shortened. Each menu test installs a LocalGameService
 * with a chosen name and outcome, acts through menu buttons or the menu start, and runs frames
 * until the answer shows. The results are then read from the panel, the top bar and the
 * preferences, where the connect flag and player name are kept for later runs.
 */
#include "game/menu/GooglePlayPanelScript.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "MenuHarness.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/LocalGameService.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/PlayerNameBadge.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;

// The service answers on its own thread after a real moment: frames run until it has, for up to ten real seconds.
bool RunUntilAnswered(MenuHarness& menu, const std::function<bool()>& done) {
    // A steady clock keeps the limit right even if the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the deadline, so one that already holds returns true without
    // running a frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        // Lets real time pass for the service's thread; harness frames alone would spin without
        // giving it any.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        menu.harness.Frame();
    }
    return true;
}

// Replaces the current service, so it must run before the sign-in it is meant to answer. The
// achievements are taken from the game data current at the time of the call.
void UseService(const std::string& name, bool fails, double delaySeconds = 0.0) {
    engine::Services::UseGames(std::make_shared<engine::LocalGameService>(
        engine::LocalGameServiceSettings{.playerName = name,
                                         .fails = fails,
                                         .delaySeconds = delaySeconds,
                                         .achievements = GameData::Current().gameService.service.achievements}));
}

// Valid only while the panel is open: the instance is dereferenced unchecked, and it is empty
// again once the panel has been closed.
GooglePlayPanelScript& Panel(MenuHarness& menu) {
    return *menu.Control().GooglePlaySignInPanelInstance->GetComponent<GooglePlayPanelScript>();
}

// Null counts as not shown. An object that is active itself but sits under an inactive parent does
// not count as shown either.
bool ShownInHierarchy(const engine::GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }

std::string TextOf(MenuHarness& menu, const std::string& name) {
    return menu.harness.Find(name)->GetComponentInChildren<engine::Text>(true)->GetText();
}

TEST(GooglePlayPanelTest, AFailedSignInShowsTheButtonAgainWithTheError) {
    MenuHarness menu;
    ASSERT_TRUE(menu.Start());
    // Long enough that the answer cannot come before the frame that looks at the panel meanwhile.
    UseService("Ace", true, 1.0);
    ASSERT_TRUE(menu.Press("TopIconBar", "BtnSignIn"));
    ASSERT_TRUE(menu.Shown("BtnGameServiceSignIn"));
    EXPECT_FALSE(menu.Shown("BtnAchievements"));
    EXPECT_FALSE(ShownInHierarchy(&Panel(menu).signInError->Owner()));

    engine::LogCapture log;
    ASSERT_TRUE(menu.Press("GooglePlaySignInPanel", "BtnGameServiceSignIn"));
    menu.harness.Frame();
    EXPECT_FALSE(menu.Shown("BtnGameServiceSignIn")) << "hidden while the sign-in runs";
    ASSERT_TRUE(RunUntilAnswered(menu, [&] { return ShownInHierarchy(&Panel(menu).signInError->Owner()); }));
    EXPECT_TRUE(menu.Shown("BtnGameServiceSignIn"));
    EXPECT_FALSE(menu.Shown("BtnAchievements"));
    EXPECT_NE(Panel(menu).signInError->GetText().find("could not be reached"), std::string::npos)
        << Panel(menu).signInError->GetText();
    EXPECT_TRUE(log.Contains("sign-in failed"));
    // The flag stays 0 after a failure; a stored 1 is what makes the next menu start sign in by
    // itself.
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_PlayerConnect), 0);
}

TEST(GooglePlayPanelTest, ANameWithMarkupIsShownAsTypedAndTheAchievementsListTheirState) {
    MenuHarness menu;
    ASSERT_TRUE(menu.Start());
    const std::string name = "<b>Ace</b>";
    UseService(name, false);
    // Scored before signing in, so the total is there to be sent when the sign-in succeeds.
    AddToCounter(engine::Preferences::Get(), pk::pk_AutoScore, 1234);
    // Paid by a level played while the service was out of reach: unlocked at the sign-in.
    MarkAchievementPaid(engine::Preferences::Get(), 2);
    ASSERT_TRUE(menu.Press("TopIconBar", "BtnSignIn"));
    ASSERT_TRUE(menu.Press("GooglePlaySignInPanel", "BtnGameServiceSignIn"));
    ASSERT_TRUE(RunUntilAnswered(menu, [&] { return menu.Shown("BtnAchievements"); }));
    EXPECT_FALSE(menu.Shown("BtnGameServiceSignIn"));
    EXPECT_FALSE(ShownInHierarchy(&Panel(menu).signInError->Owner()));
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_PlayerConnect), 1);
    EXPECT_EQ(engine::Preferences::Get().GetString(pk::pk_PLAYERNAME), name);
    EXPECT_NE(Panel(menu).statusLabel->GetText().find("1234"), std::string::npos)
        << "the total score went to the leaderboard";

    // Every character of the name is drawn, the tags too, in the panel and on the top bar.
    for (engine::Text* text :
         {Panel(menu).playerNameLabel, menu.harness.Find("BtnSignIn")->GetComponentInChildren<engine::Text>(true)}) {
        EXPECT_EQ(text->GetText(), name);
        // One quad is expected for each of the 10 characters of <b>Ace</b>. Had the tags been read
        // as markup, only the 3 letters of Ace would be drawn. Comparing with size() works because
        // the name is plain ASCII, one byte to a character.
        EXPECT_EQ(text->Layout(engine::Rect{0.0f, 0.0f, 2000.0f, 200.0f}, 1.0f).quads.size(), name.size());
    }

    ASSERT_TRUE(menu.Press("GooglePlaySignInPanel", "BtnAchievements"));
    menu.harness.Frame();
    engine::GameObject* list = Panel(menu).achievementsCard;
    ASSERT_TRUE(ShownInHierarchy(list));
    EXPECT_FALSE(ShownInHierarchy(Panel(menu).mainCard));
    // Each row holds its own child called State, so the row is found first and the label looked up
    // inside it.
    auto state = [&](const char* row) {
        return list->Find(row)->Find("State")->GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(state("Achievement0"), Caption(TextId::AchievementUnlocked)) << "earned by signing in";
    // Neither earned by signing in nor marked as paid, this row shows that the sign-in does not
    // simply unlock the whole list.
    EXPECT_EQ(state("Achievement1"), Caption(TextId::AchievementLocked));
    EXPECT_EQ(state("Achievement2"), Caption(TextId::AchievementUnlocked));
    // The back key closes one layer at a time: first the list, then, on the second press, the
    // panel itself.
    menu.PressBackKey();
    EXPECT_FALSE(ShownInHierarchy(list));
    EXPECT_TRUE(menu.Shown("BtnAchievements")) << "back from the list returns to the panel";
    menu.PressBackKey();
    EXPECT_FALSE(menu.Control().GooglePlaySignInPanelInstance);
}

TEST(GooglePlayPanelTest, APlayerWhoSignedInOnceIsSignedInAgainByTheMenuStart) {
    MenuHarness menu;
    // The service and both preferences are set before Start, since the sign-in under test is begun
    // by the menu coming up, with no button pressed.
    UseService("Ace", false);
    engine::Preferences::Get().SetInt(pk::pk_PlayerConnect, 1);
    engine::Preferences::Get().SetString(pk::pk_PLAYERNAME, "Ace");
    ASSERT_TRUE(menu.Start());
    ASSERT_TRUE(RunUntilAnswered(menu, [] { return InstanceOf<TopCanvas>()->GPG_signedIn; }));
    EXPECT_EQ(TextOf(menu, "BtnSignIn"), "Ace");
    ASSERT_TRUE(menu.Press("TopIconBar", "BtnSignIn"));
    menu.harness.Frame();
    EXPECT_TRUE(menu.Shown("BtnAchievements")) << "signed in already: no second sign-in";
}

TEST(GooglePlayPanelTest, ALongNameIsCutBetweenLettersNeverInsideOne) {
    struct Case {
        std::string name;
        std::string shown;
    };
    // The limit of 12 counts letters, and the dots come on top of it: a 12-letter name stays
    // whole, a 13-letter one keeps 12 and gains three dots. In UTF-8 the accented letters take two
    // bytes each, so cutting at 12 bytes would stop at "Zoë Ångstr" instead of after "Ångström".
    for (const Case& c : {Case{"Ace", "Ace"}, Case{"TwelveLetter", "TwelveLetter"},
                          Case{"ThirteenChars", "ThirteenChar..."}, Case{"Zoë Ångström-Åsa", "Zoë Ångström..."}}) {
        EXPECT_EQ(ShortName(c.name, 12), c.shown);
    }
}

}  // namespace
}  // namespace game
