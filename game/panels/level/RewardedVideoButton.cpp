/*
 * Maps a level's failure reason to a reward, and uses that one answer both to show or hide the
 * button and to request the ad. CurrentPurpose works it out afresh on each call, so OnEnable and
 * Watch read the failure reason separately and nothing is cached between them.
 */
#include "game/panels/level/RewardedVideoButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/InstanceOf.h"
#include "game/level/LevelManager.h"
#include "game/services/AdsController.h"

namespace game {

RewardedVideo RewardedVideoButton::ContinuePurpose(FailureType failure) {
    switch (failure) {
        case FailureType::TimesUp:
            return RewardedVideo::ExtraTime;
        case FailureType::OutOfAmmo:
            return RewardedVideo::ExtraAmmo;
        case FailureType::HostageKilled:
            return RewardedVideo::ExtraTimeOnHostage;
        case FailureType::AutoShoot:
            return RewardedVideo::AutoShootPowerUp;
        case FailureType::TargetNotAchieved:
            // A missed target has no reward to go on with, so it falls through to none below.
            break;
    }
    return RewardedVideo::none;
}

RewardedVideo RewardedVideoButton::CurrentPurpose() const {
    if (!forFailure) {
        return purpose;
    }
    // Without a level manager there is no failure to read: the button hides and Watch does
    // nothing.
    const LevelManager* manager = InstanceOf<LevelManager>();
    return manager != nullptr ? ContinuePurpose(manager->tempFailureMsgs.failureType) : RewardedVideo::none;
}

void RewardedVideoButton::Watch() {
    const RewardedVideo reward = CurrentPurpose();
    if (reward == RewardedVideo::none) {
        return;
    }
    AdsController::Get().ShowRewardedVideoAd(AdsController::OptionFor(reward));
}

// The reason may differ from one loss to the next, so the button is decided each time the panel shows.
void RewardedVideoButton::OnEnable() {
    if (button != nullptr) {
        button->Owner().SetActive(CurrentPurpose() != RewardedVideo::none);
    }
}

}  // namespace game
