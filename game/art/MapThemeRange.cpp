#include "game/art/MapThemeParts.h"

namespace game {

using engine::Color;
using engine::Vector3;

namespace {

constexpr float kHalfWidth = 7.0f;
constexpr float kCeiling = 3.6f;
constexpr float kBackWall = 32.0f;

}  // namespace

MapTheme RangeTheme() {
    MapTheme theme;
    // Indoors the sky only shows past the far end if at all: keep it the colour of a dim hall.
    theme.sky = {Color::FromBytes(40, 42, 46), Color::FromBytes(62, 64, 68), Color::FromBytes(40, 40, 42)};
    theme.sunColor = Color::FromBytes(230, 238, 255);
    theme.sunIntensity = 0.75f;
    // The strip lights shine from overhead, a little towards the back wall.
    theme.sunDegrees = {70.0f, 10.0f, 0.0f};
    theme.ambient = Color::FromBytes(105, 108, 115);
    // No lane holds two carriers at once: a near carrier's hanger would cover the far target.
    theme.targetAnchors = {
        {-3.5f, 1.3f, 8.0f}, {3.5f, 1.3f, 9.0f}, {0.0f, 1.3f, 15.0f}, {-3.5f, 1.3f, 21.0f}, {3.5f, 1.3f, 25.0f}};
    theme.targetRim = {1.0f, 0.97f, 0.85f, 0.9f};
    return theme;
}

engine::Color BuildRangeProps(MapThemeKit& kit, const MapTheme& theme) {
    const int wall = kit.Look(Color::FromBytes(150, 148, 140));
    const int ceiling = kit.Look(Color::FromBytes(90, 92, 96));
    const int lamp = kit.Look(Color::FromBytes(250, 250, 240), Color::FromBytes(240, 240, 225));
    const int baffle = kit.Look(Color::FromBytes(74, 60, 48));
    const int steel = kit.Look(Color::FromBytes(70, 74, 80));
    const int divider = kit.Look(Color::FromBytes(58, 92, 130));
    const int stripe = kit.Look(Color::FromBytes(230, 190, 30));
    const int rubber = kit.Look(Color::FromBytes(36, 34, 32));

    const float length = kBackWall + 2.0f;
    kit.Box(wall, {0.3f, kCeiling, length}, {-kHalfWidth, kCeiling * 0.5f, length * 0.5f - 2.0f});
    kit.Box(wall, {0.3f, kCeiling, length}, {kHalfWidth, kCeiling * 0.5f, length * 0.5f - 2.0f});
    kit.Box(ceiling, {kHalfWidth * 2.0f, 0.2f, length}, {0.0f, kCeiling + 0.1f, length * 0.5f - 2.0f});
    kit.Box(wall, {kHalfWidth * 2.0f, kCeiling, 0.3f}, {0.0f, kCeiling * 0.5f, -2.0f});

    // Sound-deadening panels along the side walls, in two tones so distance reads at a glance.
    const int panel = kit.Look(Color::FromBytes(96, 102, 112));
    for (float z = 3.0f; z < kBackWall; z += 3.0f) {
        for (const float side : {-1.0f, 1.0f}) {
            kit.Box(panel, {0.12f, 2.0f, 2.6f}, {side * (kHalfWidth - 0.2f), 1.6f, z});
        }
    }

    // Strip lights down each lane, and ceiling baffles that stop a stray shot leaving the range.
    for (const float x : {-3.5f, 0.0f, 3.5f}) {
        for (float z = 2.0f; z < kBackWall; z += 4.0f) {
            kit.Box(lamp, {0.25f, 0.06f, 2.6f}, {x, kCeiling - 0.03f, z});
        }
    }
    for (float z = 6.0f; z < kBackWall; z += 6.0f) {
        kit.Box(baffle, {kHalfWidth * 2.0f, 0.5f, 0.15f}, {0.0f, kCeiling - 0.25f, z}, {-30.0f, 0.0f, 0.0f});
    }

    // The back wall: a sloped steel backstop behind wooden baffles.
    kit.Box(rubber, {kHalfWidth * 2.0f, kCeiling, 0.4f}, {0.0f, kCeiling * 0.5f, kBackWall + 0.5f});
    kit.Box(steel, {kHalfWidth * 2.0f, 2.6f, 0.1f}, {0.0f, 1.1f, kBackWall - 0.4f}, {-35.0f, 0.0f, 0.0f});
    for (float x = -6.0f; x <= 6.0f; x += 1.5f) {
        kit.Box(baffle, {1.0f, kCeiling, 0.12f}, {x, kCeiling * 0.5f, kBackWall}, {0.0f, 35.0f, 0.0f});
    }

    // Lane dividers near the stand, and the yellow line on the floor the shooter stays behind.
    for (const float x : {-5.25f, -1.75f, 1.75f, 5.25f}) {
        kit.Box(divider, {0.06f, 1.9f, 2.4f}, {x, 0.95f, 1.2f});
        kit.Box(stripe, {0.08f, 0.01f, kBackWall - 2.0f}, {x, 0.005f, kBackWall * 0.5f + 1.0f});
    }
    kit.Box(stripe, {kHalfWidth * 2.0f, 0.01f, 0.12f}, {0.0f, 0.005f, 1.3f});

    // Target carriers hang from an overhead track in each lane.
    for (const Vector3& anchor : theme.targetAnchors) {
        kit.Box(steel, {0.08f, 0.04f, 6.0f}, {anchor.x, kCeiling - 0.3f, anchor.z});
        kit.Box(steel, {0.04f, kCeiling - 0.3f - anchor.y, 0.04f},
                {anchor.x, (kCeiling - 0.3f + anchor.y) * 0.5f, anchor.z});
        kit.Box(steel, {0.7f, 0.05f, 0.05f}, {anchor.x, anchor.y, anchor.z});
    }
    return Color::FromBytes(122, 122, 118);
}

}  // namespace game
