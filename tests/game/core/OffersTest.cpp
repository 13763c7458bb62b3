/*
 * Checks when offers pop up, and what an open offer does to the level countdown. OfferStage builds
 * an Offers object with registered panel templates and a placement object, then calls one counting
 * method repeatedly and records which calls placed a panel. The later tests open panels directly
 * beside a running level: the clock must stand still while at least one panel is up and resume
 * once the last has closed. The harness has to exist before a stage is built, because the stage
 * creates game objects at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../level/LevelTestSupport.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/OfferAnimationType.h"
#include "game/core/Offers.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/panels/OfferPanels.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using Counting = engine::GameObject* (Offers::*)();

// The session root's offers with the real panels, placed under a placement that also holds something of its own.
struct OfferStage {
    // The templates are looked up only after RegisterOfferPanels has filled the library, and each
    // is stored at the index of its OfferKind. The extra child is there to prove later that
    // closing offers leaves foreign objects in place.
    OfferStage() {
        placement = engine::GameObject::Create("OfferPlacementPanel");
        engine::GameObject::Create("NotAnOffer", placement);
        engine::TemplateLibrary library;
        RegisterOfferPanels(library);
        for (int kind = 0; kind < kOfferKindCount; ++kind) {
            offers.templates[static_cast<std::size_t>(kind)] =
                library.Find(OfferTemplateName(static_cast<OfferKind>(kind)));
        }
        offers.OfferPlacementPanel = placement;
    }

    // Which of `calls` occasions placed a panel, as a row of 0s and 1s; each panel is closed before the next call.
    std::string Pattern(Counting count, int calls, testsupport::SceneHarness& harness) {
        std::string shown;
        for (int call = 0; call < calls; ++call) {
            // `count` is a pointer to a member function, so one loop serves all the occasions. A
            // null result means that this occasion showed nothing.
            engine::GameObject* panel = (offers.*count)();
            shown += panel != nullptr ? '1' : '0';
            if (panel != nullptr) {
                // The panel has to be closed, and given time to go, before the next call.
                // PopUpOffer hands back a panel that is already up, so one left open could be
                // counted again.
                panel->GetComponent<OfferAnimationType>()->CloseOffer();
                harness.RunFor(1.0);
            }
        }
        return shown;
    }

    Offers offers;
    engine::GameObject* placement = nullptr;
};

TEST(Offers, EachOccasionComesRoundAtItsOwnPaceAndNeverInTheTutorialOrOnceOwned) {
    struct Case {
        const char* what;
        Counting count;
        const char* expected;
        std::function<void()> before = {};
    };
    // Fifteen calls show both the first appearance and the repeat for most paces: every 7th gives
    // a 1 at calls 7 and 14, every 5th at 5, 10 and 15. Every 9th fits only once.
    const std::vector<Case> cases = {
        {"special discount: every 7th", &Offers::OfferSpecialDiscountIncrementer, "000000100000010"},
        {"best choice: the first of the run", &Offers::OfferBestChoiceIncrementer, "100000000000000"},
        {"mega pack: every 5th", &Offers::OfferMegapackIncrementer, "000010000100001"},
        {"all guns: every 5th", &Offers::OfferAllGunsIncrementer, "000010000100001"},
        {"HMG: every 9th", &Offers::OfferHMGIncrementer, "000000001000000"},
        {"HMG and PDR: every time", &Offers::OfferHMGPDRIncrementer, "111111111111111"},
        {"all levels: every 3rd", &Offers::OfferAllLevelsIncrementer, "001001001001001"},
        {"rare bottles: every time", &Offers::OfferRareBottlesIncrementer, "111111111111111"},
        {"remove ads: every time", &Offers::OfferRemoveAdsIncrementer, "111111111111111"},
        {"economy pack: every 4th", &Offers::OfferEconomyPackIncrementer, "000100010001000"},
        {"double guns: every 3rd", &Offers::OfferDoubleGunsPackIncrementer, "001001001001001"},
        {"mini guns: every 4th", &Offers::OfferMiniGunsPackIncrementer, "000100010001000"},
        {"all guns once all guns are owned", &Offers::OfferAllGunsIncrementer, "000000000000000",
         [] { engine::Preferences::Get().SetInt(pk::pk_AllGuns, 1); }},
        {"HMG once it is owned", &Offers::OfferHMGPDRIncrementer, "000000000000000",
         [] { engine::Preferences::Get().SetInt(pk::pk_AllGuns, 1); }},
        {"remove ads once removed", &Offers::OfferRemoveAdsIncrementer, "000000000000000",
         [] { engine::Preferences::Get().SetInt(pk::pk_removeAds, 1); }},
        {"anything in the tutorial", &Offers::OfferHMGPDRIncrementer, "000000000000000",
         [] { MainMenuAutonomousStatics::TutorialRound = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::SceneHarness harness;
        // Most cases leave `before` empty, and calling an empty std::function throws.
        if (c.before) {
            c.before();
        }
        // Built after `before` has run, so the preference or tutorial flag is already in force at
        // the first call.
        OfferStage stage;
        EXPECT_EQ(stage.Pattern(c.count, 15, harness), c.expected);
    }
}

TEST(Offers, TheCoinBundleFollowsACoinPurchase) {
    testsupport::SceneHarness harness;
    OfferStage stage;
    EXPECT_EQ(stage.Pattern(&Offers::OfferCoinBundlesIncrementer, 2, harness), "00");
    // With the counter at 0 nothing came up. At 2 the next occasion shows the bundle and puts the
    // counter back to 0, so the one after it stays quiet: the row is 10.
    TopCanvas::OfferCoinBundlesCounter = 2;
    EXPECT_EQ(stage.Pattern(&Offers::OfferCoinBundlesIncrementer, 2, harness), "10");
    EXPECT_EQ(TopCanvas::OfferCoinBundlesCounter.Get(), 0);
}

TEST(Offers, TheEconomyPackIsCountedInTheSaveAcrossRuns) {
    testsupport::SceneHarness harness;
    std::string shown;
    // Runs of two occasions each: a per-run count would never reach the fourth.
    for (int run = 0; run < 4; ++run) {
        // A new stage stands for a new run. Four runs of two make eight occasions, so the pack
        // shows at the fourth and the eighth, and the saved counter ends at 0.
        OfferStage stage;
        shown += stage.Pattern(&Offers::OfferEconomyPackIncrementer, 2, harness);
    }
    EXPECT_EQ(shown, "00010001");
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_OfferEconomyPackCounter), 0);
    // A negative count must be taken as none. Counting up from -40 would need more than forty
    // occasions, yet the pack has to show at the fourth.
    engine::Preferences::Get().SetInt(pk::pk_OfferEconomyPackCounter, -40);
    OfferStage damaged;
    EXPECT_EQ(damaged.Pattern(&Offers::OfferEconomyPackIncrementer, 4, harness), "0001");
}

TEST(Offers, TheCountdownHaltsWhileAnyOfferIsUpAndClosingDestroysOnlyThePlacedPanels) {
    testing::LevelScene scene(GameMode::R, [](LevelControl& control, engine::GameObject&) {
        control.par_score = 10;
        control.total_score = 20;
        control.timeRemaining = 60.0f;
    });
    OfferStage stage;
    scene.Play();
    scene.harness.RunFor(2.0);
    // The exact comparisons with this value work because a halted countdown is not touched at all,
    // so no tolerance is needed.
    const float running = scene.control->timeRemaining;
    ASSERT_LT(running, 60.0f);

    engine::GameObject* first = stage.offers.PopUpOffer(OfferKind::AllGuns);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(stage.offers.PopUpOffer(OfferKind::AllGuns), first) << "an offer up is not placed twice";
    scene.harness.RunFor(3.0);
    EXPECT_EQ(scene.control->timeRemaining, running);
    EXPECT_TRUE(Offers::IsDisplayingOffer());

    // The second opens before the first has gone: the clock must wait for both.
    ASSERT_NE(stage.offers.PopUpOffer(OfferKind::MegaPack), nullptr);
    // Closing the first panel must not restart the clock while the mega pack is still open.
    first->GetComponent<OfferAnimationType>()->CloseOffer();
    scene.harness.RunFor(3.0);
    EXPECT_EQ(scene.control->timeRemaining, running);
    EXPECT_TRUE(Offers::CloseTopOffer()) << "the back key closes the one left";
    scene.harness.RunFor(3.0);
    EXPECT_LT(scene.control->timeRemaining, running);
    EXPECT_FALSE(Offers::IsDisplayingOffer());
    EXPECT_FALSE(Offers::CloseTopOffer());

    // One after the other: each halts the clock, and none leaves it stopped.
    for (OfferKind kind : {OfferKind::HMG, OfferKind::RemoveAds}) {
        // Taken anew on each pass, since the clock ran on after the previous panel closed.
        const float before = scene.control->timeRemaining;
        engine::GameObject* panel = stage.offers.PopUpOffer(kind);
        scene.harness.RunFor(2.0);
        EXPECT_EQ(scene.control->timeRemaining, before);
        panel->GetComponent<OfferAnimationType>()->CloseOffer();
        scene.harness.RunFor(2.0);
        EXPECT_LT(scene.control->timeRemaining, before);
    }
    EXPECT_TRUE(LevelControl::TimerStart);
    // NotAnOffer is the one child that may remain under the placement.
    ASSERT_EQ(stage.placement->ChildCount(), 1) << "every placed panel is gone, nothing else is";
    EXPECT_EQ(stage.placement->GetChild(0)->Name(), "NotAnOffer");
}

TEST(Offers, TheTutorialKeepsItsCountdownRunning) {
    testing::LevelScene scene(
        GameMode::R, [](LevelControl& control, engine::GameObject&) { control.timeRemaining = 60.0f; },
        [] { MainMenuAutonomousStatics::TutorialRound = true; });
    OfferStage stage;
    scene.Play();
    // The panel does open here, since PopUpOffer is called directly and not through an occasion
    // counter. What differs in the tutorial is that the countdown carries on behind it.
    ASSERT_NE(stage.offers.PopUpOffer(OfferKind::AllGuns), nullptr);
    scene.harness.RunFor(3.0);
    EXPECT_LT(scene.control->timeRemaining, 60.0f);
}

}  // namespace
}  // namespace game
