/*
 * Checks the places where panels show promotion: interstitials on end panels, the rectangle
 * banner, the turning in-house slides and the promo buttons. Tests of network ads call StartAds
 * first, which installs a scripted service whose request counts and banner state are then read.
 * Panels are switched off and on to repeat an appearance, while the harness moves time forward for
 * delays and cooldowns. The remote switch ConfigAd and the saved preferences decide what may
 * appear, so they are set before the panel is shown again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "RecordingIntentsService.h"
#include "SceneHarness.h"
#include "ScriptedAdsService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/Services.h"
#include "game/catalogue/GameData.h"
#include "game/core/PreferenceKeys.h"
#include "game/panels/ads/CpAmazon.h"
#include "game/panels/ads/InHouseAdSlideDisplay.h"
#include "game/panels/ads/ShowRect.h"
#include "game/panels/ads/showinter.h"
#include "game/services/AdsController.h"
#include "game/services/RemoteServerAds.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using engine::AdFormat;
using engine::GameObject;

class AdPlacementsTest : public ::testing::Test {
protected:
    // The scripted service goes in before the controller is first asked for here, so the
    // controller works with it. The frame afterwards gives it time to get ready.
    void StartAds() {
        ads = std::make_shared<engine::ScriptedAdsService>(
            engine::ScriptedAdsSettings{.loadsAtOnce = true, .showsAtOnce = true});
        engine::Services::UseAds(ads);
        AdsController::Get();
        harness.Frame();
    }

    // A panel switched off and on again, as the level shows its end panels.
    static void Reshow(GameObject& panel) {
        // Both steps are needed, since switching on a panel that is already on would not count as
        // a new appearance.
        panel.SetActive(false);
        panel.SetActive(true);
    }

    // One entry for each child, in sibling order, so a whole set of slides can be compared at
    // once.
    std::vector<bool> ShownSlides(const GameObject& container) const {
        std::vector<bool> shown;
        for (int i = 0; i < container.ChildCount(); ++i) {
            shown.push_back(container.GetChild(i)->ActiveSelf());
        }
        return shown;
    }

    testsupport::SceneHarness harness;
    std::shared_ptr<engine::ScriptedAdsService> ads;
};

// "AdShown" is shared with the level's failures and kept in the save, so the pacing goes on across panels and runs.
TEST_F(AdPlacementsTest, AnEndPanelShowsAnInterstitialEachTimeWithTheSwitchOnAndEverySecondTimeWithItOff) {
    StartAds();
    GameObject* panel = GameObject::Create("CompletePanel");
    panel->AddComponent<showinter>();
    harness.Frame();
    EXPECT_EQ(ads->ShowRequests(AdFormat::Interstitial), 0) << "not before its delay";
    harness.RunFor(0.3);
    EXPECT_EQ(ads->ShowRequests(AdFormat::Interstitial), 0) << "the first appearance with the switch off";
    // With the switch off the saved count does the pacing: the first appearance raises it from 0
    // to 1 without an ad, and the second shows one and sets it back to 0.
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_AdShown), 1);

    Reshow(*panel);
    harness.RunFor(0.3);
    EXPECT_EQ(ads->ShowRequests(AdFormat::Interstitial), 1) << "the second appearance";
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_AdShown), 0);

    // The count stands at 0 here, so with the switch off this next appearance would show nothing;
    // an ad now is due to the switch.
    RemoteServerAds::ConfigAd = true;
    harness.RunFor(30.0);  // past the interstitials' cooldown
    Reshow(*panel);
    harness.RunFor(0.3);
    EXPECT_EQ(ads->ShowRequests(AdFormat::Interstitial), 2) << "with the switch on, the first appearance shows one";
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_AdShown), 0) << "and leaves the fallback count alone";
}

TEST_F(AdPlacementsTest, TheRectangleIsUpWhileItsPanelIsAndOnlyWithTheSwitchOn) {
    StartAds();
    GameObject* panel = GameObject::Create("PausePanel");
    panel->AddComponent<ShowRect>();
    harness.Frame();
    EXPECT_FALSE(ads->IsBannerShown(AdFormat::RectBanner)) << "the switch is off";

    RemoteServerAds::ConfigAd = true;
    // The panel is shown afresh after the switch changes, because the rectangle is asked for as
    // the panel appears.
    Reshow(*panel);
    EXPECT_TRUE(ads->IsBannerShown(AdFormat::RectBanner));
    panel->SetActive(false);
    EXPECT_FALSE(ads->IsBannerShown(AdFormat::RectBanner));
    // Hiding must also withdraw the wish for a banner, not just the banner on screen.
    EXPECT_FALSE(AdsController::Get().RectBannerWanted()) << "a rectangle that loads late stays hidden";
}

// One saved preference that is enough by itself to have the ads count as removed.
struct RemovedBy {
    std::string_view key;
    int value;
};

// Takes the fixture's scene and adds a parameter, so the test body below runs once for each way of
// removing ads.
class SlidesWithAdsRemoved : public AdPlacementsTest, public ::testing::WithParamInterface<RemovedBy> {};

TEST_P(SlidesWithAdsRemoved, GoWhenTheirPanelIsShown) {
    // Saved before the display is created, so the display finds the ads already removed when it
    // first runs.
    engine::Preferences::Get().SetInt(GetParam().key, GetParam().value);
    GameObject* panel = GameObject::Create("ExitPanel");
    GameObject* card = GameObject::Create("InHouseAds", panel);
    GameObject::Create("Slide1", card);
    auto* display = card->AddComponent<InHouseAdSlideDisplay>();
    // The slides sit directly on the card and toDestroy is left unset, so the card is what has to
    // go while ExitPanel stays.
    display->slidesContainer = card;
    harness.Frame();
    EXPECT_EQ(harness.Find("InHouseAds"), nullptr) << "with no object named, the slides' own object goes";
    EXPECT_NE(harness.Find("ExitPanel"), nullptr);

    // A panel that is all promotion goes as a whole, and is told first.
    GameObject* promo = GameObject::Create("PromoPanel");
    // Kept off while its parts are put together, so the display does not run before its container,
    // target and listener are all set.
    promo->SetActive(false);
    GameObject* slides = GameObject::Create("Slides", promo);
    // Counts how often the listener is called; it is a local bound by its address, so it has to
    // outlive the panel.
    struct Told {
        int times = 0;
        void Note() { ++times; }
    } told;
    auto* whole = slides->AddComponent<InHouseAdSlideDisplay>();
    whole->slidesContainer = slides;
    whole->toDestroy = promo;
    whole->onAdsDestroy.Add(&told, &Told::Note);
    promo->SetActive(true);
    harness.Frame();
    EXPECT_EQ(told.times, 1);
    EXPECT_EQ(harness.Find("PromoPanel"), nullptr);
}

// Each key is tried alone with the value 1, which shows that no two of them are needed together.
INSTANTIATE_TEST_SUITE_P(EveryWayOfRemovingAds, SlidesWithAdsRemoved,
                         ::testing::Values(RemovedBy{pk::pk_removeAds, 1}, RemovedBy{pk::pk_ADSUNLOCK, 1},
                                           RemovedBy{pk::pk_RemoveAdss, 1}, RemovedBy{pk::pk_Remove_Ads, 1}));

// The slides turn in real time, so a bullet camera that slows the game does not hold one on screen.
TEST_F(AdPlacementsTest, SlidesTurnOneAtATimeInRealTimeAndAnEmptySetJustWaits) {
    // At this scale 2 seconds of game time would take 2000 real seconds, so slides that turned by
    // game time would not move during the test.
    engine::Time::SetTimeScale(0.001f);
    GameObject* card = GameObject::Create("InHouseAds");
    GameObject* slides = GameObject::Create("Slides", card);
    auto* display = card->AddComponent<InHouseAdSlideDisplay>();
    display->slidesContainer = slides;
    display->slideDelay = 2.0f;
    // 7 seconds cover three turns of 2 seconds, so the empty container is met several times, not
    // just at the start.
    harness.RunFor(7.0);
    EXPECT_EQ(display->siblingIndex, 0) << "no slides: nothing to turn";

    for (const char* name : {"Slide1", "Slide2", "Slide3"}) {
        GameObject::Create(name, slides);
    }
    // The slides were added while the card was already up; showing it again starts the turn from
    // the first one.
    Reshow(*card);
    EXPECT_EQ(ShownSlides(*slides), (std::vector<bool>{true, false, false}));
    // The extra 0.05 seconds carry the time just past the first turn. With 4 more seconds it
    // stands at 6.05, past the turns at 4 and 6, which lead to the third slide and back to the
    // first.
    harness.RunFor(2.05);
    EXPECT_EQ(ShownSlides(*slides), (std::vector<bool>{false, true, false}));
    harness.RunFor(4.0);
    EXPECT_EQ(ShownSlides(*slides), (std::vector<bool>{true, false, false})) << "after the last, the first again";

    // Slides taken away while it runs leave it turning what is left.
    engine::Destroy(slides->GetChild(2));
    // Taken from the end backwards, so removing one slide does not shift the index of the next one
    // to go.
    engine::Destroy(slides->GetChild(1));
    harness.RunFor(4.0);
    // Two more turns have passed with a single slide left, and each comes back to that same slide.
    EXPECT_EQ(ShownSlides(*slides), (std::vector<bool>{true}));
}

TEST_F(AdPlacementsTest, APromoButtonOpensItsGamesStorePageAndOneWithoutAnAddressOnlySaysSo) {
    auto intents = std::make_shared<engine::RecordingIntentsService>();
    engine::Services::UseIntents(intents);
    // The first game has an address, the second has an empty one, and there is no third, so the
    // third button reaches past the end of the list.
    GameData::Current().inHouseAds.games = {{"Pocket Archery", "", "aim_ring", "https://store.example/archery"},
                                            {"Piggy Tycoon", "", "coin", ""}};
    engine::LogCapture log;
    GameObject* card = GameObject::Create("InHouseAds");
    auto* promo = card->AddComponent<CpAmazon>();
    promo->OpenFirstGame();
    promo->OpenSecondGame();
    promo->OpenThirdGame();
    EXPECT_EQ(intents->opened, (std::vector<std::string>{"https://store.example/archery"}));
    // The log counts games from 1, and both the empty address and the absent game give one line
    // each instead of opening anything.
    EXPECT_EQ(log.Count("No store page for promoted game 2."), 1);
    EXPECT_EQ(log.Count("No store page for promoted game 3."), 1);
}

}  // namespace
}  // namespace game
