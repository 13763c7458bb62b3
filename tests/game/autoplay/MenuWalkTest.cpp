/*
 * Sets a MenuWalk loose on a made-up screen of named buttons and checks which buttons it presses
 * and which Outcome it reports. The fixture lays out the buttons and steps the frames, and a
 * ClickLog on each button writes the button's name into one static list when its click arrives.
 * Walk gives the walk its turn before each frame, then lets a callback change the screen, which is
 * how a test opens the next panel or ends a pop-in. The fixture empties the list as it is built,
 * so a test sees its own clicks alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/autoplay/MenuWalk.h"
#include "game/core/UiKit.h"

namespace game {
namespace {

using engine::Color;
using Outcome = MenuWalk::Outcome;

// Keeps the names of the buttons a click reached, in order.
class ClickLog : public engine::Component {
public:
    // Static, so the names outlive the buttons: a panel is destroyed after its press, and the log
    // component goes with it.
    static inline std::vector<std::string> clicked;
    void Clicked() { clicked.push_back(Owner().Name()); }
};

// A screen of named buttons standing in for the menu's panels, each press reaching a button through the UI's own
// hit testing.
class MenuScreen : public ::testing::Test {
protected:
    testsupport::SceneHarness harness;
    engine::GameObject* screen = nullptr;

    MenuScreen() {
        ClickLog::clicked.clear();
        screen = engine::GameObject::Create("Screen");
        ui::AddCanvas(*screen, 0);
    }

    engine::Button* AddButton(const std::string& name, bool interactable = true) {
        // The child count is read before the new button joins, so the first sits at x = -700 and
        // the third at -700 + 520 = -180. With centres 260 apart and buttons 220 wide, neighbours
        // keep a gap of 40 and a press cannot hit two of them.
        const float x = -700.0f + 260.0f * static_cast<float>(screen->ChildCount());
        engine::GameObject* object = ui::AddPlaced(*screen, name, {0.5f, 0.5f}, {x, 0.0f}, {220.0f, 120.0f});
        ui::AddImage(*object, Color::White());
        auto* button = object->AddComponent<engine::Button>();
        button->onClick.Add(object->AddComponent<ClickLog>(), &ClickLog::Clicked);
        button->SetInteractable(interactable);
        return button;
    }

    // Walks frame by frame as the game loop does, until the walk ends or `seconds` of game time have passed.
    // `eachFrame` changes the screen as the menu would.
    Outcome Walk(
        MenuWalk& walk, double seconds, const std::function<void()>& eachFrame = [] {}) {
        // This first frame runs before the deadline is worked out, so it is not charged to
        // `seconds`.
        harness.Frame();
        const double until = harness.Now() + seconds;
        while (harness.Now() < until) {
            engine::Input::BeginFrame();
            // The walk sees the screen as the last frame left it. Changes from eachFrame come
            // after that look, and the frame then runs with both in place.
            const Outcome outcome = walk.BeforeFrame();
            if (outcome != Outcome::Walking) {
                return outcome;
            }
            eachFrame();
            harness.Frame();
        }
        // Running out of time gives the same value as a walk still under way, so a test expecting
        // Walking says that it neither refused nor finished.
        return Outcome::Walking;
    }
};

TEST_F(MenuScreen, WhatTheMenuGreysOutOrOffersForCoinsRefusesTheWalkWithoutAPress) {
    struct Case {
        const char* what;
        GameMode mode;
        int level;
        MatchDifficulty difficulty;
        std::vector<std::pair<std::string, bool>> buttons;
        Outcome refusal;
    };
    // A greyed level and a buy button both mean Locked, while a greyed difficulty means Coins.
    // ModeC, ModeR and ModeM can be pressed here and must still be left alone, because the refusal
    // already shows on the screen.
    const std::vector<Case> cases{
        {"a level not reached",
         GameMode::C,
         2,
         MatchDifficulty::Medium,
         {{"ModeC", true}, {"Level1", true}, {"Level2", false}},
         Outcome::Locked},
        {"a mode offered for coins",
         GameMode::R,
         1,
         MatchDifficulty::Medium,
         {{"ModeR", true}, {"BtnBuyMode", true}, {"BtnBack", true}},
         Outcome::Locked},
        {"a fee too high",
         GameMode::M,
         1,
         MatchDifficulty::Medium,
         {{"ModeM", true}, {"MatchEasy", true}, {"MatchMedium", false}},
         Outcome::Coins},
    };
    for (const Case& asked : cases) {
        SCOPED_TRACE(asked.what);
        // Counting down keeps the remaining indices right whether or not a destroyed child leaves
        // the list at once.
        for (int i = screen->ChildCount() - 1; i >= 0; --i) {
            engine::Destroy(screen->GetChild(i));
        }
        harness.Frame();
        ClickLog::clicked.clear();
        for (const auto& [name, interactable] : asked.buttons) {
            AddButton(name, interactable);
        }
        MenuWalk walk(asked.mode, asked.level, asked.difficulty);
        EXPECT_EQ(Walk(walk, 5.0), asked.refusal);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(ClickLog::clicked.empty()) << ClickLog::clicked.front();
    }
}

TEST_F(MenuScreen, TheWalkPressesOnFromPanelToPanelAndStopsAtTheLevel) {
    // Each press opens the next panel, as the menu's buttons do.
    const std::vector<std::vector<std::string>> panels{{"BtnStoreMain", "BtnPlay"},
                                                       {"BtnBack", "BtnNext"},
                                                       {"ModeC", "ModeR", "ModeM"},
                                                       {"Level1", "Level2", "Level3"}};
    std::size_t shown = 0;
    const auto show = [&](std::size_t panel) {
        for (int i = screen->ChildCount() - 1; i >= 0; --i) {
            // Hidden as well as destroyed, so that an old button cannot be found or pressed if it
            // lingers until the end of the frame.
            screen->GetChild(i)->SetActive(false);
            engine::Destroy(screen->GetChild(i));
        }
        for (const std::string& name : panels[panel]) {
            AddButton(name);
        }
        shown = panel;
    };
    show(0);
    MenuWalk walk(GameMode::C, 3, MatchDifficulty::Medium);
    const Outcome outcome = Walk(walk, 8.0, [&] {
        // One click per panel is expected: after BtnPlay there is 1 click against panel 0, so
        // panel 1 opens. After Level3 there are 4 clicks against panel 3, but no panel 4, so the
        // last one stays up.
        if (ClickLog::clicked.size() > shown && shown + 1 < panels.size()) {
            show(shown + 1);
        }
    });
    EXPECT_EQ(outcome, Outcome::Walking) << "no loading panel came, so nothing was chosen yet";
    // The whole list is compared, so pressing Level3 again while waiting out the eight seconds
    // would fail too.
    EXPECT_EQ(ClickLog::clicked, (std::vector<std::string>{"BtnPlay", "BtnNext", "ModeC", "Level3"}));
}

TEST_F(MenuScreen, AButtonGreyOnlyWhileItsPanelPopsInIsPressedNotRefused) {
    engine::Button* level = AddButton("Level1", false);
    MenuWalk walk(GameMode::C, 1, MatchDifficulty::Medium);
    const double since = harness.Now();
    const Outcome outcome = Walk(walk, 3.0, [&] {
        // Together with the refusals above this brackets the walk's patience: a button grey for
        // about 0.2 seconds must be waited for, one that stays grey must be refused within 5.
        if (harness.Now() - since > 0.2) {
            level->SetInteractable(true);
        }
    });
    EXPECT_EQ(outcome, Outcome::Walking);
    EXPECT_EQ(ClickLog::clicked, std::vector<std::string>{"Level1"});
}

}  // namespace
}  // namespace game
