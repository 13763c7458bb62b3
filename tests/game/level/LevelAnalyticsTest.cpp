#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "RecordingAnalyticsService.h"
#include "engine/services/Services.h"
#include "game/core/EnumNames.h"

namespace game {
namespace {

using testing::LevelScene;

// A level started, paused by the player, paused by the game itself and lost: what reaches the analytics service,
// in order. A match never stops for a pause, so it reports none.
TEST(LevelAnalytics, ALevelReportsItsStartThePlayersPauseAndItsFailureInOrder) {
    struct Case {
        GameMode mode;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {GameMode::C, {"Level_Start1", "Level_Pause1", "Level_Fail1"}},
        {GameMode::R, {"Level_Start1", "Level_Pause1", "Level_Fail1"}},
        {GameMode::M, {"Level_Start1", "Level_Fail1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        auto analytics = std::make_shared<engine::RecordingAnalyticsService>();
        LevelScene scene(c.mode, {}, [&] { engine::Services::UseAnalytics(analytics); });
        scene.manager->PausePanel = engine::GameObject::Create("PausePanel");
        scene.Play();
        scene.manager->Pause(false);
        scene.manager->Resume(false);
        scene.manager->Pause(true);
        scene.manager->Resume(false);
        scene.manager->FailRoutineUI();
        EXPECT_EQ(analytics->Names(), c.events);
    }
}

}  // namespace
}  // namespace game
