#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

namespace game {

// The guns in store order. The value indexes the gun data and the guns the player carries, and its
// decimal number is the gun's ownership key; the name is shown to the player in front of the model name.
enum class GunNames : int32_t {
    Pistol = 0,
    Revolver = 1,
    Blaster = 2,
    Carbine = 3,
    CQ16 = 4,
    ScarL = 5,
    Shotgun = 6,
    Sniper = 7,
    HMG = 8,
    PDR = 9,
};

// The store tab a gun is listed under.
enum class GunCategory : int32_t {
    Handgun = 0,
    Shotgun = 1,
    AssaultRifle = 2,
    SMG = 3,
    HMG = 4,
    Sniper = 5,
};

// The level of one upgrade track (damage, range or magazine) of a gun; stored as its number.
enum class UpdateLevel : int32_t {
    zero = 0,
    one = 1,
    two = 2,
    three = 3,
    four = 4,  // the top level
};

template <>
struct EnumTable<GunNames> {
    using E = GunNames;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::Pistol, "Pistol"},
        {E::Revolver, "Revolver"},
        {E::Blaster, "Blaster"},
        {E::Carbine, "Carbine"},
        {E::CQ16, "CQ16"},
        {E::ScarL, "ScarL"},
        {E::Shotgun, "Shotgun"},
        {E::Sniper, "Sniper"},
        {E::HMG, "HMG"},
        {E::PDR, "PDR"},
    });
};

template <>
struct EnumTable<GunCategory> {
    using E = GunCategory;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::Handgun, "Handgun"},
        {E::Shotgun, "Shotgun"},
        {E::AssaultRifle, "AssaultRifle"},
        {E::SMG, "SMG"},
        {E::HMG, "HMG"},
        {E::Sniper, "Sniper"},
    });
};

template <>
struct EnumTable<UpdateLevel> {
    using E = UpdateLevel;
    static constexpr auto entries = std::to_array<EnumEntry<E>>(
        {{E::zero, "zero"}, {E::one, "one"}, {E::two, "two"}, {E::three, "three"}, {E::four, "four"}});
};

}  // namespace game
