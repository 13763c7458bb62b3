#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

namespace game {

// What a rewarded video is shown for. The names of the multi-video purposes (StoreCoinTrio, StoreGunTrio,
// DailyRewardDuo, GunSelGunTrio) double as the preference keys that count the videos watched towards them.
enum class RewardedVideo : int32_t {
    none = 0,
    DoubleReward = 1,
    SkipLevel = 2,
    ExtraAmmo = 3,
    ExtraSpin = 4,
    ExtraTimeOnHostage = 5,
    MainMenuSolo = 6,
    StoreCoinTrio = 7,
    StoreGunTrio = 8,
    DailyRewardDuo = 9,
    ExtraTime = 10,
    AutoShootPowerUp = 11,
    GunSelGunTrio = 12,
    ReplayBonusLvl = 13,
};

// Why a level was lost.
enum class FailureType : int32_t {
    TargetNotAchieved = 0,
    TimesUp = 1,
    OutOfAmmo = 2,
    AutoShoot = 3,
    HostageKilled = 4,
};

// The prizes of the wheel of fortune.
enum class FreeSpinRewardType : int32_t {
    coins50 = 0,
    coins100 = 1,
    coins150 = 2,
    coins180 = 3,
    scarL = 4,  // the ScarL gun
    none = 5,
    extraSpin = 6,
    ammo2xSession = 7,  // double bullets for the rest of the day
};

template <>
struct EnumTable<RewardedVideo> {
    using E = RewardedVideo;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::none, "none"},
        {E::DoubleReward, "DoubleReward"},
        {E::SkipLevel, "SkipLevel"},
        {E::ExtraAmmo, "ExtraAmmo"},
        {E::ExtraSpin, "ExtraSpin"},
        {E::ExtraTimeOnHostage, "ExtraTimeOnHostage"},
        {E::MainMenuSolo, "MainMenuSolo"},
        {E::StoreCoinTrio, "StoreCoinTrio"},
        {E::StoreGunTrio, "StoreGunTrio"},
        {E::DailyRewardDuo, "DailyRewardDuo"},
        {E::ExtraTime, "ExtraTime"},
        {E::AutoShootPowerUp, "AutoShootPowerUp"},
        {E::GunSelGunTrio, "GunSelGunTrio"},
        {E::ReplayBonusLvl, "ReplayBonusLvl"},
    });
};

template <>
struct EnumTable<FailureType> {
    using E = FailureType;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::TargetNotAchieved, "TargetNotAchieved"},
        {E::TimesUp, "TimesUp"},
        {E::OutOfAmmo, "OutOfAmmo"},
        {E::AutoShoot, "AutoShoot"},
        {E::HostageKilled, "HostageKilled"},
    });
};

template <>
struct EnumTable<FreeSpinRewardType> {
    using E = FreeSpinRewardType;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::coins50, "coins50"},
        {E::coins100, "coins100"},
        {E::coins150, "coins150"},
        {E::coins180, "coins180"},
        {E::scarL, "scarL"},
        {E::none, "none"},
        {E::extraSpin, "extraSpin"},
        {E::ammo2xSession, "ammo2xSession"},
    });
};

}  // namespace game
