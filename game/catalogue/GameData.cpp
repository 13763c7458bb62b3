/*
 * Builds the whole GameData from the data folder and answers simple questions about it. Load walks
 * two tables that pair a file name with its reader, and ReadDataFile parses the file and calls
 * that reader if the root is an object. The separate level files come next and the level rules
 * last, once everything they may look at is in place. Load returns a new object and leaves the one
 * behind Current() alone, so its caller has to store the result there.
 */
#include "game/catalogue/GameData.h"

#include "engine/core/ProcessStatics.h"
#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/LevelFile.h"
#include "game/catalogue/LevelRules.h"

namespace game {
namespace {

using Reader = void (*)(const engine::JsonValue&, engine::DataProblems&, GameData&);

struct DataFile {
    const char* name;
    Reader read;
};

// A new data file needs a row here and a loader with the Reader signature.
constexpr DataFile kFiles[] = {
    {"modes.json", &LoadModes},     {"levels.json", &LoadLevels},      {"guns.json", &LoadGuns},
    {"bottles.json", &LoadBottles}, {"texts.json", &LoadTexts},        {"rewards.json", &LoadRewards},
    {"effects.json", &LoadEffects}, {"timed.json", &LoadTimedRewards}, {"maps.json", &LoadMaps},
};

// The services' settings share one file; each reader takes its own section and leaves the others alone.
constexpr DataFile kServiceReaders[] = {
    {"services.json", &LoadConsentShare},
    {"services.json", &LoadInHouseAds},
    {"services.json", &LoadGameService},
    {"services.json", &LoadSettingsLinks},
};

// The readers count on an object as root, so any other kind stops here with a problem and that
// reader's part of GameData keeps its defaults.
void ReadDataFile(const std::filesystem::path& dataDir, const DataFile& file, engine::DataProblems& problems,
                  GameData& data) {
    const engine::JsonValue root = engine::JsonValue::Load(dataDir / file.name, file.name, problems);
    if (root.IsMissing()) {
        return;
    }
    if (!root.IsObject()) {
        problems.Add(std::string(file.name) + ": expected an object, found " + root.KindName());
        return;
    }
    file.read(root, problems, data);
}

engine::ProcessStatic<GameData, engine::StaticScope::Program> current{};

}  // namespace

GameData GameData::Load(const std::filesystem::path& dataDir, engine::DataProblems& problems) {
    GameData data;
    for (const DataFile& file : kFiles) {
        ReadDataFile(dataDir, file, problems, data);
    }
    for (const DataFile& file : kServiceReaders) {
        ReadDataFile(dataDir, file, problems, data);
    }
    LoadLevelFiles(dataDir / "levels", data.catalogue, problems);
    CheckLevelRules(data, problems);
    return data;
}

GameData& GameData::Current() { return current.Get(); }

// Searches by name because a gun left out by LoadGuns shifts the ones after it. Gives null for
// such a gun; the pointer goes into gunSpecs and is good only until that vector changes.
const GunSpecs* GameData::FindGun(GunNames name) const {
    for (const GunSpecs& gun : gunSpecs) {
        if (gun.Name == name) {
            return &gun;
        }
    }
    return nullptr;
}

std::string GameData::Summary() const {
    std::size_t modes = 0;
    for (const ModeData& mode : catalogue.modeData) {
        // A mode without a name is not counted, so modeData may be longer than the number shown.
        modes += mode.modeName.empty() ? 0 : 1;
    }
    const std::size_t levels = catalogue.modeDictionaries.size() + catalogue.bonusDictionaries.size() +
                               catalogue.multiPlayerDictionaries.size() + catalogue.FloatingDictionaries.size() +
                               catalogue.infiniteDictionaries.size();
    return std::to_string(modes) + " modes, " + std::to_string(levels) + " levels, " + std::to_string(gunSpecs.size()) +
           " guns, " + std::to_string(bottleModels.size()) + " bottles, " + std::to_string(texts.loadingTips.size()) +
           " tips";
}

}  // namespace game
