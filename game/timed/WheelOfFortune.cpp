/*
 * Runs a prize wheel through the stages Ready, Turning, Stopped and back to Ready. Spin starts it,
 * Step or FinishNow brings it to rest, and Claim pays the sector under the pointer and opens the
 * wheel again. The shared FreeSpinOrder decides what the next spin needs: 0 means it is free, any
 * other value means a video is offered first.
 */
#include "game/timed/WheelOfFortune.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceTransaction.h"
#include "game/core/DayLongBonus.h"
#include "game/core/InstanceOf.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PlayerProgress.h"
#include "game/core/TopCanvas.h"
#include "game/timed/PlatformDailyTasks.h"

namespace game {
namespace {

using Statics = MainMenuAutonomousStatics;

// A wheel slows by the frame's share each frame, so from the fastest start it stops within a few hundred frames;
// the bound only guards against a frame time of zero.
constexpr int kMaxFinishFrames = 100'000;

void Pay(engine::PreferenceStore& prefs, FreeSpinRewardType prize, const WheelRules& rules) {
    switch (prize) {
        case FreeSpinRewardType::coins50:
        case FreeSpinRewardType::coins100:
        case FreeSpinRewardType::coins150:
        case FreeSpinRewardType::coins180:
            AddCoins(prefs, WheelOfFortune::CoinsOf(prize));
            break;
        case FreeSpinRewardType::scarL:
            // A second Scar-L would be worth nothing to the player.
            if (IsGunOwned(prefs, GunNames::ScarL)) {
                AddCoins(prefs, rules.ownedScarLCoins);
            } else {
                MarkGunOwned(prefs, GunNames::ScarL);
            }
            break;
        case FreeSpinRewardType::ammo2xSession:
            GrantForADay(prefs, DayLongBonus::DoubleAmmo);
            break;
        // An extra spin writes nothing to the save; Claim grants it by setting FreeSpinOrder to 0.
        case FreeSpinRewardType::none:
        case FreeSpinRewardType::extraSpin:
            break;
    }
}

}  // namespace

// The sector count is taken from rules_, since the parameter has been moved from by then; rules_
// must therefore stay declared before spin_.
WheelOfFortune::WheelOfFortune(WheelRules rules)
    : rules_(std::move(rules)), spin_(static_cast<int>(rules_.sectors.size())) {}

// While the wheel turns or its prize is unclaimed, both this and VideoSpinOffered are false.
bool WheelOfFortune::FreeSpinReady() const { return stage_ == Stage::Ready && Statics::FreeSpinOrder == 0; }

bool WheelOfFortune::VideoSpinOffered() const { return stage_ == Stage::Ready && Statics::FreeSpinOrder != 0; }

void WheelOfFortune::GrantVideoSpin() { Statics::FreeSpinOrder = 0; }

bool WheelOfFortune::Spin(int speedIndex) {
    if (!FreeSpinReady()) {
        return false;
    }
    // Tested before anything changes, so a refused spin uses up nothing and credits no daily task.
    if (rules_.sectors.empty() || rules_.startSpeeds.empty()) {
        engine::Log::Warning("The wheel of fortune has no prizes or speeds; it cannot spin");
        return false;
    }
    const int count = static_cast<int>(rules_.startSpeeds.size());
    // Wraps any index into the list, negative ones included: with three speeds, 7 picks entry 1
    // and -1 picks entry 2.
    spin_.Start(rules_.startSpeeds[static_cast<std::size_t>(((speedIndex % count) + count) % count)]);
    stage_ = Stage::Turning;
    PlatformDailyTasks::Credit(DailyTaskType::SpinWheelOfFortune3);
    return true;
}

bool WheelOfFortune::Step(float frameSeconds) {
    // True only for the step that brings the wheel to rest; outside Turning the spin is not
    // advanced at all.
    if (stage_ != Stage::Turning || !spin_.Step(frameSeconds)) {
        return false;
    }
    stage_ = Stage::Stopped;
    return true;
}

void WheelOfFortune::FinishNow(float frameSeconds) {
    for (int frame = 0; frame < kMaxFinishFrames && stage_ == Stage::Turning; ++frame) {
        Step(frameSeconds);
    }
    // The frame bound ran out, so the stage is moved on by hand and the prize is the sector where
    // the wheel then stands.
    if (stage_ == Stage::Turning) {
        stage_ = Stage::Stopped;
    }
}

FreeSpinRewardType WheelOfFortune::PrizeUnderPointer() const {
    if (rules_.sectors.empty()) {
        return FreeSpinRewardType::none;
    }
    return rules_.sectors[static_cast<std::size_t>(spin_.SectorUnderPointer())];
}

bool WheelOfFortune::Claim(engine::PreferenceStore& prefs) {
    if (!PrizeWaiting()) {
        return false;
    }
    const FreeSpinRewardType prize = PrizeUnderPointer();
    stage_ = Stage::Ready;
    {
        const engine::PreferenceTransaction transaction(prefs);
        Pay(prefs, prize, rules_);
    }
    // After a coin prize 0 becomes 1, so the next spin needs a video; an extra spin puts it back
    // to 0 and the next one is free.
    Statics::FreeSpinOrder = prize == FreeSpinRewardType::extraSpin ? 0 : Statics::FreeSpinOrder + 1;
    if (prize == FreeSpinRewardType::ammo2xSession) {
        // Pay has already stored the day-long grant; this also passes it to a live TopCanvas, and
        // without one the stored grant is all that happens.
        if (TopCanvas* root = InstanceOf<TopCanvas>()) {
            root->SetAmmoMultiplier();
        }
    }
    engine::Log::Info("Wheel of fortune: paid " + std::string(NameOf(prize)));
    return true;
}

// Pay takes its coin amounts from here; prizes that are not coins give 0.
int WheelOfFortune::CoinsOf(FreeSpinRewardType prize) {
    switch (prize) {
        case FreeSpinRewardType::coins50:
            return 50;
        case FreeSpinRewardType::coins100:
            return 100;
        case FreeSpinRewardType::coins150:
            return 150;
        case FreeSpinRewardType::coins180:
            return 180;
        default:
            return 0;
    }
}

}  // namespace game
