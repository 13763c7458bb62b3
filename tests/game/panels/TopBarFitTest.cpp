#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ShippedLevel.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/InstanceOf.h"
#include "game/level/LevelManager.h"

namespace game {
namespace {

// Along the top of the screen while a level is played: the HUD's boxes and the pause button; the day's extra
// ammunition and the hostage warning show only now and then, so they are looked up among the hidden too.
const char* const kTopBoxes[] = {"AmmoLeft", "TargetLeft", "ScorePanel", "LevelTitle", "Timer", "BtnPause"};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

TEST(TopBarFit, TheBoxesAlongTheTopStayApartAndOnScreenWhateverTheWindowsShape) {
    struct Window {
        int width, height;
    };
    const Window windows[] = {{1920, 1080}, {1280, 720},  {2560, 1080}, {1024, 768},
                              {900, 720},   {1080, 1080}, {720, 1280},  {1080, 2400}};
    for (const Window& window : windows) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        testsupport::SceneHarness harness;
        testing::BootShippedLevel(harness, GameMode::C, 1);
        engine::Screen::SetSize(window.width, window.height);
        LevelManager* manager = InstanceOf<LevelManager>();
        ASSERT_NE(manager, nullptr);
        manager->CloseInstructions();
        // Past the level title's slide into its place.
        harness.RunFor(1.0);

        const engine::Vector2 screen = engine::Canvas::ScreenSize();
        engine::GameObject* hudBar = harness.Find("ScorePanel")->Parent();
        std::vector<std::pair<std::string, engine::GameObject*>> objects{
            {"xAmmoIcon", hudBar->Find("xAmmoIcon")}, {"HostageNotification", hudBar->Find("HostageNotification")}};
        for (const char* name : kTopBoxes) {
            objects.emplace_back(name, harness.Find(name));
        }
        std::vector<std::pair<std::string, engine::Rect>> boxes;
        for (const auto& [name, box] : objects) {
            ASSERT_NE(box, nullptr) << name;
            boxes.emplace_back(name, engine::RectTransform::Of(*box).PixelRect());
            const engine::Rect& rect = boxes.back().second;
            EXPECT_GE(rect.x, 0.0f) << name;
            EXPECT_LE(rect.XMax(), screen.x) << name;
            EXPECT_LE(rect.YMax(), screen.y) << name;
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(Overlap(boxes[i].second, boxes[j].second)) << boxes[i].first << " and " << boxes[j].first;
            }
        }
    }
}

}  // namespace
}  // namespace game
