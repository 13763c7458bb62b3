#include "game/services/RewardedVideoPayouts.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceTransaction.h"
#include "engine/prefs/Preferences.h"
#include "game/catalogue/GameData.h"
#include "game/core/EnumNames.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/RewardTypes.h"
#include "game/services/AdsController.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using Ads = AdsController;

struct Payout {
    int option;
    void (*pay)(int option);
};

std::string OptionName(int option) { return "rewarded video option " + std::to_string(option); }

// The ad controller outlives every scene: a reward that belongs to a scene is announced, and paid only when that
// scene listens, so a video closed anywhere else pays nothing rather than something wrong.
template <class Reward, class... Args>
void Announce(int option, Reward& reward, Args... args) {
    if (!reward.HasHandlers()) {
        engine::Log::Warning("No scene to pay " + OptionName(option) + " to: nothing is paid.");
        return;
    }
    reward.Raise(args...);
}

void PayDoubleReward(int option) { Announce(option, Ads::DoubleRewardEvent.Get()); }
void PayGunVideo(int option) { Announce(option, Ads::GunVideoRewardEvent.Get()); }
void PaySkipLevel(int option) { Announce(option, Ads::LevelSkipEvent.Get()); }
void PayUnlockAllLevels(int option) { Announce(option, Ads::UnlockAllLevelsEvent.Get()); }
void PaySceneExtra(int option) {
    Announce(option, Ads::ExtraRewardEvent.Get(), static_cast<RewardedVideo>(option - Ads::kPurposeOptionBase));
}

// The save holds the reward before the menu is told, so a menu that is not there shows it when it next opens.
void PayCoins(int /*option*/) {
    auto& prefs = engine::Preferences::Get();
    {
        engine::PreferenceTransaction save(prefs);
        AddCoins(prefs, GameData::Current().rewards.videoCoins);
    }
    Ads::MenuVideoPaidEvent->Raise();
}

void PayRemoveAdsStep(int /*option*/) {
    auto& prefs = engine::Preferences::Get();
    const int needed = GameData::Current().rewards.removeAdsVideos;
    {
        engine::PreferenceTransaction save(prefs);
        // The counter goes down from 0, one per video; at minus the videos needed the ads are removed.
        const int counter = std::max(SaturatingAdd(prefs.GetInt(pk::pk_RemoveAdsCounter), -1), -needed);
        prefs.SetInt(pk::pk_RemoveAdsCounter, counter);
        engine::Log::Info("RemoveAdsCounter " + std::to_string(counter));
        if (counter <= -needed) {
            prefs.SetInt(pk::pk_removeAds, pk::FlagSet);
        }
    }
    Ads::MenuVideoPaidEvent->Raise();
}

// One more video towards a multi-video reward; the menu pays the reward once the counter reaches it.
void PayCounterStep(int option) {
    const auto purpose = static_cast<RewardedVideo>(option - Ads::kPurposeOptionBase);
    const std::string_view key = NameOf(purpose);
    auto& prefs = engine::Preferences::Get();
    {
        engine::PreferenceTransaction save(prefs);
        const int needed = GameData::Current().rewards.trioVideos;
        prefs.SetInt(key, std::clamp(SaturatingAdd(prefs.GetInt(key), 1), 0, needed));
    }
    Ads::MenuVideoPaidEvent->Raise();
}

void PayNothingYet(int option) {
    engine::Log::Info(OptionName(option) + " (" +
                      std::string(NameOf(static_cast<RewardedVideo>(option - Ads::kPurposeOptionBase))) +
                      ") is not offered yet: nothing is paid.");
}

constexpr int Purpose(RewardedVideo purpose) { return Ads::OptionFor(purpose); }

constexpr auto kPayouts = std::to_array<Payout>({
    {Ads::kDoubleRewardOption, PayDoubleReward},
    {Ads::kGunVideoOption, PayGunVideo},
    {Ads::kCoinVideoOption, PayCoins},
    {Ads::kRemoveAdsOption, PayRemoveAdsStep},
    {Ads::kUnlockAllLevelsOption, PayUnlockAllLevels},
    {Purpose(RewardedVideo::DoubleReward), PayDoubleReward},
    {Purpose(RewardedVideo::SkipLevel), PaySkipLevel},
    {Purpose(RewardedVideo::ExtraAmmo), PaySceneExtra},
    {Purpose(RewardedVideo::ExtraTime), PaySceneExtra},
    {Purpose(RewardedVideo::ExtraTimeOnHostage), PaySceneExtra},
    {Purpose(RewardedVideo::AutoShootPowerUp), PaySceneExtra},
    {Purpose(RewardedVideo::ReplayBonusLvl), PaySceneExtra},
    {Purpose(RewardedVideo::MainMenuSolo), PayCoins},
    {Purpose(RewardedVideo::StoreCoinTrio), PayCounterStep},
    {Purpose(RewardedVideo::StoreGunTrio), PayCounterStep},
    {Purpose(RewardedVideo::GunSelGunTrio), PayCounterStep},
    // The wheel of fortune's panel takes this as one more spin.
    {Purpose(RewardedVideo::ExtraSpin), PaySceneExtra},
    // The daily duo's calendar comes with the timed rewards.
    {Purpose(RewardedVideo::DailyRewardDuo), PayNothingYet},
});

}  // namespace

void PayRewardedVideo(int option) {
    const auto entry =
        std::find_if(kPayouts.begin(), kPayouts.end(), [option](const Payout& p) { return p.option == option; });
    if (entry == kPayouts.end()) {
        engine::Log::Info("Rewarded video option " + std::to_string(option) + " pays nothing.");
        return;
    }
    entry->pay(option);
}

}  // namespace game
