#include "game/art/IconPainter.h"

#include <utility>

#include "engine/ui/SpriteRegistry.h"
#include "game/art/IconRecipe.h"

namespace game {
namespace {

constexpr int kColumns = 8;

// Other names the menus reach for, pointing at the same cells.
// The level's timer text names its icons by these longer names.
constexpr std::pair<const char*, const char*> kAliases[] = {{"clock", "time"},
                                                            {"play", "video"},
                                                            {"bullet", "ammo"},
                                                            {"gear", "settings"},
                                                            {"_UI_Infinity", "infinity"},
                                                            {"_UI_modeTopIconsTime", "time"}};

std::vector<IconRecipe> AllRecipes() {
    std::vector<IconRecipe> all = IconSymbolRecipes();
    const auto& guns = IconGunRecipes();
    all.insert(all.end(), guns.begin(), guns.end());
    return all;
}

}  // namespace

std::shared_ptr<engine::SpriteSheet> IconPainter::Paint(int cellSize) {
    const std::vector<IconRecipe> recipes = AllRecipes();
    const int rows = (static_cast<int>(recipes.size()) + kColumns - 1) / kColumns;
    auto texture = std::make_shared<engine::Bitmap>();
    texture->Resize(kColumns * cellSize, rows * cellSize);
    auto sheet = std::make_shared<engine::SpriteSheet>(texture);
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const int left = static_cast<int>(i) % kColumns * cellSize;
        const int top = static_cast<int>(i) / kColumns * cellSize;
        IconCell cell(*texture, left, top, cellSize);
        recipes[i].paint(cell);
        sheet->Add(recipes[i].name, {left, top, cellSize, cellSize});
    }
    for (const auto& [alias, target] : kAliases) {
        sheet->Add(alias, sheet->Find(target)->Area());
    }
    return sheet;
}

void IconPainter::RegisterIconSheet() {
    static const std::shared_ptr<engine::SpriteSheet> sheet = Paint();
    if (engine::SpriteRegistry::Find("coin") != sheet->Find("coin")) {
        engine::SpriteRegistry::Register(sheet);
    }
}

std::vector<std::string> IconPainter::Names() {
    std::vector<std::string> names;
    for (const IconRecipe& recipe : AllRecipes()) {
        names.emplace_back(recipe.name);
    }
    for (const auto& [alias, target] : kAliases) {
        names.emplace_back(alias);
    }
    return names;
}

}  // namespace game
