#pragma once

#include <memory>

#include "engine/ui/SpriteSheet.h"

namespace game {

// Paints every icon of the game into one sprite sheet: the symbols (coin,
// star, star_empty, infinity, time, lock, heart, gift, video, ammo,
// crosshair, tick, cross, arrow, settings, home, pause, disc, hostage, retry, scope_lens, and the
// guns' aim pictures aim_ring, aim_cross, aim_wide and aim_fine), the
// ten gun silhouettes (gun_Pistol … gun_PDR, spelled as the gun names) and
// the medals badge_1 … badge_3 (bronze, silver, gold), the match avatars avatar_1 … avatar_8, then the aliases
// clock, play, bullet and gear and the disc's quarters corner_tl, corner_tr,
// corner_bl and corner_br. Text shows them inline as <sprite name=coin>;
// images take them with SetSpriteName.
class IconPainter {
public:
    static constexpr int kCellSize = 128;

    static std::shared_ptr<engine::SpriteSheet> Paint(int cellSize = kCellSize);
    // Paints the sheet once per process, in the background, and registers it with the engine.
    static void RegisterIconSheet();
};

}  // namespace game
