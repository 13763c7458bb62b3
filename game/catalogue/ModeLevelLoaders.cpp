/*
 * Fills the catalogue's modes from modes.json and its five level lists from levels.json. Both
 * loaders read an entry, report what is wrong with it and go on to the next. Position carries
 * meaning in the results: a mode sits at the index of its enum value, and a level's number is its
 * place in its list, so bad entries leave a default in their place and do not close the gap.
 */
#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "engine/data/DataProblems.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

constexpr int kMaxPrice = 10'000'000;
constexpr int kMaxBottlesRange = 100;

// Pairs a key of levels.json with the catalogue member it fills, so one loop in LoadLevels serves
// all the lists.
struct LevelList {
    const char* key;
    std::vector<ModeDictionary> PrefabManagerSO::*levels;
};

constexpr LevelList kLevelLists[] = {
    {"classic", &PrefabManagerSO::modeDictionaries},      {"bonus", &PrefabManagerSO::bonusDictionaries},
    {"match", &PrefabManagerSO::multiPlayerDictionaries}, {"floating", &PrefabManagerSO::FloatingDictionaries},
    {"infinite", &PrefabManagerSO::infiniteDictionaries},
};

// A template names a file inside levels/; a path of any kind could reach outside the data folder.
bool IsPlainName(const std::string& name) {
    // An empty name passes, as there is no character to fail, so LoadLevels tests for that first.
    // The cast is needed because isalnum is undefined for negative char values.
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; });
}

}  // namespace

void LoadModes(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data) {
    engine::DataEntry file(root, "modes.json", problems);
    const engine::JsonValue list = file.List("modes");
    std::vector<ModeData>& modes = data.catalogue.modeData;
    // One slot for each mode exists before any entry is read, so entries may come in any order and
    // a mode without one still has a default.
    modes.assign(Count<GameMode>, ModeData{});
    // A default slot looks much like a read one, so this records which modes were really given,
    // for both the duplicate and the missing check.
    std::vector<bool> seen(Count<GameMode>, false);
    for (std::size_t i = 0; i < list.Size(); ++i) {
        engine::DataEntry entry(list.At(i), "modes.json: entry " + std::to_string(i + 1), problems);
        const std::optional<GameMode> mode = ReadEnum<GameMode>(entry, "mode");
        ModeData read;
        read.modeName = entry.Text("modeName");
        read.modeBuyAlternateMsg = entry.Text("modeBuyAlternateMsg");
        read.modeBuyPrice = entry.Int("modeBuyPrice", 0, kMaxPrice);
        if (mode && seen[static_cast<std::size_t>(*mode)]) {
            entry.Report("mode", "duplicate mode " + ToString(*mode));
        }
        // Marked only when kept, so a bad entry does not turn a later good one for the same mode
        // into a duplicate.
        if (entry.Ok() && mode) {
            seen[static_cast<std::size_t>(*mode)] = true;
            modes[static_cast<std::size_t>(*mode)] = std::move(read);
        }
    }
    if (list.IsArray()) {
        for (int mode = 0; mode < Count<GameMode>; ++mode) {
            if (!seen[static_cast<std::size_t>(mode)]) {
                problems.Add("modes.json: no entry for mode " + ToString(static_cast<GameMode>(mode)));
            }
        }
    }
}

void LoadLevels(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data) {
    engine::DataEntry file(root, "levels.json", problems);
    // Shared by all the lists: a template used in "classic" is a duplicate in "bonus" too, and the
    // entry read first keeps it.
    std::set<std::string, std::less<>> templates;
    for (const LevelList& listInfo : kLevelLists) {
        const engine::JsonValue list = file.List(listInfo.key);
        if (list.IsArray() && list.Size() == 0) {
            file.Report(listInfo.key, "lists no level, so the mode cannot be played");
        }
        // Entries are appended, so the list has to be empty beforehand for place n - 1 to be level
        // n.
        std::vector<ModeDictionary>& levels = data.catalogue.*listInfo.levels;
        for (std::size_t i = 0; i < list.Size(); ++i) {
            engine::DataEntry entry(
                list.At(i), "levels.json: " + std::string(listInfo.key) + " entry " + std::to_string(i + 1), problems);
            ModeDictionary level;
            level.modeLevelName = entry.Text("template");
            const std::optional<GameMap> map = ReadEnum(entry, "mapIndex", GameMap::SY, GameMap::TB);
            level.bottlesRange = entry.Int("bottlesRange", 0, kMaxBottlesRange);
            // Each check runs only while the entry is still good, so a template gets one message
            // and not several for the same cause.
            if (entry.Ok() && level.modeLevelName.empty()) {
                entry.Report("template", "must not be empty");
            } else if (entry.Ok() && !IsPlainName(level.modeLevelName)) {
                entry.Report("template", "expected the name of a file in levels/ (letters, digits, _ and -), found \"" +
                                             level.modeLevelName + "\"");
            }
            // insert both looks the name up and claims it, and comes last so that a refused entry
            // does not claim one.
            if (entry.Ok() && !templates.insert(level.modeLevelName).second) {
                entry.Report("template", "duplicate level template \"" + level.modeLevelName + "\"");
            }
            // Level numbers are positions in the list, so a bad level keeps its place, with no template: it
            // cannot be started, and the levels after it keep their numbers and their saved progress.
            if (entry.Ok() && map) {
                level.mapIndex = *map;
                levels.push_back(std::move(level));
            } else {
                levels.push_back(ModeDictionary{});
            }
        }
    }
}

}  // namespace game
