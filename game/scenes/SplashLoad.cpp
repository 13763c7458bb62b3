#include "game/scenes/SplashLoad.h"

#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/GameMode.h"
#include "game/core/InstanceOf.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PlayerSettings.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/core/Version.h"
#include "game/timed/DailyRewards.h"
#include "game/timed/PlatformDailyTasks.h"
#include "game/timed/PlayTimeReward.h"

namespace game {

void SplashLoad::Awake() {
    TopCanvas::hasGameStarted = true;
    // The timed rewards live for the whole run; their first check may open a new day of tasks and bonus level.
    PlatformDailyTasks::Get();
    DailyRewards::Get();
    PlayTimeReward::MarkRunStart();
    appVersion = ApplicationVersion();
    if (VersionText != nullptr) {
        VersionText->SetText(Caption(TextId::SplashVersion, {appVersion}));
    }
}

void SplashLoad::Start() {
    // The first frame already draws at the player's graphics level.
    PlayerSettings::ApplyStoredGraphics();
    StartCoroutine(StartRoutine());
}

engine::Routine SplashLoad::StartRoutine() {
    // Real time: the start-up must not stretch if something slowed the game.
    co_await engine::WaitForSecondsRealtime{4.5f};
    if (TopCanvas* root = InstanceOf<TopCanvas>()) {
        root->SetAmmoMultiplier();
        root->ShowLoadingPanel(true);
        if (engine::Preferences::Get().GetInt(PreferenceKeys::pk_TutorialComplete) != 1) {
            MainMenuAutonomousStatics::TutorialRound = true;
            root->playtimeAutoPop = true;
        }
    }
    co_await engine::WaitForSecondsRealtime{1.5f};
    co_await engine::WaitForSecondsRealtime{1.5f};
    engine::LoadScene(GetBuildIndex(GameMap::MainMenu));
}

}  // namespace game
