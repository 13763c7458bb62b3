// Any bytes as one of the data files: the loader must report what it cannot
// use and carry on. The first line names the file, as the seeds made from
// data/ do: "guns.json", or "levels/<name>.json" for a level file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/LevelFile.h"

namespace {

using Reader = void (*)(const engine::JsonValue&, engine::DataProblems&, game::GameData&);

struct DataFile {
    std::string_view name;
    Reader read;
};

constexpr DataFile kFiles[] = {
    {"modes.json", &game::LoadModes},     {"levels.json", &game::LoadLevels}, {"guns.json", &game::LoadGuns},
    {"bottles.json", &game::LoadBottles}, {"texts.json", &game::LoadTexts},   {"rewards.json", &game::LoadRewards},
    {"effects.json", &game::LoadEffects}, {"maps.json", &game::LoadMaps},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos) {
        return 0;
    }
    const std::string_view name = input.substr(0, newline);
    engine::DataProblems problems;
    const engine::JsonValue root = engine::JsonValue::Parse(input.substr(newline + 1), name, problems);
    if (name.starts_with("levels/")) {
        game::ParseLevelFile(root, problems, std::string(name));
        return 0;
    }
    game::GameData data;
    for (const DataFile& file : kFiles) {
        if (file.name == name && root.IsObject()) {
            file.read(root, problems, data);
        }
    }
    return 0;
}
