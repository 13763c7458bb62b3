/*
 * Gives a farmyard map its sky, light and target positions, and builds its bales, fence, trees,
 * barn and clouds into a kit. BuildYardProps asks for looks, then places parts around the anchors
 * of the theme passed in and at fixed spots. Most shapes go through the kit's own helpers, while
 * the barn roof is an extruded triangle handed straight to Place. The ground is not built here;
 * its colour is returned to the caller.
 */
#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "game/art/MapThemeParts.h"

namespace game {

using engine::Color;
using engine::Vector3;

MapTheme YardTheme() {
    MapTheme theme;
    theme.sky = {Color::FromBytes(60, 130, 225), Color::FromBytes(195, 225, 250), Color::FromBytes(90, 120, 60)};
    theme.sunColor = Color::FromBytes(255, 244, 214);
    theme.sunIntensity = 1.0f;
    theme.sunDegrees = {50.0f, -35.0f, 0.0f};
    theme.ambient = Color::FromBytes(120, 130, 140);
    theme.targetAnchors = {
        {-4.0f, 1.0f, 8.0f}, {3.5f, 1.0f, 9.0f}, {-2.0f, 1.0f, 15.0f}, {2.5f, 1.0f, 16.0f}, {0.0f, 1.0f, 25.0f}};
    theme.targetRim = {0.08f, 0.06f, 0.04f, 0.9f};
    return theme;
}

engine::Color BuildYardProps(MapThemeKit& kit, const MapTheme& theme) {
    const int plank = kit.Look(Color::FromBytes(160, 112, 64));
    const int post = kit.Look(Color::FromBytes(110, 76, 44));
    const int hay = kit.Look(Color::FromBytes(222, 186, 92));
    const int bark = kit.Look(Color::FromBytes(96, 66, 40));
    const int leaves = kit.Look(Color::FromBytes(52, 128, 50));
    const int pine = kit.Look(Color::FromBytes(34, 94, 52));
    const int barn = kit.Look(Color::FromBytes(170, 46, 38));
    const int roof = kit.Look(Color::FromBytes(80, 70, 66));
    const int trim = kit.Look(Color::FromBytes(236, 232, 220));

    // Hay bales stacked as the target stands: targets sit on the top bale.
    for (const Vector3& anchor : theme.targetAnchors) {
        // Two bales of 0.5 reach 1.0, the height YardTheme gives its anchors. The stack ignores
        // anchor.y, so a new anchor height needs new bale sizes too.
        kit.Box(hay, {1.2f, 0.5f, 0.6f}, {anchor.x, 0.25f, anchor.z});
        kit.Box(hay, {0.9f, 0.5f, 0.6f}, {anchor.x, 0.75f, anchor.z});
    }

    // A rail fence round the yard, open towards the stand.
    for (float z = 4.0f; z <= 34.0f; z += 3.0f) {
        for (const float x : {-13.0f, 13.0f}) {
            kit.Box(post, {0.15f, 1.3f, 0.15f}, {x, 0.65f, z});
        }
    }
    for (const float x : {-13.0f, 13.0f}) {
        for (const float y : {0.5f, 1.05f}) {
            // Centred at 19 and 30 long, the rail runs from z 4 to 34, which are the first and
            // last posts of the loop above.
            kit.Box(plank, {0.06f, 0.16f, 30.0f}, {x, y, 19.0f});
        }
    }
    // The side posts already stand at both back corners, so the fence is closed there even if
    // rounding in the 2.6 steps ends this loop before 13.
    for (float x = -13.0f; x <= 13.0f; x += 2.6f) {
        kit.Box(post, {0.15f, 1.3f, 0.15f}, {x, 0.65f, 34.0f});
    }
    for (const float y : {0.5f, 1.05f}) {
        kit.Box(plank, {26.0f, 0.16f, 0.06f}, {0.0f, y, 34.0f});
    }

    // Loose round bales lying about the field.
    const Vector3 bales[] = {{-9.0f, 0.0f, 12.0f}, {9.5f, 0.0f, 20.0f}, {-8.0f, 0.0f, 28.0f}, {8.0f, 0.0f, 6.0f}};
    for (const Vector3& at : bales) {
        // The turn lays the cylinder along x, starting from its base. Moving the base back by
        // 0.65, half its length, centres the bale on its spot, and a height equal to the radius
        // rests it on the ground.
        kit.Cylinder(hay, 0.7f, 1.3f, {at.x - 0.65f, 0.7f, at.z}, {0.0f, 0.0f, -90.0f}, 12);
    }

    // Trees: round ones inside, a line of pines past the fence.
    const Vector3 oaks[] = {{-11.0f, 0.0f, 18.0f}, {11.0f, 0.0f, 30.0f}, {-10.5f, 0.0f, 7.0f}};
    for (const Vector3& at : oaks) {
        kit.Cylinder(bark, 0.22f, 2.4f, at);
        // The crown reaches down to about 1.9, below the trunk's top at 2.4, so no gap shows
        // between them. The smaller ball beside it breaks the round outline.
        kit.Ball(leaves, 1.5f, at + Vector3{0.0f, 3.2f, 0.0f}, {1.0f, 0.85f, 1.0f});
        kit.Ball(leaves, 1.0f, at + Vector3{0.8f, 2.6f, -0.4f});
    }
    for (int i = 0; i < 14; ++i) {
        const float x = -30.0f + 4.6f * static_cast<float>(i);
        // Sine and cosine of the index scatter the trees the same way on each build: z stays
        // within 37 to 43, behind the fence at 34, and heights within 4 to 8.
        const float z = 40.0f + 3.0f * std::sin(static_cast<float>(i) * 1.7f);
        const float h = 6.0f + 2.0f * std::cos(static_cast<float>(i) * 2.3f);
        kit.Cylinder(bark, 0.3f, 1.2f, {x, 0.0f, z});
        // The cone starts at 1.0, inside the 1.2 trunk, so the two always join.
        kit.Cone(pine, 2.0f, h, {x, 1.0f, z});
    }

    // A red barn off to the right beyond the fence.
    kit.Box(barn, {8.0f, 5.0f, 6.0f}, {16.0f, 2.5f, 44.0f}, {0.0f, -20.0f, 0.0f});
    // The triangle's base sits at 5.0, the top of the barn walls. It is 8.8 wide over walls of 8,
    // which leaves eaves of 0.4 on each side, and it must share the barn's turn to stay lined up.
    kit.Place(roof, engine::MeshBuilder::Extrude({{-4.4f, 0.0f}, {4.4f, 0.0f}, {0.0f, 3.0f}}, 6.4f),
              {16.0f, 5.0f, 44.0f}, {0.0f, -20.0f, 0.0f});
    kit.Box(trim, {2.6f, 3.2f, 0.1f}, {14.9f, 1.6f, 41.1f}, {0.0f, -20.0f, 0.0f});
    // A few fair-weather clouds, lit by themselves so they stay white whichever way the sun falls.
    const int cloud = kit.Look(Color::FromBytes(250, 252, 255), Color::FromBytes(120, 125, 135));
    const Vector3 clouds[] = {{-40.0f, 28.0f, 90.0f}, {-10.0f, 34.0f, 110.0f}, {30.0f, 30.0f, 95.0f}};
    for (const Vector3& at : clouds) {
        // The middle puff reaches 13.2 to each side, so the other two, set 7 and 8 away, merge
        // with it into one cloud.
        kit.Ball(cloud, 6.0f, at, {2.2f, 0.6f, 1.0f}, 8);
        kit.Ball(cloud, 5.0f, at + Vector3{7.0f, 1.5f, 0.0f}, {1.8f, 0.7f, 1.0f}, 8);
        kit.Ball(cloud, 4.0f, at + Vector3{-8.0f, 0.5f, 2.0f}, {1.6f, 0.6f, 1.0f}, 8);
    }
    return Color::FromBytes(88, 150, 60);
}

}  // namespace game
