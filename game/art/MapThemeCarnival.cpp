/*
 * Gives a night fairground its sky, light and target positions, and builds its stalls, tables,
 * lamps and big wheel into a kit. BuildCarnivalProps asks for its looks first and then places
 * parts by loops, cycling through four bulb looks that glow in their own colour. The target tables
 * take both place and height from the anchors of the theme passed in. The ground is left to the
 * caller, who gets its colour back.
 */
#include <cmath>

#include "game/art/MapThemeParts.h"

namespace game {

using engine::Color;
using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

MapTheme CarnivalTheme() {
    MapTheme theme;
    theme.sky = {Color::FromBytes(8, 10, 34), Color::FromBytes(70, 36, 92), Color::FromBytes(20, 14, 24)};
    // Night: a weak blue moon, and the colour comes from the lamps themselves.
    theme.sunColor = Color::FromBytes(150, 160, 230);
    theme.sunIntensity = 0.55f;
    theme.sunDegrees = {40.0f, -20.0f, 0.0f};
    theme.ambient = Color::FromBytes(80, 64, 96);
    theme.targetAnchors = {
        {-3.5f, 1.1f, 8.0f}, {3.5f, 1.1f, 8.0f}, {0.0f, 1.1f, 15.0f}, {-4.0f, 1.6f, 24.0f}, {4.0f, 1.6f, 24.0f}};
    theme.targetRim = {1.0f, 0.97f, 0.85f, 0.9f};
    return theme;
}

engine::Color BuildCarnivalProps(MapThemeKit& kit, const MapTheme& theme) {
    const int boards = kit.Look(Color::FromBytes(92, 62, 40));
    const int red = kit.Look(Color::FromBytes(200, 40, 50), Color::FromBytes(50, 8, 10));
    const int white = kit.Look(Color::FromBytes(230, 226, 214), Color::FromBytes(40, 38, 36));
    const int frame = kit.Look(Color::FromBytes(70, 70, 86));
    const int seam = kit.Look(Color::FromBytes(40, 26, 20));
    const Color bulbColors[] = {Color::FromBytes(255, 210, 80), Color::FromBytes(255, 70, 120),
                                Color::FromBytes(80, 200, 255), Color::FromBytes(120, 255, 120)};
    int bulbs[4];
    for (int i = 0; i < 4; ++i) {
        // The colour serves as emission too, so bulbs stay bright under the weak moon. The later %
        // 4 picks rely on this array holding four looks.
        bulbs[i] = kit.Look(bulbColors[i], bulbColors[i]);
    }

    // Striped game stalls down both sides, their fronts strung with bulbs.
    for (int i = 0; i < 5; ++i) {
        const float z = 5.0f + 6.0f * static_cast<float>(i);
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * 10.0f;
            kit.Box(boards, {3.0f, 1.1f, 4.4f}, {x, 0.55f, z});
            // Steps from -1 to 1, so there are two posts, one near each end of the stall.
            // Subtracting side * 1.4 puts them on the edge facing the middle, on either side of
            // the map.
            for (int post = -1; post <= 1; post += 2) {
                kit.Box(white, {0.15f, 3.0f, 0.15f}, {x - side * 1.4f, 1.5f, z + post * 2.1f});
            }
            for (int s = 0; s < 6; ++s) {
                // Six strips 0.74 wide, centred from z - 1.85 to z + 1.85, make the awning. Odd
                // strips sit 0.15 higher, and the tilt changes sign with the side so that the two
                // rows mirror each other.
                kit.Box(s % 2 == 0 ? red : white, {3.4f, 0.12f, 0.74f},
                        {x + side * 0.2f, 3.0f + 0.15f * static_cast<float>(s % 2), z - 1.85f + 0.74f * s},
                        {0.0f, 0.0f, side * -12.0f});
            }
            for (int b = 0; b < 7; ++b) {
                // Adding i starts each stall on a different colour, so neighbouring rows do not
                // repeat the same pattern.
                kit.Ball(bulbs[(b + i) % 4], 0.08f, {x - side * 1.55f, 2.75f, z - 1.8f + 0.6f * b}, {1, 1, 1}, 6);
            }
        }
    }

    // Target tables in the middle, draped red and white; the far two stand on raised boxes.
    for (const Vector3& anchor : theme.targetAnchors) {
        // The top 0.05 is left for the white cloth, whose upper face lands exactly on the anchor.
        // For a height of 1.1 the red body is 1.05 tall, centred at 0.525.
        kit.Box(red, {1.6f, anchor.y - 0.05f, 0.7f}, {anchor.x, (anchor.y - 0.05f) * 0.5f, anchor.z});
        kit.Box(white, {1.7f, 0.05f, 0.8f}, {anchor.x, anchor.y - 0.025f, anchor.z});
        // Gives stripes at -0.6, -0.2, 0.2 and 0.6 from the middle. They are 0.02 deeper than the
        // red body, so they show in front of it instead of sharing its face.
        for (int s = -3; s <= 3; s += 2) {
            kit.Box(white, {0.2f, anchor.y - 0.05f, 0.72f}, {anchor.x + 0.2f * s, (anchor.y - 0.05f) * 0.5f, anchor.z});
        }
    }

    // Lamp posts along the boardwalk with strings of bulbs across it.
    for (float z = 10.0f; z <= 30.0f; z += 10.0f) {
        for (const float x : {-7.0f, 7.0f}) {
            kit.Box(frame, {0.14f, 4.2f, 0.14f}, {x, 2.1f, z});
        }
        for (int b = 0; b <= 14; ++b) {
            const float t = static_cast<float>(b) / 14.0f;
            // Half a sine wave: no sag at the posts, and 0.8 in the middle, where bulb 7 hangs at
            // 3.3.
            const float sag = 0.8f * std::sin(t * kPi);
            kit.Ball(bulbs[b % 4], 0.1f, {-7.0f + 14.0f * t, 4.1f - sag, z}, {1, 1, 1}, 6);
        }
    }

    const int moon = kit.Look(Color::FromBytes(240, 240, 225), Color::FromBytes(230, 230, 210));
    kit.Ball(moon, 5.0f, {-45.0f, 55.0f, 120.0f}, {1, 1, 1}, 14);

    // A Ferris wheel lit up behind the far end.
    const Vector3 hub{6.0f, 13.0f, 48.0f};
    const float radius = 11.0f;
    kit.Box(frame, {0.4f, 14.0f, 0.4f}, {hub.x - 3.0f, 6.5f, hub.z}, {0.0f, 0.0f, -13.0f});
    kit.Box(frame, {0.4f, 14.0f, 0.4f}, {hub.x + 3.0f, 6.5f, hub.z}, {0.0f, 0.0f, 13.0f});
    for (int s = 0; s < 16; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / 16.0f;
        const float degrees = a * 180.0f / kPi;
        // The angle runs from straight up towards +x, hence sine for x and cosine for y, and the
        // negative turn. The box is centred halfway out so that it reaches from hub to rim: spoke
        // 4 has its centre at x + 5.5 and is turned by -90.
        kit.Box(frame, {0.15f, radius, 0.15f},
                hub + Vector3{std::sin(a) * radius * 0.5f, std::cos(a) * radius * 0.5f, 0.0f}, {0.0f, 0.0f, -degrees});
        // The extra quarter turn lays the piece along the rim. Sixteen flat pieces at radius 11
        // need about 4.38 each to meet, so 4.4 closes the ring; changing the radius or the count
        // means working this out again.
        kit.Box(bulbs[s % 4], {0.25f, 4.4f, 0.25f}, hub + Vector3{std::sin(a) * radius, std::cos(a) * radius, 0.0f},
                {0.0f, 0.0f, -degrees - 90.0f});
        // Cabins get no turn, so they hang upright at any point of the wheel.
        kit.Box(s % 2 == 0 ? red : white, {1.0f, 0.9f, 0.9f},
                hub + Vector3{std::sin(a) * radius, std::cos(a) * radius - 0.9f, 0.0f});
    }
    // Boardwalk seams, so the ground reads as planks running away from the stand.
    for (float x = -9.6f; x <= 9.6f; x += 0.6f) {
        kit.Box(seam, {0.04f, 0.01f, 60.0f}, {x, 0.005f, 30.0f});
    }
    return Color::FromBytes(96, 66, 44);
}

}  // namespace game
