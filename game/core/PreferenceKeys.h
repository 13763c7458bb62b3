#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/core/GunNames.h"
#include "game/core/RewardTypes.h"
#include "game/core/TimedRewardTypes.h"

// Every key of the player's save. The texts are the save format: they are spelled exactly as the game has always
// written them, misspellings included ("modeInfinteLevelsUnlocked"), so that a save keeps its meaning.
namespace game::PreferenceKeys {

// Coins and progress.
inline constexpr std::string_view pk_GameScore = "GameScore";                                  // the player's coins
inline constexpr std::string_view pk_modeClassicLevelsUnlocked = "modeClassicLevelsUnlocked";  // also modes B and M
inline constexpr std::string_view pk_modeRushLevelsUnlocked = "modeRushLevelsUnlocked";
inline constexpr std::string_view pk_modeFloatLevelsUnlocked = "modeFloatLevelsUnlocked";
inline constexpr std::string_view pk_modeInfinteLevelsUnlocked = "modeInfinteLevelsUnlocked";
inline constexpr std::string_view pk_modeRushUnlocked = "modeRushUnlocked";
inline constexpr std::string_view pk_modeFloatUnlocked = "modeFloatUnlocked";
inline constexpr std::string_view pk_modeInfiniteUnlocked = "modeInfiniteUnlocked";
inline constexpr std::string_view pk_UnlockLevels = "UnlockLevels";
inline constexpr std::string_view pk_bonusLevelPlayed = "bonusLevelPlayed";
inline constexpr std::string_view pk_bonusDay = "bonusDay";
inline constexpr std::string_view pk_BottlesAvailable = "BottlesAvailable";
inline constexpr std::string_view pk_StoreSpecialBottles = "StoreSpecialBottles";
inline constexpr std::string_view pk_AutoScore = "AutoScore";

// Guns. Ownership, upgrade levels and video counters are composed per gun (below).
inline constexpr std::string_view pk_GunNo = "GunNo";  // the selected gun
inline constexpr std::string_view pk_GunBought = "GunBought";
inline constexpr std::string_view pk_AllGuns = "AllGuns";
inline constexpr std::string_view pk_HMG_moved = "HMG_moved";

// Power-ups of the day and counters.
inline constexpr std::string_view pk_DoubleAmmoToday = "DoubleAmmoToday";
inline constexpr std::string_view pk_DoubleCoinsToday = "DoubleCoinsToday";
inline constexpr std::string_view pk_3xAmmoToday = "3xAmmoToday";
// When the day-long bonuses claimed with the flags above end: round-trip ISO 8601 text in UTC.
inline constexpr std::string_view pk_DoubleAmmoUntil = "DoubleAmmoTodayUntil";
inline constexpr std::string_view pk_DoubleCoinsUntil = "DoubleCoinsTodayUntil";
inline constexpr std::string_view pk_InfiniteTimeDay = "pk_InfiniteTimeDay";
inline constexpr std::string_view pk_AutoShootCounter = "AutoShootCounter";
inline constexpr std::string_view pk_AutoShootTutorialShown = "AutoShootTutorialShown";
inline constexpr std::string_view pk_WeaponChangeTutorialShown = "WeaponChangeTutorialShown";
inline constexpr std::string_view pk_TutorialComplete = "TutorialComplete";
inline constexpr std::string_view pk_MultiplayerMatch = "MultiplayerMatch";

// Match profile.
inline constexpr std::string_view pk_playerName = "playerName";
inline constexpr std::string_view pk_PlayerAvatar = "PlayerAvatar";
inline constexpr std::string_view pk_PlayerAvatarSelect = "PlayerAvatarSelect";
inline constexpr std::string_view pk_OpponentName = "OpponentName";
inline constexpr std::string_view pk_OpponentAvatar = "OpponentAvatar";

// Settings.
inline constexpr std::string_view pk_BGMVolume = "BGMVolume";
inline constexpr std::string_view pk_SoundVolume = "SoundVolume";
inline constexpr std::string_view pk_Graphics = "Graphics";
// The volume chosen before a mute switch silenced it, so that unmuting brings back that volume.
inline constexpr std::string_view pk_BGMVolumeUnmuted = "BGMVolumeUnmuted";
inline constexpr std::string_view pk_SoundVolumeUnmuted = "SoundVolumeUnmuted";

// Ads, rating and the game service.
inline constexpr std::string_view pk_AdShown = "AdShown";
inline constexpr std::string_view pk_CheckAd = "CheckAd";
inline constexpr std::string_view pk_Initapp = "Initapp";
inline constexpr std::string_view pk_removeAds = "removeAds";
inline constexpr std::string_view pk_RemoveAdsCounter = "RemoveAdsCounter";
inline constexpr std::string_view pk_Remove_Ads = "Remove_Ads";
inline constexpr std::string_view pk_RemoveAdss = "RemoveAdss";
inline constexpr std::string_view pk_ADSUNLOCK = "ADSUNLOCK";
inline constexpr std::string_view pk_OfferEconomyPackCounter = "OfferEconomyPackCounter";
inline constexpr std::string_view pk_RateDone = "RateDone";
inline constexpr std::string_view pk_PlayerConnect = "PlayerConnect";
inline constexpr std::string_view pk_PLAYERNAME = "PLAYERNAME";  // the game-service name, not the match name
// One bit for each achievement whose coin bonus a level has paid.
inline constexpr std::string_view pk_AchievementRewardsPaid = "AchievementRewardsPaid";

// Read by offers and coin rewards, never written by the game: absent, the features they guard stay off.
inline constexpr std::string_view pk_MegaBundle = "MegaBundle";
inline constexpr std::string_view pk_BestChoiceOffer = "pk_BestChoiceOffer";
inline constexpr std::string_view pk_economyPack = "economyPack";
inline constexpr std::string_view pk_PermanentDouble = "PermanentDouble";

// Rewarded-video progress counters: the names of their RewardedVideo purposes.
inline constexpr std::string_view pk_StoreCoinTrio = NameOf(RewardedVideo::StoreCoinTrio);
inline constexpr std::string_view pk_StoreGunTrio = NameOf(RewardedVideo::StoreGunTrio);
inline constexpr std::string_view pk_DailyRewardDuo = NameOf(RewardedVideo::DailyRewardDuo);
inline constexpr std::string_view pk_GunSelGunTrio = NameOf(RewardedVideo::GunSelGunTrio);

// Daily task engine.
inline constexpr std::string_view pk_theLastTimePrefsKey = "theLastTimePrefsKey";
inline constexpr std::string_view pk_theDebugTimePrefsKey = "theDebugTimePrefsKey";

// Daily-reward calendar.
inline constexpr std::string_view pk_LastRewardTimeMZK = "LastRewardTimeMZK";  // round-trip ISO 8601 text
inline constexpr std::string_view pk_LastRewardMZK = "LastRewardMZK";
inline constexpr std::string_view pk_DebugTimeMZK = "DebugTimeMZK";  // hours
inline constexpr std::string_view pk_MY_REWARD_KEY_MZK = "MY_REWARD_KEY_MZK";

// Every fixed key above, for whole-save tools (a debug dump, a reset check).
inline constexpr auto AllFixedKeys = std::to_array<std::string_view>({
    pk_GameScore,
    pk_modeClassicLevelsUnlocked,
    pk_modeRushLevelsUnlocked,
    pk_modeFloatLevelsUnlocked,
    pk_modeInfinteLevelsUnlocked,
    pk_modeRushUnlocked,
    pk_modeFloatUnlocked,
    pk_modeInfiniteUnlocked,
    pk_UnlockLevels,
    pk_bonusLevelPlayed,
    pk_bonusDay,
    pk_BottlesAvailable,
    pk_StoreSpecialBottles,
    pk_AutoScore,
    pk_GunNo,
    pk_GunBought,
    pk_AllGuns,
    pk_HMG_moved,
    pk_DoubleAmmoToday,
    pk_DoubleCoinsToday,
    pk_DoubleAmmoUntil,
    pk_DoubleCoinsUntil,
    pk_3xAmmoToday,
    pk_InfiniteTimeDay,
    pk_AutoShootCounter,
    pk_AutoShootTutorialShown,
    pk_WeaponChangeTutorialShown,
    pk_TutorialComplete,
    pk_MultiplayerMatch,
    pk_playerName,
    pk_PlayerAvatar,
    pk_PlayerAvatarSelect,
    pk_OpponentName,
    pk_OpponentAvatar,
    pk_BGMVolume,
    pk_SoundVolume,
    pk_Graphics,
    pk_BGMVolumeUnmuted,
    pk_SoundVolumeUnmuted,
    pk_AdShown,
    pk_CheckAd,
    pk_Initapp,
    pk_removeAds,
    pk_RemoveAdsCounter,
    pk_Remove_Ads,
    pk_RemoveAdss,
    pk_ADSUNLOCK,
    pk_OfferEconomyPackCounter,
    pk_RateDone,
    pk_PlayerConnect,
    pk_PLAYERNAME,
    pk_AchievementRewardsPaid,
    pk_MegaBundle,
    pk_BestChoiceOffer,
    pk_economyPack,
    pk_PermanentDouble,
    pk_StoreCoinTrio,
    pk_StoreGunTrio,
    pk_DailyRewardDuo,
    pk_GunSelGunTrio,
    pk_theLastTimePrefsKey,
    pk_theDebugTimePrefsKey,
    pk_LastRewardTimeMZK,
    pk_LastRewardMZK,
    pk_DebugTimeMZK,
    pk_MY_REWARD_KEY_MZK,
});

namespace detail {
constexpr bool AllDistinct(const auto& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (keys[i] == keys[j]) {
                return false;
            }
        }
    }
    return true;
}
}  // namespace detail
static_assert(detail::AllDistinct(AllFixedKeys), "two preference keys share a text");

// Initial values the game writes when a key is absent, and values with a fixed meaning.
inline constexpr float BGMVolumeInitial = 1.0f;  // written on the session root's first frame
inline constexpr float SoundVolumeInitial = 1.0f;
inline constexpr int FlagSet = 1;                   // flags count as set only when they hold exactly 1
inline constexpr int MultiplayerMatchUnderway = 5;  // "MultiplayerMatch" while a match is being played
inline constexpr int BonusDayCount = 7;             // "bonusDay" runs 0..6 and wraps
inline constexpr std::string_view DefaultPowerUpHeadKey = "powerUpHeadKey";

// Rewarded videos still needed to unlock a gun from the gun-selection panel, written by the main menu for the
// guns that have no counter yet. Every other gun's counter reads 0 and is given after one video.
struct GunVideoCounterInitial {
    GunNames gun;
    int videos;
};
inline constexpr auto GunVideoCountersInitial = std::to_array<GunVideoCounterInitial>({
    {GunNames::ScarL, 2},
    {GunNames::Shotgun, 1},
    {GunNames::Sniper, 3},
    {GunNames::PDR, 4},
});

// The three upgrade tracks of a gun; each has its own level key.
enum class UpgradeTrack : int32_t {
    Damage = 0,
    Range = 1,
    Magazine = 2,
};

// Ownership of gun n: the key spelled as the decimal number n (holding n when owned).
std::string GunOwnershipKey(int gunNumber);
inline std::string GunOwnershipKey(GunNames gun) { return GunOwnershipKey(static_cast<int>(gun)); }

// "GunNo_" + n + "_DamageLevel" / "_RangeLevel" / "_MagazineLevel".
std::string GunUpgradeLevelKey(int gunNumber, UpgradeTrack track);
inline std::string GunUpgradeLevelKey(GunNames gun, UpgradeTrack track) {
    return GunUpgradeLevelKey(static_cast<int>(gun), track);
}
inline std::string GunDamageLevelKey(int gunNumber) { return GunUpgradeLevelKey(gunNumber, UpgradeTrack::Damage); }
inline std::string GunRangeLevelKey(int gunNumber) { return GunUpgradeLevelKey(gunNumber, UpgradeTrack::Range); }
inline std::string GunMagazineLevelKey(int gunNumber) { return GunUpgradeLevelKey(gunNumber, UpgradeTrack::Magazine); }

// "Gun" + n: rewarded videos still needed to unlock gun n.
std::string GunVideoCounterKey(int gunNumber);
inline std::string GunVideoCounterKey(GunNames gun) { return GunVideoCounterKey(static_cast<int>(gun)); }

// The key named after a gun ("Blaster", ...) that the main menu writes when it unlocks the gun.
std::string GunNameKey(GunNames gun);

// The progress counter of a multi-video purpose: the purpose's name.
std::string RewardedVideoCounterKey(RewardedVideo purpose);

// The daily task's progress ("DTHPKey_"), preserved rewards ("DTPPKey_") and DailyTaskLifeCycle ("DTSPKey_"),
// each followed by the task's name.
std::string DailyTaskHeadPrefsKey(DailyTaskType task);
std::string DailyTaskPreservedPrefsKey(DailyTaskType task);
std::string DailyTaskLifeCycleKey(DailyTaskType task);

// A power-up's last-online time ("lastTime"), test offset ("debug") and PowerUpState name ("state"), each
// followed by the power-up's head key.
std::string PowerUpLastTimePrefsKey(std::string_view headKey = DefaultPowerUpHeadKey);
std::string PowerUpDebugTimePrefsKey(std::string_view headKey = DefaultPowerUpHeadKey);
std::string PowerUpStatePrefsKey(std::string_view headKey = DefaultPowerUpHeadKey);

}  // namespace game::PreferenceKeys
