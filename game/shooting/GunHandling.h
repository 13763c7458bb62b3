#pragma once

#include "game/catalogue/GunSpecs.h"
#include "game/core/GunNames.h"

namespace engine {
class GameObject;
}

namespace game {

// The gun's handling from its data; the default handling for a gun whose entry was left out as bad.
GunHandling HandlingOf(GunNames gun);
// A spent casing of the gun's calibre, flying free and tidying itself away.
engine::GameObject* BuildShellCasing(GunNames gun);

}  // namespace game
