/*
 * Maps each gun to its recipe and serves the result in two ways: as cached facts for aiming and
 * holding, and as a newly built scene model. Both go through Assemble, so the reported muzzle,
 * scope and hold come from the same recipe as the visible parts. The grip and trigger helpers that
 * recipes share also live here.
 */
#include "game/art/GunModels.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "game/art/GunKit.h"
#include "game/art/GunRecipes.h"

namespace game {
namespace {

// A value outside the enum matches no case and returns an empty kit with the default hold and no
// scope.
GunKit Assemble(GunNames gun) {
    GunKit kit;
    switch (gun) {
        case GunNames::Pistol:
            BuildPistol(kit);
            break;
        case GunNames::Revolver:
            BuildRevolver(kit);
            break;
        case GunNames::Blaster:
            BuildBlaster(kit);
            break;
        case GunNames::Carbine:
            BuildCarbine(kit);
            break;
        case GunNames::CQ16:
            BuildCQ16(kit);
            break;
        case GunNames::ScarL:
            BuildScarL(kit);
            break;
        case GunNames::Shotgun:
            BuildShotgun(kit);
            break;
        case GunNames::Sniper:
            BuildSniper(kit);
            break;
        case GunNames::HMG:
            BuildHMG(kit);
            break;
        case GunNames::PDR:
            BuildPDR(kit);
            break;
    }
    return kit;
}

}  // namespace

// Only the upper points follow `top`; the foot stays near y = -0.075. Raising `top` thus lengthens
// the grip: 0.03 gives about 0.105 from top to foot.
void AddGrip(GunKit& kit, GunFinish finish, float top, float width) {
    kit.Profile(finish, {{-0.035f, top}, {0.015f, top}, {0.02f, -0.07f}, {-0.03f, -0.075f}, {-0.045f, top - 0.02f}},
                width);
}

// All three pieces hang from `top` and keep their size. With 0.03, the guard's front post runs
// from y = 0.03 down to -0.01, where it meets the bottom bar. The trigger itself is Steel whatever
// finish the guard has.
void AddTrigger(GunKit& kit, GunFinish finish, float top) {
    kit.Box(finish, {0.006f, 0.006f, 0.055f}, {0.0f, top - 0.04f, 0.048f});
    kit.Box(finish, {0.006f, 0.04f, 0.006f}, {0.0f, top - 0.02f, 0.073f});
    kit.Box(GunFinish::Steel, {0.005f, 0.022f, 0.006f}, {0.0f, top - 0.018f, 0.045f}, {-15.0f, 0.0f, 0.0f});
}

GunModelInfo GunModel(GunNames gun) {
    // Asked for on every shot, so the recipes run once; the answers never change.
    static const std::array<GunModelInfo, Count<GunNames>> infos = [] {
        std::array<GunModelInfo, Count<GunNames>> all;
        for (int i = 0; i < Count<GunNames>; ++i) {
            // Slot i holds the gun with value FirstValue + i, which relies on the enum having no
            // gaps.
            const GunKit kit = Assemble(static_cast<GunNames>(FirstValue<GunNames> + i));
            all[static_cast<std::size_t>(i)] = {kit.Muzzle(), kit.HasScope(), kit.Hold()};
        }
        return all;
    }();
    // A value out of range gets the first or last gun's answers instead of reading outside the
    // array.
    const int index = std::clamp(ToUnderlying(gun), FirstValue<GunNames>, LastValue<GunNames>) - FirstValue<GunNames>;
    return infos[static_cast<std::size_t>(index)];
}

engine::GameObject* BuildGunModel(GunNames gun, engine::GameObject* parent, int layer) {
    return Assemble(gun).Build("Gun " + ToString(gun), parent, layer);
}

}  // namespace game
