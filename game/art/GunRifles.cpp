#include "game/art/GunRecipes.h"

namespace game {
namespace {

using F = GunFinish;

constexpr float kBore = 0.065f;

// The receiver, curved magazine and barrel an AR-pattern rifle is made of; the
// barrel runs from the handguard out to `muzzleZ`.
void AddRifleCore(GunKit& kit, F body, float muzzleZ) {
    kit.Box(body, {0.05f, 0.07f, 0.26f}, {0.0f, 0.06f, 0.05f});
    kit.Box(F::Metal, {0.052f, 0.012f, 0.02f}, {0.0f, 0.075f, 0.12f});
    kit.Profile(F::Metal, {{0.06f, 0.03f}, {0.1f, 0.03f}, {0.115f, -0.12f}, {0.078f, -0.13f}}, 0.026f);
    kit.Tube(F::Metal, 0.009f, muzzleZ - 0.3f, {0.0f, kBore, (muzzleZ + 0.3f) * 0.5f}, 10);
    kit.Tube(F::Metal, 0.013f, 0.045f, {0.0f, kBore, muzzleZ - 0.022f}, 8);
    AddGrip(kit, F::Polymer, 0.03f);
    AddTrigger(kit, body, 0.03f);
}

}  // namespace

void BuildCarbine(GunKit& kit) {
    // Short-barrelled with a flat-top rail, round handguard and a telescoping stock on a buffer tube.
    AddRifleCore(kit, F::Metal, 0.58f);
    kit.Tube(F::Polymer, 0.026f, 0.2f, {0.0f, kBore, 0.28f}, 8);
    kit.Box(F::Metal, {0.022f, 0.012f, 0.25f}, {0.0f, 0.1f, 0.05f});
    kit.Profile(F::Metal, {{0.4f, 0.075f}, {0.43f, 0.075f}, {0.425f, 0.115f}, {0.41f, 0.115f}}, 0.012f);
    kit.Box(F::Metal, {0.02f, 0.02f, 0.03f}, {0.0f, 0.115f, -0.06f});
    kit.Tube(F::Metal, 0.015f, 0.18f, {0.0f, kBore, -0.16f}, 10);
    kit.Profile(F::Polymer, {{-0.19f, 0.095f}, {-0.3f, 0.09f}, {-0.3f, -0.01f}, {-0.2f, 0.03f}}, 0.044f);
    kit.SetMuzzle({0.0f, kBore, 0.58f});
}

void BuildCQ16(GunKit& kit) {
    // The classic service rifle: carry handle with its rear sight, triangle front sight, fixed wedge stock.
    AddRifleCore(kit, F::Metal, 0.7f);
    kit.Tube(F::Polymer, 0.029f, 0.28f, {0.0f, kBore, 0.32f}, 12);
    kit.Box(F::Metal, {0.02f, 0.016f, 0.16f}, {0.0f, 0.135f, 0.03f});
    kit.Box(F::Metal, {0.02f, 0.04f, 0.025f}, {0.0f, 0.11f, -0.04f});
    kit.Box(F::Metal, {0.02f, 0.04f, 0.025f}, {0.0f, 0.11f, 0.1f});
    kit.Box(F::Metal, {0.014f, 0.018f, 0.02f}, {0.0f, 0.15f, -0.035f});
    kit.Profile(F::Metal, {{0.47f, 0.075f}, {0.52f, 0.075f}, {0.505f, 0.14f}, {0.49f, 0.14f}}, 0.014f);
    kit.Profile(F::Polymer, {{-0.08f, 0.095f}, {-0.4f, 0.09f}, {-0.4f, -0.04f}, {-0.08f, 0.028f}}, 0.042f);
    kit.Box(F::Metal, {0.044f, 0.13f, 0.012f}, {0.0f, 0.025f, -0.405f});
    kit.SetMuzzle({0.0f, kBore, 0.7f});
}

void BuildScarL(GunKit& kit) {
    // A modern tan rifle: long monolithic upper with a full-length rail, slab sides, folding stock with a cheek riser.
    // Its tall stock is held a little lower, clear of the fire button.
    kit.SetHold({0.13f, -0.27f, 0.42f});
    kit.Box(F::Tan, {0.056f, 0.06f, 0.46f}, {0.0f, 0.078f, 0.13f});
    kit.Box(F::Tan, {0.05f, 0.05f, 0.17f}, {0.0f, 0.03f, 0.03f});
    kit.Box(F::Metal, {0.026f, 0.014f, 0.47f}, {0.0f, 0.115f, 0.13f});
    for (float z = -0.07f; z < 0.35f; z += 0.03f) {
        kit.Box(F::Metal, {0.028f, 0.006f, 0.012f}, {0.0f, 0.125f, z});
    }
    kit.Box(F::Metal, {0.02f, 0.012f, 0.025f}, {0.035f, 0.085f, 0.25f});
    kit.Profile(F::Polymer, {{0.06f, 0.01f}, {0.1f, 0.01f}, {0.108f, -0.12f}, {0.072f, -0.125f}}, 0.026f);
    kit.Tube(F::Metal, 0.011f, 0.2f, {0.0f, 0.08f, 0.46f}, 10);
    kit.Tube(F::Metal, 0.016f, 0.05f, {0.0f, 0.08f, 0.575f}, 8);
    kit.Box(F::Metal, {0.01f, 0.03f, 0.01f}, {0.0f, 0.137f, 0.34f});
    kit.Box(F::Metal, {0.02f, 0.025f, 0.012f}, {0.0f, 0.135f, -0.05f});
    kit.Profile(F::Tan,
                {{-0.1f, 0.1f}, {-0.33f, 0.1f}, {-0.34f, -0.02f}, {-0.3f, -0.02f}, {-0.28f, 0.04f}, {-0.1f, 0.05f}},
                0.046f);
    kit.Box(F::Polymer, {0.03f, 0.02f, 0.12f}, {0.0f, 0.115f, -0.24f});
    kit.Box(F::Polymer, {0.05f, 0.13f, 0.015f}, {0.0f, 0.04f, -0.345f});
    AddGrip(kit, F::Polymer, 0.01f, 0.032f);
    AddTrigger(kit, F::Tan, 0.01f);
    kit.SetMuzzle({0.0f, 0.08f, 0.6f});
}

void BuildPDR(GunKit& kit) {
    // A compact bullpup: the magazine sits behind the grip, so the whole gun is barely longer than a forearm.
    // The bulky rear end is held a little lower, clear of the fire button.
    kit.SetHold({0.13f, -0.27f, 0.42f});
    kit.Profile(F::Polymer,
                {{-0.23f, 0.115f},
                 {0.18f, 0.115f},
                 {0.225f, 0.085f},
                 {0.225f, 0.035f},
                 {0.05f, 0.035f},
                 {0.03f, 0.045f},
                 {-0.04f, 0.045f},
                 {-0.06f, 0.02f},
                 {-0.23f, 0.02f}},
                0.056f);
    kit.Box(F::Olive, {0.06f, 0.05f, 0.26f}, {0.0f, 0.07f, -0.05f});
    kit.Box(F::Metal, {0.058f, 0.11f, 0.022f}, {0.0f, 0.065f, -0.24f});
    kit.Box(F::Metal, {0.03f, 0.11f, 0.036f}, {0.0f, -0.02f, -0.11f}, {12.0f, 0.0f, 0.0f});
    kit.Tube(F::Metal, 0.011f, 0.07f, {0.0f, 0.075f, 0.255f}, 10);
    kit.Box(F::Metal, {0.024f, 0.012f, 0.2f}, {0.0f, 0.121f, 0.06f});
    kit.Box(F::Metal, {0.03f, 0.035f, 0.05f}, {0.0f, 0.144f, 0.05f});
    kit.Box(F::Lens, {0.022f, 0.022f, 0.052f}, {0.0f, 0.147f, 0.05f});
    kit.Profile(F::Polymer, {{0.14f, 0.035f}, {0.18f, 0.035f}, {0.175f, -0.03f}, {0.15f, -0.03f}}, 0.03f);
    AddGrip(kit, F::Polymer, 0.045f);
    AddTrigger(kit, F::Polymer, 0.045f);
    kit.SetMuzzle({0.0f, 0.075f, 0.29f});
}

}  // namespace game
