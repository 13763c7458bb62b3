/*
 * Boots levels into an offscreen window, brings up one panel per case and checks that it changes
 * the middle of the picture. Each case sets the game data, scenes, mode and progress before the
 * boot, then its show function drives the LevelManager until the panel has settled. The same
 * moment is then drawn twice, with and without the UI, and the two pictures are compared. The
 * display is shared by the cases, while the harness is built anew for each.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "OffscreenFrames.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/DataProblems.h"
#include "engine/draw/UiDrawList.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/CanvasRenderer.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/PrefabManagerSO.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/scenes/GameScenes.h"

namespace game {
namespace {

using engine::Bitmap;
using testsupport::MeanDifference;
using testsupport::SaveForLooking;

// The window is opened at this size and Screen is set to it as well, so the UI is laid out for the
// frame it is drawn into.
constexpr int kPanelsWidth = 960;
constexpr int kPanelsHeight = 540;

// One panel to draw: the mode and progress to boot with, and the steps that bring it up. The name
// also goes into the saved picture's file name.
struct PanelCase {
    const char* name;
    GameMode mode;
    // The highest classic level finished before: 7 has opened up bottles, so a win shows them.
    int finished;
    // Brings the panel up as the level would.
    std::function<void(LevelManager&, testsupport::SceneHarness&)> show;
};

// Wins through the level's own routine, after the instructions are closed and have had 0.3 seconds
// to go.
void Win(LevelManager& manager, testsupport::SceneHarness& harness) {
    manager.CloseInstructions();
    harness.RunFor(0.3);
    // The score is put right at the three-star mark before the routine runs, so the win is shown
    // with that score.
    LevelManager::currentScoreCount = manager.threeStarScore;
    manager.RunCompleteRoutine("render");
    // Waits up to 5 seconds for the score animation to begin, then 2.5 more for it to play. A
    // failed ASSERT leaves only this helper, so the caller still goes on to draw the frame.
    ASSERT_TRUE(harness.RunUntil([&] { return manager.ScoreAnim; }, 5.0)) << "the complete panel never counted";
    harness.RunFor(2.5);
}

// Loses by the hostage code HKd, then waits 2.4 seconds for the fail panel to come up.
void Lose(LevelManager& manager, testsupport::SceneHarness& harness) {
    manager.CloseInstructions();
    harness.RunFor(0.3);
    manager.RunFailedRoutine("HKd");
    harness.RunFor(2.4);
}

// Takes the way of a clock that has run out, calling the time-over check instead of passing a
// failure code.
void LoseOnTime(LevelManager& manager, testsupport::SceneHarness& harness) {
    manager.CloseInstructions();
    harness.RunFor(0.3);
    manager.CheckOnTimeOver();
    harness.RunFor(2.4);
}

// For panels shown by switching their container on, without playing the level to the point that
// would open them.
void ShowContainer(engine::GameObject* container, testsupport::SceneHarness& harness) {
    container->SetActive(true);
    harness.RunFor(0.6);
}

class LevelPanelsRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp also keeps the test body from running, so a machine without
        // offscreen OpenGL reports a skip and not a failure.
        if (!display_.Open("panel test", kPanelsWidth, kPanelsHeight)) {
            GTEST_SKIP() << "no offscreen OpenGL on this machine";
        }
    }

    // With `ui` false only the world is drawn, to tell what the panels add.
    Bitmap Render(testsupport::SceneHarness& harness, bool ui = true) {
        // Without the UI the list stays empty but is still passed on, so both kinds of picture go
        // through the same drawing call.
        engine::UiDrawList list;
        if (ui) {
            engine::CanvasRenderer::BuildDrawList(list);
        }
        return display_.Frame(harness.Runtime(), &list);
    }

    testsupport::OffscreenDisplay display_;
};

TEST_F(LevelPanelsRenderTest, EachPanelCoversTheMiddleOfTheScreenWithItsCard) {
    const PanelCase cases[] = {
        {"instructions", GameMode::C, 7, [](LevelManager&, testsupport::SceneHarness& h) { h.RunFor(0.6); }},
        {"pause", GameMode::C, 7,
         [](LevelManager& m, testsupport::SceneHarness& h) {
             m.CloseInstructions();
             h.RunFor(0.3);
             m.Pause(false);
             h.RunFor(0.6);
         }},
        {"complete", GameMode::C, 7, Win},
        {"complete-first-win", GameMode::C, 0, Win},
        {"fail", GameMode::C, 7, Lose},
        {"infinite-complete", GameMode::I, 7, Win},
        {"infinite-fail", GameMode::I, 7, LoseOnTime},
        {"rewarded-video", GameMode::C, 7,
         [](LevelManager& m, testsupport::SceneHarness& h) {
             // The offer's message has to be chosen before its container is switched on;
             // failureMsgsIcons is indexed here by the value of the failure type.
             m.tempFailureMsgs = m.failureMsgsIcons[static_cast<std::size_t>(FailureType::AutoShoot)];
             ShowContainer(m.WatchRewardedVideoPanel, h);
         }},
        {"game-ending", GameMode::C, 7,
         [](LevelManager& m, testsupport::SceneHarness& h) { ShowContainer(m.GameEnding, h); }},
        {"not-enough-coins", GameMode::M, 0,
         [](LevelManager& m, testsupport::SceneHarness& h) { ShowContainer(m.NotEnoughCoins, h); }},
        {"match-complete", GameMode::M, 0,
         [](LevelManager& m, testsupport::SceneHarness& h) { ShowContainer(m.CompletePanel, h); }},
        {"match-fail", GameMode::M, 0,
         [](LevelManager& m, testsupport::SceneHarness& h) { ShowContainer(m.FailPanel, h); }},
        {"match-pause", GameMode::M, 0,
         [](LevelManager& m, testsupport::SceneHarness& h) {
             m.Pause(false);
             h.RunFor(0.6);
         }},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::SceneHarness harness;
        engine::Screen::SetSize(kPanelsWidth, kPanelsHeight);
        engine::DataProblems problems;
        GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
        SetUpGame(harness.Runtime().Scenes());
        // The TopCanvas values and the progress are set before Boot, so the level finds them when
        // it starts. The two classic win cases differ only in this progress, 7 against 0.
        TopCanvas::hasGameStarted = true;
        TopCanvas::gameMode = c.mode;
        TopCanvas::LevelIndex = 1;
        engine::Preferences::Get().SetInt(PreferenceKeys::pk_modeClassicLevelsUnlocked, c.finished);
        const auto& levels = GameData::Current().catalogue.LevelsOf(c.mode);
        ASSERT_FALSE(levels.empty());
        // The mode's first level supplies the map, and GetBuildIndex turns its map index into the
        // scene to boot.
        harness.Boot(PrefabManagerSO::GetBuildIndex(levels.front().mapIndex));
        harness.Frame();
        LevelManager* manager = InstanceOf<LevelManager>();
        ASSERT_NE(manager, nullptr);
        c.show(*manager, harness);
        // No frame is run between this picture and the one without UI, so the difference comes
        // from the panels and not from a world that moved on. The part compared is the middle
        // third each way, x 320 to 640 and y 180 to 360 at this size, and its mean difference must
        // be above 8.
        const Bitmap with = Render(harness);
        SaveForLooking(with, "panel-" + std::string(c.name));
        // The middle of the frame, where every panel's card sits.
        EXPECT_GT(MeanDifference(with, Render(harness, false), 1 / 3.0f, 1 / 3.0f, 2 / 3.0f, 2 / 3.0f), 8.0);
    }
}

}  // namespace
}  // namespace game
