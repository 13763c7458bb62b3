/*
 * Runs parsed scripts against a small live screen and checks the report, the exit code and what
 * the interface received. CoveredButtonScreen builds the screen, and its Run method alternates
 * between the runner's input and a harness frame until the script ends. Tests change the screen
 * before the run or through the per-frame callback, then read the text collected in out. Clicks
 * arrive through the button's own event, so a click count shows that the pointer really reached
 * it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Toggle.h"
#include "game/core/UiKit.h"
#include "game/script/ScriptParser.h"
#include "game/script/ScriptRunner.h"

namespace game {
namespace {

using engine::Color;

// Where a drag began and ended, as the UI's pointer events tell it.
class DragRecorder : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
public:
    engine::Vector2 began;
    engine::Vector2 last;
    int drags = 0;

    // Records where the pointer went down, which the drag test compares with the script's first
    // point.
    void OnBeginDrag(engine::PointerEventData& data) override { began = data.pressPosition; }
    void OnDrag(engine::PointerEventData& data) override {
        last = data.position;
        ++drags;
    }
};

// A screen holding one button, "Carry on", under a cover that hides it until the test takes the cover away.
class CoveredButtonScreen {
public:
    testsupport::SceneHarness harness;
    engine::GameObject* screen = nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* cover = nullptr;
    std::ostringstream out;
    // Static because the button calls a static function that has no screen to refer to. The
    // constructor sets the count back to 0, so each new screen counts from the start.
    static inline int clicks = 0;
    static inline double clickedAt = 0.0;

    static void Clicked() {
        ++clicks;
        clickedAt = engine::Time::RealtimeSinceStartup();
    }

    CoveredButtonScreen() {
        clicks = 0;
        screen = engine::GameObject::Create("Screen");
        ui::AddCanvas(*screen, 0);
        engine::GameObject* object =
            ui::AddPlaced(*screen, "OkButton", {0.5f, 0.5f}, {200.0f, 100.0f}, {300.0f, 100.0f});
        ui::AddImage(*object, Color::White());
        button = object->AddComponent<engine::Button>();
        // The line break and the bold tags are deliberate: scripts and reports see this label as
        // plain "Carry on".
        ui::AddText(*ui::AddStretched(*object, "Label"), "Carry\n<b>on</b>", 40.0f, Color::White());
        button->onClick.Add(&CoveredButtonScreen::Clicked);
        // Added after the button, so it lies in front of it and takes the pointer until it is
        // switched off.
        cover = ui::AddStretched(*screen, "Cover");
        ui::AddImage(*cover, Color::FromBytes(0, 0, 0));
    }

    // Runs the script frame by frame as the game loop does: the runner feeds the frame's input, then the frame
    // runs. `eachFrame` changes the screen as the game would.
    ScriptRunner& Run(
        const std::string& script, const std::function<void()>& eachFrame = [] {}) {
        const ParsedScript parsed = ParseScript(script);
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(parsed.errorLine, 0) << parsed.error;
        runner_ = std::make_unique<ScriptRunner>(parsed.commands, false, out);
        harness.Frame();
        // The limit is in harness time and ends the loop even if a script never finishes.
        while (harness.Now() < 60.0) {
            // The order matters: the input's new frame is opened first, the runner then adds to
            // it, and harness.Frame() lets the screen react. What eachFrame changes is seen by the
            // runner on the next pass.
            engine::Input::BeginFrame();
            runner_->BeforeFrame();
            if (runner_->Finished()) {
                break;
            }
            eachFrame();
            harness.Frame();
        }
        // The runner belongs to this screen, so the reference lasts until the next Run or the end
        // of the screen.
        return *runner_;
    }

private:
    std::unique_ptr<ScriptRunner> runner_;
};

TEST(ScriptRunnerTest, APressWaitsForTheCoverToGoThenClicksOnceThroughThePointer) {
    CoveredButtonScreen screen;
    // The first press finds the button by its label and the second by its object name, both in
    // another case; "expect" is content with part of a text. Listing the buttons does not wait for
    // the cover.
    const ScriptRunner& runner = screen.Run("buttons\npress CARRY ON\nexpect carry\npress okbutton\n", [&] {
        if (screen.harness.Now() > 2.0) {
            screen.cover->SetActive(false);
        }
    });
    EXPECT_EQ(runner.ExitCode(), 0);
    EXPECT_EQ(screen.out.str(),
              "SCRIPT 1: button \"Carry on\" name=\"OkButton\" interactable=yes\n"
              "SCRIPT 1: ok\n"
              "SCRIPT 2: ok\n"
              "SCRIPT 3: ok\n"
              "SCRIPT 4: ok\n");
    EXPECT_EQ(CoveredButtonScreen::clicks, 2);
    EXPECT_GT(CoveredButtonScreen::clickedAt, 2.0);
}

// Each way a line can fail ends the run at that line with why, and nothing is clicked on the way.
TEST(ScriptRunnerTest, ALineThatCannotBeDoneFailsWithWhyAndEndsTheRun) {
    // Each arrange step runs before the script starts. Commands after the failing one must leave
    // no line in the report, as with "wait 1" in the first case.
    const struct {
        const char* script;
        std::function<void(CoveredButtonScreen&)> arrange;
        const char* report;
    } cases[] = {
        {"press carry on\nwait 1", [](CoveredButtonScreen&) {},
         "SCRIPT 1: FAILED button \"carry on\" is covered by something in front of it\n"},
        {"wait 0.5\npress OkButton",
         [](CoveredButtonScreen& t) {
             t.cover->SetActive(false);
             t.button->SetInteractable(false);
         },
         "SCRIPT 1: ok\nSCRIPT 2: FAILED button \"OkButton\" is not interactable\n"},
        {"press cancel", [](CoveredButtonScreen& t) { t.cover->SetActive(false); },
         "SCRIPT 1: FAILED no visible button \"cancel\" (visible: \"Carry on\")\n"},
        {"expect carry on",
         [](CoveredButtonScreen& t) {
             t.cover->SetActive(false);
             // At alpha 0 the text is still active but must not count as visible.
             t.screen->AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
         },
         "SCRIPT 1: FAILED no visible text contains \"carry on\"\n"},
        {"shot menu.png", [](CoveredButtonScreen&) {},
         "SCRIPT 1: FAILED shot needs a window: leave out --headless (SDL_VIDEODRIVER=offscreen needs no display)\n"},
    };
    for (const auto& entry : cases) {
        CoveredButtonScreen t;
        entry.arrange(t);
        const ScriptRunner& runner = t.Run(entry.script);
        EXPECT_EQ(runner.ExitCode(), 1) << entry.script;
        EXPECT_EQ(t.out.str(), entry.report) << entry.script;
        EXPECT_EQ(CoveredButtonScreen::clicks, 0) << entry.script;
        // This picks the scripts that open with a press; the one that waits 0.5 s first is left
        // out, and the shot and expect cases have no such bound here.
        if (std::string(entry.script).starts_with("press")) {
            EXPECT_GE(t.harness.Now(), ScriptRunner::kPatience) << "a press gives the screen time to change";
        }
    }
}

// A switch is pressed like a push button and is listed with them.
TEST(ScriptRunnerTest, ASwitchIsPressedLikeAButton) {
    CoveredButtonScreen screen;
    screen.cover->SetActive(false);
    // Placed well to the left of the button, so a press on the switch cannot land on the button
    // and the click count stays 0.
    engine::GameObject* object =
        ui::AddPlaced(*screen.screen, "SoundSwitch", {0.5f, 0.5f}, {-300.0f, 0.0f}, {200.0f, 100.0f});
    ui::AddImage(*object, Color::White());
    auto* toggle = object->AddComponent<engine::Toggle>();
    const ScriptRunner& runner = screen.Run("buttons\npress soundswitch\n");
    EXPECT_EQ(runner.ExitCode(), 0) << screen.out.str();
    // The switch has no text, so its label is listed as empty and the script has to name the
    // object.
    EXPECT_NE(screen.out.str().find("SCRIPT 1: button \"\" name=\"SoundSwitch\" interactable=yes\n"), std::string::npos)
        << screen.out.str();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(CoveredButtonScreen::clicks, 0);
}

// Drag points are reference-canvas pixels from the top-left, as on a 1920×1080 screenshot; the UI gets window
// pixels from the lower-left.
TEST(ScriptRunnerTest, ADragTravelsFromItsFirstPointToItsLastOnTheReferenceCanvas) {
    CoveredButtonScreen screen;
    // The cover stretches over the whole screen in front of the button, so it receives the drag
    // wherever it goes.
    auto* recorder = screen.cover->AddComponent<DragRecorder>();
    const ScriptRunner& runner = screen.Run("drag 100 200 1800 900");
    EXPECT_EQ(runner.ExitCode(), 0);
    // Only y is turned over: 1080 - 200 = 880 at the start and 1080 - 900 = 180 at the end.
    EXPECT_EQ(recorder->began, (engine::Vector2{100.0f, 880.0f}));
    EXPECT_EQ(recorder->last, (engine::Vector2{1800.0f, 180.0f}));
    // Several drag events show that the pointer travels in steps instead of jumping to the last
    // point.
    EXPECT_GT(recorder->drags, 5);
}

}  // namespace
}  // namespace game
