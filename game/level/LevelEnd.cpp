#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/level/LevelManager.h"
#include "game/shooting/LevelControl.h"

namespace game {

namespace {

void StopPlay() {
    if (LevelControl* control = LevelControl::Instance->Get()) {
        control->isPlayingGame = false;
    }
    LevelControl::TimerStart = false;
}

}  // namespace

// Several checks may decide in the same hit (a hostage hit runs the common
// scoring steps afterwards, the last bullet may also empty the targets), so
// only the first decision of a level counts.
void LevelManager::RunCompleteRoutine() {
    if (ended_) {
        return;
    }
    ended_ = true;
    LevelControl::isLevelComplete = true;
    StopPlay();
    const std::string line = "Level won with " + std::to_string(StarsEarned()) + " stars";
    engine::Log::Info(line);
    if (ResultNoticeText != nullptr) {
        ResultNoticeText->SetText(line);
    }
    if (ResultNotice != nullptr) {
        ResultNotice->SetActive(true);
    }
}

void LevelManager::RunFailedRoutine(const std::string& code) {
    if (ended_) {
        return;
    }
    ended_ = true;
    failureCode_ = code;
    LevelControl::isLevelFailed = true;
    StopPlay();
    const std::string line = "Level lost: " + code;
    engine::Log::Info(line);
    if (ResultNoticeText != nullptr) {
        ResultNoticeText->SetText(line);
    }
    if (ResultNotice != nullptr) {
        ResultNotice->SetActive(true);
    }
}

}  // namespace game
