#pragma once

#include "engine/anim/AnimatorController.h"
#include "game/catalogue/GunSpecs.h"
#include "game/core/GunNames.h"

namespace game {

// How the gun in hand moves, played by its animator: a kick back and up on "fire", a lowered and tilted
// magazine change lasting the whole reload on "reload", and on "scope" (with the flag "Scoped") a rise to the
// line of sight that holds until the scope comes off. Poses are offsets from where the gun is held.
engine::AnimatorController GunMotion(GunNames gun, const GunHandling& handling);

}  // namespace game
