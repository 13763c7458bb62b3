#pragma once

#include "game/art/GunKit.h"

namespace game {

// Parts most guns share, sized for a hand: a raked grip whose top sits at `top`
// with the hand's centre at the origin, and a trigger in its guard just ahead.
void AddGrip(GunKit& kit, GunFinish finish, float top, float width = 0.03f);
void AddTrigger(GunKit& kit, GunFinish finish, float top);

// One recipe per gun, grouped by family in GunHandguns, GunRifles and GunHeavy.
void BuildPistol(GunKit& kit);
void BuildRevolver(GunKit& kit);
void BuildBlaster(GunKit& kit);
void BuildCarbine(GunKit& kit);
void BuildCQ16(GunKit& kit);
void BuildScarL(GunKit& kit);
void BuildPDR(GunKit& kit);
void BuildShotgun(GunKit& kit);
void BuildSniper(GunKit& kit);
void BuildHMG(GunKit& kit);

}  // namespace game
