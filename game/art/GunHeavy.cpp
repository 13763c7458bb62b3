/*
 * Each recipe here fills a GunKit with simple solids for one large gun, placed by hand in the
 * kit's metres, then records where shots leave and, for the bulkier two, a lower hold. Nothing is
 * drawn yet: the kit sorts parts by finish, and the meshes become objects when the kit is built.
 * Parts and settings can therefore come in any order, but the muzzle has to be kept in step with
 * the barrel by hand.
 */
#include "game/art/GunRecipes.h"

namespace game {
namespace {

using F = GunFinish;

}  // namespace

// The stock outline includes the neck behind the trigger, so AddGrip is not called. No hold is set
// either, which leaves the kit's default.
void BuildShotgun(GunKit& kit) {
    // A pump gun: long barrel over its magazine tube, a ribbed wooden pump and a wooden stock.
    kit.Box(F::Metal, {0.046f, 0.065f, 0.2f}, {0.0f, 0.06f, 0.05f});
    // At 0.047 wide against the receiver's 0.046, this stands half a millimetre proud on both
    // sides, so its faces do not coincide with the metal and flicker.
    kit.Box(F::Steel, {0.047f, 0.02f, 0.07f}, {0.0f, 0.065f, 0.06f});
    // A part's centre is its middle, so the barrel runs from 0.45 - 0.3 = 0.15 to 0.75. The muzzle
    // below repeats that end and the same height, 0.078.
    kit.Tube(F::Steel, 0.012f, 0.6f, {0.0f, 0.078f, 0.45f}, 12);
    kit.Tube(F::Metal, 0.011f, 0.46f, {0.0f, 0.048f, 0.37f}, 10);
    kit.Tube(F::Wood, 0.021f, 0.17f, {0.0f, 0.048f, 0.3f}, 10);
    for (const float z : {0.24f, 0.27f, 0.3f, 0.33f, 0.36f}) {
        kit.Tube(F::Wood, 0.023f, 0.008f, {0.0f, 0.048f, z}, 10);
    }
    kit.Post(F::Brass, 0.004f, 0.008f, {0.0f, 0.093f, 0.74f}, 6);
    kit.Profile(F::Wood,
                {{-0.05f, 0.09f},
                 {-0.05f, 0.03f},
                 {-0.07f, -0.03f},
                 {-0.03f, -0.065f},
                 {-0.06f, -0.075f},
                 {-0.1f, -0.02f},
                 {-0.38f, -0.07f},
                 {-0.38f, 0.085f},
                 {-0.12f, 0.08f}},
                0.042f);
    // The pad's front face is at -0.3795, just inside the stock's end at -0.38, so no gap shows.
    kit.Box(F::Polymer, {0.044f, 0.16f, 0.015f}, {0.0f, 0.008f, -0.387f});
    AddTrigger(kit, F::Metal, 0.03f);
    kit.SetMuzzle({0.0f, 0.078f, 0.75f});
}

void BuildSniper(GunKit& kit) {
    // A bolt-action rifle: very long barrel with a brake, a big scope on rings, bolt knob and a bipod.
    kit.Tube(F::Metal, 0.02f, 0.24f, {0.0f, 0.07f, 0.05f}, 12);
    kit.Box(F::Olive, {0.05f, 0.05f, 0.34f}, {0.0f, 0.035f, 0.3f});
    kit.Profile(F::Olive,
                {{0.14f, 0.06f},
                 {0.14f, 0.01f},
                 {0.0f, 0.02f},
                 {-0.02f, -0.075f},
                 {-0.06f, -0.075f},
                 {-0.05f, 0.0f},
                 {-0.1f, 0.01f},
                 {-0.42f, -0.05f},
                 {-0.44f, -0.05f},
                 {-0.44f, 0.1f},
                 {-0.2f, 0.1f},
                 {-0.1f, 0.06f}},
                0.046f);
    kit.Box(F::Polymer, {0.048f, 0.16f, 0.015f}, {0.0f, 0.025f, -0.447f});
    kit.Tube(F::Metal, 0.012f, 0.62f, {0.0f, 0.07f, 0.57f}, 12);
    // The brake spans z 0.87 to 0.93, overlapping the barrel's end at 0.88, and the muzzle sits at
    // its front face.
    kit.Box(F::Metal, {0.036f, 0.03f, 0.06f}, {0.0f, 0.07f, 0.9f});
    kit.Tube(F::Metal, 0.023f, 0.34f, {0.0f, 0.15f, 0.05f}, 14);
    kit.Tube(F::Metal, 0.032f, 0.08f, {0.0f, 0.15f, 0.24f}, 14);
    kit.Tube(F::Metal, 0.027f, 0.06f, {0.0f, 0.15f, -0.14f}, 14);
    // Each lens pokes 3 mm out of its scope bell (0.283 against 0.28 here), or the bell's closed
    // end would hide it.
    kit.Tube(F::Lens, 0.028f, 0.004f, {0.0f, 0.15f, 0.281f}, 14);
    kit.Tube(F::Lens, 0.023f, 0.004f, {0.0f, 0.15f, -0.171f}, 14);
    kit.Post(F::Metal, 0.013f, 0.03f, {0.0f, 0.18f, 0.06f});
    kit.Box(F::Metal, {0.03f, 0.022f, 0.022f}, {0.028f, 0.15f, 0.06f});
    for (const float z : {-0.04f, 0.14f}) {
        kit.Box(F::Metal, {0.03f, 0.06f, 0.02f}, {0.0f, 0.115f, z});
    }
    kit.Box(F::Steel, {0.05f, 0.008f, 0.008f}, {0.03f, 0.07f, -0.02f});
    kit.Tube(F::Steel, 0.009f, 0.016f, {0.058f, 0.07f, -0.02f}, 8);
    kit.Box(F::Metal, {0.05f, 0.02f, 0.03f}, {0.0f, 0.005f, 0.43f});
    // The side factor mirrors both the offset and the tilt, so one line makes a matching pair of
    // legs.
    for (const float side : {-1.0f, 1.0f}) {
        kit.Box(F::Metal, {0.01f, 0.22f, 0.012f}, {side * 0.035f, -0.1f, 0.43f}, {0.0f, 0.0f, side * -12.0f});
    }
    AddTrigger(kit, F::Metal, 0.01f);
    kit.SetMuzzle({0.0f, 0.07f, 0.93f});
    kit.SetScope(true);
    kit.SetHold({0.13f, -0.27f, 0.45f});
}

void BuildHMG(GunKit& kit) {
    // A heavy machine gun: boxy receiver, perforated barrel jacket, carry handle and a side ammo box feeding a belt.
    kit.Box(F::Metal, {0.1f, 0.11f, 0.32f}, {0.0f, 0.085f, 0.05f});
    kit.Box(F::Steel, {0.09f, 0.02f, 0.2f}, {0.0f, 0.15f, 0.0f});
    kit.Tube(F::Metal, 0.032f, 0.32f, {0.0f, 0.1f, 0.37f}, 12);
    // Bands 0.015 long every 0.045 leave 0.03 of jacket between them. Even one centred on 0.52
    // ends at 0.5275, inside the jacket's end at 0.53.
    for (float z = 0.25f; z < 0.52f; z += 0.045f) {
        kit.Tube(F::Polymer, 0.034f, 0.015f, {0.0f, 0.1f, z}, 12);
    }
    kit.Tube(F::Steel, 0.014f, 0.34f, {0.0f, 0.1f, 0.68f}, 10);
    kit.Tube(F::Metal, 0.022f, 0.07f, {0.0f, 0.1f, 0.86f}, 8);
    kit.Box(F::Metal, {0.015f, 0.05f, 0.015f}, {0.0f, 0.15f, 0.5f});
    kit.Box(F::Metal, {0.02f, 0.06f, 0.02f}, {0.0f, 0.19f, 0.06f});
    kit.Box(F::Polymer, {0.025f, 0.025f, 0.16f}, {0.0f, 0.23f, 0.06f});
    kit.Box(F::Olive, {0.1f, 0.13f, 0.16f}, {-0.11f, 0.02f, 0.07f});
    kit.Box(F::Metal, {0.06f, 0.012f, 0.03f}, {-0.11f, 0.09f, 0.07f});
    // The belt climbs from the ammo box toward the receiver, whose left side is at x = -0.05.
    // Rounds 0 to 2 show outside it; rounds 3 to 6, from x = -0.042 on, are buried in it, so the
    // belt seems to feed in.
    for (int i = 0; i < 7; ++i) {
        const float x = -0.09f + 0.016f * static_cast<float>(i);
        kit.Box(F::Brass, {0.01f, 0.012f, 0.05f}, {x, 0.1f + 0.004f * static_cast<float>(i), 0.09f});
    }
    kit.Profile(F::Polymer, {{-0.11f, 0.14f}, {-0.36f, 0.12f}, {-0.36f, -0.03f}, {-0.11f, 0.03f}}, 0.05f);
    kit.Box(F::Metal, {0.05f, 0.16f, 0.015f}, {0.0f, 0.045f, -0.367f});
    AddGrip(kit, F::Polymer, 0.03f, 0.034f);
    AddTrigger(kit, F::Metal, 0.03f);
    kit.SetMuzzle({0.0f, 0.1f, 0.9f});
    kit.SetHold({0.17f, -0.31f, 0.5f});
}

}  // namespace game
