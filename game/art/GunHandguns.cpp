/*
 * Assembles three handguns from boxes, tubes and extruded outlines in one shared gun space, where
 * z runs along the barrel towards the muzzle, y is up and x = 0 is the middle plane. Parts overlap
 * on purpose-sized margins rather than being joined. Each builder ends by setting the muzzle
 * point, which is a separate number and must be moved by hand when the barrel changes.
 */
#include "game/art/GunRecipes.h"

namespace game {
namespace {

using F = GunFinish;

}  // namespace

void BuildPistol(GunKit& kit) {
    // A polymer service pistol: steel slide over a dark frame, squared-off and short.
    kit.Box(F::Steel, {0.03f, 0.034f, 0.19f}, {0.0f, 0.085f, 0.06f});
    // Slightly wider than the slide, 0.031 against 0.03, so its sides show instead of coinciding
    // with the slide's faces.
    kit.Box(F::Metal, {0.031f, 0.006f, 0.05f}, {0.0f, 0.085f, -0.01f});
    kit.Box(F::Polymer, {0.028f, 0.026f, 0.16f}, {0.0f, 0.056f, 0.055f});
    kit.Box(F::Metal, {0.008f, 0.009f, 0.008f}, {0.0f, 0.106f, 0.148f});
    kit.Box(F::Metal, {0.024f, 0.009f, 0.01f}, {0.0f, 0.106f, -0.028f});
    kit.Tube(F::Metal, 0.007f, 0.01f, {0.0f, 0.085f, 0.157f}, 10);
    AddGrip(kit, F::Polymer, 0.045f);
    AddTrigger(kit, F::Polymer, 0.045f);
    // The front of the barrel tube: centre 0.157 plus half its length, 0.005.
    kit.SetMuzzle({0.0f, 0.085f, 0.162f});
}

void BuildRevolver(GunKit& kit) {
    // A six-shooter: long round barrel with a rib, fat cylinder, wooden grip curving back.
    kit.Tube(F::Steel, 0.011f, 0.15f, {0.0f, 0.088f, 0.14f}, 12);
    kit.Box(F::Steel, {0.01f, 0.012f, 0.15f}, {0.0f, 0.1f, 0.14f});
    kit.Box(F::Steel, {0.004f, 0.014f, 0.01f}, {0.0f, 0.112f, 0.205f});
    kit.Tube(F::Steel, 0.023f, 0.048f, {0.0f, 0.078f, 0.038f}, 6);
    // Longer than the cylinder by 0.002, so it shows at both ends.
    kit.Tube(F::Metal, 0.01f, 0.05f, {0.0f, 0.078f, 0.038f}, 8);
    // Outline points are (z, y) pairs; the last argument is the thickness across x.
    kit.Profile(F::Metal,
                {{-0.04f, 0.106f}, {0.07f, 0.106f}, {0.07f, 0.07f}, {0.014f, 0.05f}, {-0.01f, 0.04f}, {-0.04f, 0.05f}},
                0.022f);
    kit.Box(F::Metal, {0.008f, 0.02f, 0.018f}, {0.0f, 0.11f, -0.04f}, {-30.0f, 0.0f, 0.0f});
    kit.Profile(F::Wood,
                {{-0.04f, 0.05f},
                 {-0.005f, 0.045f},
                 {-0.01f, -0.02f},
                 {-0.02f, -0.07f},
                 {-0.06f, -0.07f},
                 {-0.058f, -0.01f},
                 {-0.048f, 0.04f}},
                0.032f);
    AddTrigger(kit, F::Metal, 0.045f);
    // Just ahead of the barrel's end at 0.14 + 0.075 = 0.215.
    kit.SetMuzzle({0.0f, 0.088f, 0.216f});
}

void BuildBlaster(GunKit& kit) {
    // A sci-fi energy pistol: swept light shell, dark core, glowing cell and emitter rings.
    kit.Profile(F::Steel,
                {{-0.05f, 0.06f},
                 {-0.04f, 0.125f},
                 {0.1f, 0.12f},
                 {0.165f, 0.09f},
                 {0.165f, 0.06f},
                 {0.03f, 0.045f},
                 {-0.05f, 0.045f}},
                0.044f);
    kit.Profile(F::Polymer, {{-0.02f, 0.13f}, {0.07f, 0.125f}, {0.02f, 0.15f}, {-0.01f, 0.15f}}, 0.01f);
    // At 0.047 wide against the shell's 0.044, the cell stands out by 0.0015 on each side.
    kit.Box(F::Glow, {0.047f, 0.012f, 0.14f}, {0.0f, 0.095f, 0.06f});
    // Starts at z 0.155, inside the shell that ends at 0.165, so no gap shows between them.
    kit.Tube(F::Polymer, 0.015f, 0.09f, {0.0f, 0.078f, 0.2f}, 10);
    for (const float z : {0.178f, 0.2f, 0.222f}) {
        kit.Tube(F::Glow, 0.021f, 0.007f, {0.0f, 0.078f, z}, 12);
    }
    kit.Tube(F::Glow, 0.009f, 0.004f, {0.0f, 0.078f, 0.246f}, 10);
    AddGrip(kit, F::Polymer, 0.05f, 0.034f);
    AddTrigger(kit, F::Polymer, 0.05f);
    kit.SetMuzzle({0.0f, 0.078f, 0.25f});
}

}  // namespace game
