#include "game/panels/LevelTutorialHints.h"

#include <gtest/gtest.h>

#include "../level/LevelTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/UiKit.h"
#include "game/shooting/GunMechanics.h"
#include "game/shooting/LevelControl.h"

namespace game {
namespace {

using testing::LevelScene;

struct Lesson {
    LevelScene scene{GameMode::C};
    LevelTutorialHints* hints = nullptr;

    explicit Lesson(int level) {
        MainMenuAutonomousStatics::TutorialRound = true;
        TopCanvas::LevelIndex = level;
        engine::GameObject* canvas = engine::GameObject::Create("Controls");
        ui::AddCanvas(*canvas, 5);
        hints = LevelTutorialHints::Build(*canvas);
        LevelControl::TimerStart = true;
        scene.harness.Frame();
    }
    bool Shoot() const { return hints->TutorialPanelShoot->ActiveSelf(); }
    bool Scope() const { return hints->TutorialPanelScope->ActiveSelf(); }
    bool Skip() const { return hints->TutorialSkipBtn->ActiveSelf(); }
};

// Level 1 teaches firing until a target is down, then the scope until it has been used once; SKIP is there all
// along in play. Any other level, or the level over, shows none of it.
TEST(LevelTutorialHints, FiringFirstThenTheScopeUntilItIsUsed) {
    Lesson lesson(1);
    EXPECT_TRUE(lesson.Shoot());
    EXPECT_FALSE(lesson.Scope());
    EXPECT_TRUE(lesson.Skip());

    lesson.scene.manager->tutorialGroupID = 1;
    lesson.scene.harness.Frame();
    EXPECT_FALSE(lesson.Shoot());
    EXPECT_TRUE(lesson.Scope());

    GunMechanics::isScoped = true;
    lesson.scene.harness.Frame();
    GunMechanics::isScoped = false;
    lesson.scene.harness.Frame();
    EXPECT_FALSE(lesson.Scope()) << "used once is learnt";
    EXPECT_TRUE(lesson.Skip());

    LevelControl::isLevelComplete = true;
    lesson.scene.harness.Frame();
    EXPECT_FALSE(lesson.Skip());

    Lesson later(2);
    EXPECT_FALSE(later.Shoot() || later.Scope() || later.Skip());
}

// SKIP in level 1 ends the tutorial for good and takes every hint away at once.
TEST(LevelTutorialHints, SkipEndsTheTutorialAndHidesEveryHint) {
    Lesson lesson(1);
    lesson.hints->TutorialSkipBtn->GetComponentInChildren<engine::Button>()->onClick.Raise();
    lesson.scene.harness.Frame();
    EXPECT_FALSE(MainMenuAutonomousStatics::TutorialRound.Get());
    EXPECT_EQ(engine::Preferences::Get().GetInt(PreferenceKeys::pk_TutorialComplete), 1);
    EXPECT_FALSE(lesson.Shoot() || lesson.Scope() || lesson.Skip());
}

}  // namespace
}  // namespace game
