/*
 * Steps a four-slide carousel through simulated time and compares the names of the active slides
 * after chosen waits. A slide takes part while its group is interactable, unless that check is
 * turned off. Waits end a little after a change or between two, so the small error of frame steps
 * cannot alter the answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/UiKit.h"
#include "game/menu/InAppOffersAutoDisplay.h"

namespace game {
namespace {

// A carousel of slides A, B, C, D; `forSale` says which are interactable.
struct Carousel {
    // The page stays inactive until the slides and delays are in place, so the carousel is first
    // enabled with the test's settings and not its defaults.
    explicit Carousel(const std::string& forSale) {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        ui::AddCanvas(*canvas, 0);
        page = ui::AddPlaced(*canvas, "Page", {0.5f, 0.5f}, {}, {600.0f, 100.0f});
        page->SetActive(false);
        for (char name : std::string("ABCD")) {
            engine::GameObject* slide = ui::AddPlaced(*page, std::string(1, name), {0.5f, 0.5f}, {}, {600.0f, 100.0f});
            auto* group = slide->AddComponent<engine::CanvasGroup>();
            group->SetInteractable(forSale.find(name) != std::string::npos);
            groups.push_back(group);
        }
        carousel = page->AddComponent<InAppOffersAutoDisplay>();
        carousel->slidesContainer = page;
        carousel->initDelay = 1.0f;
        carousel->slideDelay = 3.0f;
        carousel->slideOffPageAfter = 1.0f;
        page->SetActive(true);
    }

    // The slides on screen, by name.
    std::string Shown() const {
        // Names are gathered in slide order, not in order of appearance, so D and A together would
        // read "AD".
        std::string shown;
        for (const engine::CanvasGroup* group : groups) {
            if (group->Owner().ActiveSelf()) {
                shown += group->Owner().Name();
            }
        }
        return shown;
    }

    engine::GameObject* page = nullptr;
    InAppOffersAutoDisplay* carousel = nullptr;
    std::vector<engine::CanvasGroup*> groups;
};

TEST(InAppOffersAutoDisplay, CyclesThroughTheSlidesOfOffersStillForSaleOnly) {
    testsupport::SceneHarness harness;
    Carousel c("ACD");
    harness.Frame();
    EXPECT_EQ(c.Shown(), "A");
    // The first slide waits for the first delay as well.
    harness.RunFor(3.5);
    EXPECT_EQ(c.Shown(), "A");
    // A's time ends at 1 + 3 = 4 seconds, so 3.5 is before the change and 4.1 after it. A leaves
    // one second later, at 5, which is why 5.1 shows C alone.
    harness.RunFor(0.6);
    EXPECT_EQ(c.Shown(), "AC") << "the last one leaves while the next comes in";
    harness.RunFor(1.0);
    EXPECT_EQ(c.Shown(), "C");
    harness.RunFor(3.0);
    EXPECT_EQ(c.Shown(), "D");
    harness.RunFor(3.0);
    EXPECT_EQ(c.Shown(), "A") << "after the last kept slide comes the first again";
}

TEST(InAppOffersAutoDisplay, AnOfferBoughtOrBackStartsTheRoundAgain) {
    testsupport::SceneHarness harness;
    Carousel c("");
    harness.RunFor(6.0);
    EXPECT_EQ(c.Shown(), "") << "nothing for sale, nothing shown";
    c.groups[2]->SetInteractable(true);
    harness.RunFor(3.1);
    EXPECT_EQ(c.Shown(), "C");
    // One offer comes and another goes in the same frame, so the number for sale stays at one.
    // Comparing counts would miss this; the slides themselves must be compared.
    c.groups[1]->SetInteractable(true);
    c.groups[2]->SetInteractable(false);
    harness.RunFor(3.1);
    EXPECT_EQ(c.Shown(), "B");
}

TEST(InAppOffersAutoDisplay, WithoutTheCheckEverySlideTakesPart) {
    testsupport::SceneHarness harness;
    Carousel c("");
    // Switching the page off and on makes the carousel start over with the changed settings.
    c.page->SetActive(false);
    c.carousel->checkInteraction = false;
    c.carousel->initDelay = 0.0f;
    c.page->SetActive(true);
    std::string seen;
    for (int step = 0; step < 5; ++step) {
        // Half way between two changes, when the last slide has gone.
        harness.RunFor(step == 0 ? 1.5 : 3.0);
        // Samples fall at 1.5, 4.5, 7.5, 10.5 and 13.5 seconds, with changes at 3, 6, 9 and 12;
        // the fifth shows the wrap back to A.
        seen += c.Shown() + " ";
    }
    EXPECT_EQ(seen, "A B C D A ");
}

}  // namespace
}  // namespace game
