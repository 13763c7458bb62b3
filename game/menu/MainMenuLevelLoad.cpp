#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "game/catalogue/GameData.h"
#include "game/core/EnumNames.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/menu/LevelSelectionRow.h"
#include "game/menu/MainMenuControl.h"
#include "game/services/AnalyticsManager.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

// The loading panel is up for this long before the level's scene is asked for.
constexpr float kLoadingPanelSeconds = 3.0f;
// The menu music fades to half of its volume, a fifth of the way per second.
constexpr float kMusicFadeTarget = 0.5f;
constexpr float kMusicFadeFactor = 0.2f;

}  // namespace

int MainMenuControl::TodaysBonusLevel(int count) {
    const int day = engine::Preferences::Get().GetInt(pk::pk_bonusDay);
    const int wrapped = ((day % count) + count) % count;
    return wrapped + 1;
}

void MainMenuControl::OnClickLevel(int level) {
    // Only the first press counts: a second one, while the first level is on its way, would change what loads.
    if (isClicked || loadingLevel_) {
        return;
    }
    const int count = static_cast<int>(GameData::Current().catalogue.LevelsOf(TopCanvas::gameMode).size());
    if (level < 1 || level > count) {
        engine::Log::Warning("Level " + ToString(TopCanvas::gameMode.Get()) + std::to_string(level) +
                             " is not in the level list");
        return;
    }
    isClicked = true;
    AnalyticsManager::Send("Level_" + std::to_string(level));
    if (levelRow != nullptr) {
        levelRow->SetLevelLinks(level);
    }
    PlayLevel(TopCanvas::gameMode, level, 1.0f);
}

void MainMenuControl::PlayLevel(GameMode mode, int level, float delay) {
    if (loadingLevel_) {
        return;
    }
    const auto& levels = GameData::Current().catalogue.LevelsOf(mode);
    if (level < 1 || level > static_cast<int>(levels.size())) {
        engine::Log::Warning("Level " + ToString(mode) + std::to_string(level) + " is not in the level list");
        return;
    }
    if (mode == GameMode::M) {
        engine::Preferences::Get().SetInt(pk::pk_MultiplayerMatch, pk::MultiplayerMatchUnderway);
    }
    Click(true);
    TopCanvas::gameMode = mode;
    TopCanvas::LevelIndex = level;
    TopCanvas::gameMap = levels[static_cast<std::size_t>(level - 1)].mapIndex;
    LoadLevel(delay);
}

bool MainMenuControl::LoadLevel(float delay) {
    // A second press while the first is on its way would load the scene twice, the second time mid-change.
    if (loadingLevel_) {
        return false;
    }
    loadingLevel_ = true;
    StartCoroutine(LoadLevelRoutine(delay));
    return true;
}

engine::Routine MainMenuControl::LoadLevelRoutine(float delay) {
    TopCanvas* root = InstanceOf<TopCanvas>();
    if (root != nullptr && MenuMusic != nullptr) {
        root->StartCoroutine(
            root->MusicLevelcontrol(engine::Ref<engine::AudioSource>(MenuMusic), kMusicFadeTarget, kMusicFadeFactor));
    }
    co_await engine::WaitForSeconds{delay};
    if (TopCanvas* shown = InstanceOf<TopCanvas>()) {
        shown->ShowLoadingPanel(true);
    }
    co_await engine::WaitForSeconds{kLoadingPanelSeconds};
    // Every level is played in the scene of its own map, the early ones too.
    engine::LoadScene(GetBuildIndex(TopCanvas::gameMap));
}

void MainMenuControl::StartMultiPlayerMatch(int matchIndex) {
    engine::Preferences::Get().SetInt(pk::pk_MultiplayerMatch, pk::MultiplayerMatchUnderway);
    TopCanvas* root = InstanceOf<TopCanvas>();
    if (root == nullptr) {
        return;
    }
    root->isMultiPlayerMode = true;
    root->isEasymMatch = matchIndex == 1;
    root->isMediumMatch = matchIndex == 2;
    root->isHardMatch = matchIndex == 3;
    root->isExpertMatch = matchIndex == 4;
}

void MainMenuControl::EndMultiPlayerMatch() {
    TopCanvas* root = InstanceOf<TopCanvas>();
    if (root == nullptr) {
        return;
    }
    root->isMultiPlayerMode = false;
    root->isEasymMatch = false;
    root->isMediumMatch = false;
    root->isHardMatch = false;
    root->isExpertMatch = false;
}

}  // namespace game
