/*
 * Declares the loaders that fill GameData from parsed JSON, all with one signature so that they
 * fit a table of function pointers. ReadEnum gives them a shared way to turn a written name into
 * an enumeration value. It does so through DataEntry::Choice, which works on positions in a list
 * of names.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/data/DataEntry.h"
#include "engine/data/JsonValue.h"
#include "game/core/EnumNames.h"

namespace engine {
class DataProblems;
}

namespace game {

struct GameData;

// Readers of the single data files, each filling its part of GameData.
void LoadModes(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data);
void LoadLevels(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data);
void LoadGuns(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data);
void LoadBottles(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data);
void LoadTexts(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data);
void LoadRewards(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data);
void LoadEffects(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data);
void LoadTimedRewards(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data);
void LoadMaps(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data);
// This loader and the three below it are all given the root of services.json, not a section of it.
void LoadConsentShare(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data);
void LoadInHouseAds(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data);
void LoadGameService(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data);
void LoadSettingsLinks(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data);

// The value named by the field, limited to first..last; nothing (and a problem listing the names) otherwise.
template <NamedEnum E>
std::optional<E> ReadEnum(engine::DataEntry& entry, std::string_view field, E first, E last) {
    // The names are gathered in value order with no gaps, so a position in this list is the
    // distance from `first`.
    std::vector<std::string_view> names;
    for (int32_t value = ToUnderlying(first); value <= ToUnderlying(last); ++value) {
        names.push_back(NameOf(static_cast<E>(value)));
    }
    const int index = entry.Choice(field, names);
    if (index < 0) {
        return std::nullopt;
    }
    // Choice counts from 0, so `first` is added back: with first 2 and last 4, the second name has
    // index 1 and gives value 3.
    return static_cast<E>(ToUnderlying(first) + index);
}

template <NamedEnum E>
std::optional<E> ReadEnum(engine::DataEntry& entry, std::string_view field) {
    return ReadEnum(entry, field, static_cast<E>(FirstValue<E>), static_cast<E>(LastValue<E>));
}

}  // namespace game
