/*
 * An avatar index is a position in the icon recipe list, so reordering that list changes which
 * face a saved index shows.
 */
#include "game/art/AvatarSprites.h"

#include <algorithm>

#include "game/art/IconRecipe.h"

namespace game {

int AvatarCount() { return static_cast<int>(IconAvatarRecipes().size()); }

int ClampAvatar(int index) { return std::clamp(index, 0, AvatarCount() - 1); }

std::string AvatarSprite(int index) { return IconAvatarRecipes()[static_cast<std::size_t>(ClampAvatar(index))].name; }

}  // namespace game
