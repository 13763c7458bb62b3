/*
 * Reads the bottle list into GameData::bottleModels, checking each entry for its shape, glass
 * colour, place in the list and a name not used before. An entry with a problem is reported and
 * left out while the rest are still read, and accepted models are appended in list order.
 */
#include <set>
#include <string>

#include "engine/data/DataProblems.h"
#include "game/catalogue/DataColor.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

// The store sells this many special bottles, always the last models of the list.
constexpr std::size_t kSpecialBottles = 4;
constexpr std::size_t kMinBottles = 8;

}  // namespace

void LoadBottles(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data) {
    engine::DataEntry file(root, "bottles.json", problems);
    const engine::JsonValue list = file.List("bottles");
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        engine::DataEntry entry(list.At(i), "bottles.json: entry " + std::to_string(i + 1), problems);
        BottleModel bottle;
        bottle.name = entry.Text("name");
        const std::optional<BottleShape> shape = ReadEnum<BottleShape>(entry, "shape");
        const std::string glass = entry.Text("glass");
        const bool special = entry.Bool("special");
        const std::optional<engine::Color> color = ParseHexColor(glass);
        // The colour complaint is only for a glass that is text; a missing one or another kind of
        // value is not reported here.
        if (!color && entry.Value().Field("glass").IsString()) {
            entry.Report("glass", "expected a colour as #rrggbb or #rrggbbaa, found \"" + glass + "\"");
        }
        // With 10 entries, indices 6 to 9 are store slots. Adding to i rather than subtracting
        // from the size keeps the unsigned sum from wrapping on a list shorter than 4.
        const bool inStoreSlot = i + kSpecialBottles >= list.Size();
        if (entry.Ok() && special != inStoreSlot) {
            entry.Report("special", inStoreSlot ? "the last 4 bottles are the store's special ones"
                                                : "special bottles come last, after every ordinary one");
        }
        // The name is taken only by an entry that is fine so far, so a rejected one does not make
        // a later bottle of that name a duplicate.
        if (entry.Ok() && !names.insert(bottle.name).second) {
            entry.Report("name", "duplicate bottle \"" + bottle.name + "\"");
        }
        if (entry.Ok() && shape && color) {
            bottle.shape = *shape;
            bottle.glass = *color;
            data.bottleModels.push_back(std::move(bottle));
        }
    }
    // Counts the entries listed, not those accepted.
    if (list.IsArray() && list.Size() < kMinBottles) {
        problems.Add("bottles.json: expected at least " + std::to_string(kMinBottles) + " bottles, found " +
                     std::to_string(list.Size()));
    }
}

}  // namespace game
