/*
 * Gives a canyon map its sky, light and target positions, and builds its scenery into a kit.
 * BuildCanyonProps first asks the kit for its looks, then uses the returned numbers to add walls,
 * mesas, boulders, target stands and dressing. It does not build the ground, but returns its
 * colour to the caller. The stands follow the anchors of the theme passed in, so the heights set
 * in CanyonTheme decide what is built under each target.
 */
#include <cmath>

#include "game/art/MapThemeParts.h"

namespace game {

using engine::Color;
using engine::Vector3;

MapTheme CanyonTheme() {
    MapTheme theme;
    theme.sky = {Color::FromBytes(70, 140, 215), Color::FromBytes(240, 214, 170), Color::FromBytes(170, 120, 80)};
    // Midday: the sun stands high and hot, the shade is warm from the sand.
    theme.sunColor = Color::FromBytes(255, 236, 196);
    theme.sunIntensity = 1.0f;
    theme.sunDegrees = {68.0f, 25.0f, 0.0f};
    theme.ambient = Color::FromBytes(120, 96, 80);
    theme.targetAnchors = {
        {-3.0f, 0.9f, 8.0f}, {3.0f, 1.0f, 10.0f}, {-1.5f, 1.8f, 15.0f}, {4.0f, 0.9f, 20.0f}, {0.5f, 1.8f, 26.0f}};
    theme.targetRim = {0.12f, 0.06f, 0.03f, 0.9f};
    return theme;
}

engine::Color BuildCanyonProps(MapThemeKit& kit, const MapTheme& theme) {
    // Each call makes a new look, even for a colour used before, so parts that should share a mesh
    // must reuse the same number.
    const int redRock = kit.Look(Color::FromBytes(176, 92, 56));
    const int paleRock = kit.Look(Color::FromBytes(200, 140, 92));
    const int crate = kit.Look(Color::FromBytes(170, 128, 70));
    const int crateEdge = kit.Look(Color::FromBytes(110, 78, 42));
    const int barrel = kit.Look(Color::FromBytes(150, 44, 32));
    const int hoop = kit.Look(Color::FromBytes(60, 58, 56));
    const int cactus = kit.Look(Color::FromBytes(74, 120, 60));

    // Canyon walls on both sides, layered from blocks that lean outwards, with mesas beyond.
    for (int i = 0; i < 12; ++i) {
        const float z = -2.0f + 5.0f * static_cast<float>(i);
        // Sine of the index gives an uneven line that comes out the same on each build; x stays
        // between 13 and 17 from the middle. Blocks are 5.6 deep but only 5 apart, so neighbours
        // overlap.
        const float wobble = std::sin(static_cast<float>(i) * 1.3f);
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * (15.0f + 2.0f * wobble);
            // Height runs from 6 to 12. Adding side inside the cosine gives the two walls
            // different heights at the same z.
            const float h = 9.0f + 3.0f * std::cos(static_cast<float>(i) * 0.9f + side);
            // The centre is half a unit lower than h / 2, which buries the foot so that the 4
            // degree lean does not lift an edge clear of the ground.
            kit.Box(i % 2 == 0 ? redRock : paleRock, {6.0f, h, 5.6f}, {x, h * 0.5f - 0.5f, z},
                    {0.0f, 8.0f * wobble, side * 4.0f});
            kit.Box(paleRock, {6.4f, 1.2f, 5.8f}, {x + side * 0.4f, h * 0.55f, z}, {0.0f, 8.0f * wobble, 0.0f});
        }
    }
    const Vector3 mesas[] = {{-20.0f, 0.0f, 75.0f}, {8.0f, 0.0f, 85.0f}, {30.0f, 0.0f, 70.0f}};
    for (const Vector3& at : mesas) {
        kit.Box(redRock, {18.0f, 14.0f, 10.0f}, at + Vector3{0.0f, 7.0f, 0.0f});
        kit.Box(paleRock, {20.0f, 2.0f, 11.0f}, at + Vector3{0.0f, 14.5f, 0.0f});
    }
    // Boulders on the canyon floor.
    const Vector3 boulders[] = {{-9.0f, 0.4f, 12.0f}, {8.5f, 0.5f, 24.0f}, {-7.0f, 0.3f, 30.0f}, {10.0f, 0.4f, 6.0f}};
    for (const Vector3& at : boulders) {
        // The squashed ball is 1.04 from centre to top, and its centre lies at most 0.5 up, so
        // each boulder is partly sunk in the floor.
        kit.Ball(paleRock, 1.3f, at, {1.3f, 0.8f, 1.0f}, 8);
    }

    // Targets stand on crates (one high, two stacked) and on barrels.
    for (const Vector3& anchor : theme.targetAnchors) {
        // The limits separate the heights in use, tallest first, and each stand's top meets its
        // anchor: 1.8 gets two 0.9 crates, 1.0 a barrel, 0.9 one crate. Another anchor height
        // would leave a gap or an overlap.
        if (anchor.y > 1.5f) {
            kit.Box(crate, {0.9f, 0.9f, 0.9f}, {anchor.x, 0.45f, anchor.z});
            kit.Box(crate, {0.9f, 0.9f, 0.9f}, {anchor.x, 1.35f, anchor.z}, {0.0f, 12.0f, 0.0f});
            // Slightly wider than the crate, so the band stands 0.02 proud of its faces; here it
            // also covers the joint at 0.9.
            kit.Box(crateEdge, {0.94f, 0.1f, 0.94f}, {anchor.x, 0.86f, anchor.z});
        } else if (anchor.y > 0.95f) {
            kit.Cylinder(barrel, 0.32f, 1.0f, {anchor.x, 0.0f, anchor.z});
            for (const float y : {0.15f, 0.8f}) {
                kit.Cylinder(hoop, 0.335f, 0.05f, {anchor.x, y, anchor.z});
            }
        } else {
            kit.Box(crate, {0.9f, 0.9f, 0.9f}, {anchor.x, 0.45f, anchor.z});
            kit.Box(crateEdge, {0.94f, 0.1f, 0.94f}, {anchor.x, 0.86f, anchor.z});
        }
    }
    // A few more barrels and crates by the walls, cacti in the sand.
    const Vector3 barrels[] = {{-10.0f, 0.0f, 18.0f}, {-9.3f, 0.0f, 18.6f}, {9.0f, 0.0f, 14.0f}};
    for (const Vector3& at : barrels) {
        kit.Cylinder(barrel, 0.32f, 1.0f, at);
    }
    kit.Box(crate, {1.2f, 1.2f, 1.2f}, {10.0f, 0.6f, 32.0f}, {0.0f, 20.0f, 0.0f});
    const Vector3 cacti[] = {{-6.0f, 0.0f, 36.0f}, {6.5f, 0.0f, 40.0f}, {-11.0f, 0.0f, 4.0f}};
    for (const Vector3& at : cacti) {
        kit.Cylinder(cactus, 0.25f, 2.6f, at);
        kit.Cylinder(cactus, 0.16f, 0.9f, at + Vector3{0.35f, 1.0f, 0.0f});
        kit.Cylinder(cactus, 0.15f, 0.7f, at + Vector3{-0.35f, 1.4f, 0.0f});
        kit.Box(cactus, {0.7f, 0.2f, 0.2f}, at + Vector3{0.0f, 1.2f, 0.0f});
    }
    return Color::FromBytes(196, 156, 108);
}

}  // namespace game
