#pragma once

#include <vector>

#include "game/art/IconCell.h"

namespace game {

// How one icon of the sheet is painted, under the name text and images use.
struct IconRecipe {
    const char* name;
    void (*paint)(IconCell& cell);
};

// The game's symbols (coin, star, lock, …), its ten gun silhouettes and the three result medals, in sheet order.
const std::vector<IconRecipe>& IconSymbolRecipes();
const std::vector<IconRecipe>& IconGunRecipes();
const std::vector<IconRecipe>& IconBadgeRecipes();
// The match avatars avatar_1 … avatar_8: faces, animals and badges.
const std::vector<IconRecipe>& IconAvatarRecipes();

}  // namespace game
