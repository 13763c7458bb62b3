#include "game/art/IconPainter.h"

#include <future>
#include <utility>

#include "engine/platform/ThreadPriority.h"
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

// Quarters of the disc, each the matching corner of a rounded card: x and y of the quarter within the cell.
struct Corner {
    const char* name;
    int column;
    int row;
};
constexpr Corner kCorners[] = {{"corner_tl", 0, 0}, {"corner_tr", 1, 0}, {"corner_bl", 0, 1}, {"corner_br", 1, 1}};

std::vector<IconRecipe> AllRecipes() {
    std::vector<IconRecipe> all = IconSymbolRecipes();
    for (const auto* extra : {&IconGunRecipes(), &IconBadgeRecipes(), &IconAvatarRecipes()}) {
        all.insert(all.end(), extra->begin(), extra->end());
    }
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
    const engine::Sprite::Region disc = sheet->Find("disc")->Area();
    const int half = cellSize / 2;
    for (const Corner& corner : kCorners) {
        sheet->Add(corner.name, {disc.x + corner.column * half, disc.y + corner.row * half, half, half});
    }
    return sheet;
}

void IconPainter::RegisterIconSheet() {
    // Painted on a thread of its own while the window opens: the splash shows no icon.
    static const std::shared_future<std::shared_ptr<const engine::SpriteSheet>> painting =
        std::async(std::launch::async, [] {
            engine::LowerThisThreadsPriority();
            return std::shared_ptr<const engine::SpriteSheet>(Paint());
        }).share();
    engine::SpriteRegistry::Register(painting);
}

}  // namespace game
