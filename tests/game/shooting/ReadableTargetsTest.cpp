#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "OffscreenFrames.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/DataProblems.h"
#include "engine/draw/UiDrawList.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/core/TopCanvas.h"
#include "game/player/PlayerController.h"
#include "game/scenes/GameScenes.h"
#include "game/shooting/LevelControl.h"
#include "game/shooting/TargetBehaviorDerivedBottle.h"

namespace game {
namespace {

using engine::Bitmap;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The smallest a target may look when a level opens: a bottle-shaped box, so the narrow side of any target must
// reach the first figure and its long side the second.
constexpr float kNarrowPixels = 12.0f;
constexpr float kLongPixels = 30.0f;
// The first classic levels are where a new player learns to aim; later ones may be harder by distance and size.
constexpr int kEasyLevels = 5;
// Plain glass in the dim range or on sand sets itself off by about 12 to 17; an outline that reads, by over 20.
constexpr double kLeastContrast = 20.0;

struct ScreenBox {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();

    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
};

// Where everything drawn of the target lands on the screen of `camera`; y runs up from the bottom.
ScreenBox BoxOnScreen(const engine::GameObject& target, const engine::Camera& camera) {
    ScreenBox box;
    for (const auto* part : target.GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Transform& place = part->Owner().GetTransform();
        for (const engine::Vector3& local : part->GetMesh()->positions) {
            const engine::Vector3 screen = camera.WorldToScreenPoint(place.TransformPoint(local));
            box.left = std::min(box.left, screen.x);
            box.right = std::max(box.right, screen.x);
            box.bottom = std::min(box.bottom, screen.y);
            box.top = std::max(box.top, screen.y);
        }
    }
    return box;
}

std::vector<BottleModel> ShippedBottleModels() {
    engine::DataProblems problems;
    return GameData::Load(SHARPSHOT_DATA_DIR, problems).bottleModels;
}

// Which model a stand gets is the luck of the draw and grows with the player's collection, so each must read:
// with one model left in the store, every stand of the level takes it.
void BootWithOnlyModel(testsupport::SceneHarness& harness, int level, const BottleModel& model) {
    engine::Screen::SetSize(kWidth, kHeight);
    engine::DataProblems problems;
    GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
    ASSERT_TRUE(problems.Empty()) << problems.Lines().front();
    GameData::Current().bottleModels = {model};
    const auto& levels = GameData::Current().catalogue.LevelsOf(GameMode::C);
    ASSERT_LE(level, static_cast<int>(levels.size()));
    SetUpGame(harness.Runtime().Scenes());
    TopCanvas::hasGameStarted = true;
    TopCanvas::gameMode = GameMode::C;
    TopCanvas::LevelIndex = level;
    harness.Boot(GetBuildIndex(levels[static_cast<std::size_t>(level - 1)].mapIndex));
    harness.Frame();
    ASSERT_NE(InstanceOf<LevelControl>(), nullptr);
    ASSERT_NE(InstanceOf<PlayerController>(), nullptr);
}

const engine::Camera& MainCamera() { return *InstanceOf<PlayerController>()->mainCam; }

TEST(ReadableTargets, EveryScoringTargetOfTheFirstClassicLevelsLooksBigEnoughWhenTheLevelOpens) {
    std::vector<BottleModel> shapes;
    std::set<BottleShape> seen;
    for (const BottleModel& model : ShippedBottleModels()) {
        if (seen.insert(model.shape).second) {
            shapes.push_back(model);
        }
    }
    ASSERT_FALSE(shapes.empty());
    for (int level = 1; level <= kEasyLevels; ++level) {
        for (const BottleModel& model : shapes) {
            SCOPED_TRACE("classic level " + std::to_string(level) + " with " + model.name + " bottles");
            testsupport::SceneHarness harness;
            BootWithOnlyModel(harness, level, model);
            const LevelControl& control = *InstanceOf<LevelControl>();
            ASSERT_FALSE(control.listAllGameTargets.empty());
            for (const auto& target : control.listAllGameTargets) {
                ASSERT_TRUE(target);
                const ScreenBox box = BoxOnScreen(*target, MainCamera());
                EXPECT_GE(std::min(box.Width(), box.Height()), kNarrowPixels)
                    << target->Name() << " is " << box.Width() << " x " << box.Height();
                EXPECT_GE(std::max(box.Width(), box.Height()), kLongPixels)
                    << target->Name() << " is " << box.Width() << " x " << box.Height();
            }
        }
    }
}

class ReadableTargetsRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display_.Open("readable targets test", kWidth, kHeight)) {
            GTEST_SKIP() << "no offscreen OpenGL on this machine";
        }
    }

    Bitmap Render(testsupport::SceneHarness& harness, bool ui) {
        engine::UiDrawList list;
        if (ui) {
            engine::CanvasRenderer::BuildDrawList(list);
        }
        return display_.Frame(harness.Runtime(), &list);
    }

    testsupport::OffscreenDisplay display_;
};

// How far the bottle's body sets itself off from what lies behind it: the mean channel difference over the
// lower half of its box, between the frame with the bottle and the frame without.
double Contrast(const Bitmap& with, const Bitmap& without, const ScreenBox& box) {
    const auto column0 = static_cast<int>(std::floor(box.left));
    const auto column1 = static_cast<int>(std::ceil(box.right));
    // Rows run top first; the body is the lower half of the box.
    const auto row0 = kHeight - static_cast<int>(std::ceil(box.bottom + box.Height() * 0.5f));
    const auto row1 = kHeight - static_cast<int>(std::floor(box.bottom + box.Height() * 0.1f));
    return testsupport::MeanDifference(with, without, static_cast<float>(column0) / kWidth,
                                       static_cast<float>(row0) / kHeight, static_cast<float>(column1) / kWidth,
                                       static_cast<float>(row1) / kHeight);
}

TEST_F(ReadableTargetsRenderTest, EveryBottleOfTheFirstClassicLevelsStandsOutFromWhatIsBehindIt) {
    for (int level = 1; level <= kEasyLevels; ++level) {
        for (const BottleModel& model : ShippedBottleModels()) {
            SCOPED_TRACE("classic level " + std::to_string(level) + " with " + model.name + " bottles");
            testsupport::SceneHarness harness;
            BootWithOnlyModel(harness, level, model);
            const LevelControl& control = *InstanceOf<LevelControl>();
            testsupport::SaveForLooking(Render(harness, true), "level-" + std::to_string(level) + "-" + model.name);
            const Bitmap with = Render(harness, false);
            std::vector<ScreenBox> bottles;
            for (const auto& bottle : control.listAllBottles) {
                bottles.push_back(BoxOnScreen(*bottle, MainCamera()));
            }
            for (const auto& target : control.listAllGameTargets) {
                target->SetActive(false);
            }
            const Bitmap without = Render(harness, false);
            for (const ScreenBox& box : bottles) {
                EXPECT_GT(Contrast(with, without, box), kLeastContrast) << "bottle at " << box.left << "," << box.top;
            }
        }
    }
}

}  // namespace
}  // namespace game
