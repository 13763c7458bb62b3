#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

namespace game {

// The mode of the current session. The single letters are what the log prints when a mode is chosen.
enum class GameMode : int32_t {
    C = 0,  // classic
    R = 1,  // rush: the classic levels against a countdown
    B = 2,  // the bonus level of the day
    M = 3,  // match against the AI rival
    F = 4,  // floating
    I = 5,  // infinite waves against a countdown
};

// Which scene a level is played in. The two non-level scenes are negative so that every map's build index is its
// value plus 2.
enum class GameMap : int32_t {
    Splash = -2,
    MainMenu = -1,
    SY = 0,
    SR = 1,  // the shooting range
    TC = 2,
    TB = 3,
};

template <>
struct EnumTable<GameMode> {
    using E = GameMode;
    static constexpr auto entries =
        std::to_array<EnumEntry<E>>({{E::C, "C"}, {E::R, "R"}, {E::B, "B"}, {E::M, "M"}, {E::F, "F"}, {E::I, "I"}});
};

template <>
struct EnumTable<GameMap> {
    using E = GameMap;
    static constexpr auto entries = std::to_array<EnumEntry<E>>(
        {{E::Splash, "Splash"}, {E::MainMenu, "MainMenu"}, {E::SY, "SY"}, {E::SR, "SR"}, {E::TC, "TC"}, {E::TB, "TB"}});
};

// The scene build index of a map: splash 0, main menu 1, SY..TB 2..5.
// Beside the map itself, so scene code needs no catalogue to find a scene;
// the catalogue offers it too, as PrefabManagerSO::GetBuildIndex.
constexpr int GetBuildIndex(GameMap map) { return static_cast<int>(map) + 2; }

}  // namespace game
