#pragma once

#include <string>

namespace game {

// The faces a player and a rival wear in a match, stored as an index from 0.
int AvatarCount();
// The sprite of a stored avatar index; an index a damaged or stale save holds outside the range is clamped into it.
std::string AvatarSprite(int index);
int ClampAvatar(int index);

}  // namespace game
