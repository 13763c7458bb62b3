#include "game/art/PropModels.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/MapThemeKit.h"

namespace game {
namespace {

// A rowing boat seen from above, bow towards +z: a flat stern, sides that taper into a point.
std::vector<engine::Vector2> HullOutline(float halfBeam, float stern, float bow) {
    return {{-halfBeam * 0.8f, stern},        {halfBeam * 0.8f, stern},        {halfBeam, stern * 0.3f},
            {halfBeam * 0.9f, bow * 0.45f},   {halfBeam * 0.45f, bow * 0.85f}, {0.0f, bow},
            {-halfBeam * 0.45f, bow * 0.85f}, {-halfBeam * 0.9f, bow * 0.45f}, {-halfBeam, stern * 0.3f}};
}

// The outline is laid in the xy plane and pushed along z; a quarter turn about x stands it on the water.
void Hull(MapThemeKit& kit, int look, const std::vector<engine::Vector2>& outline, float height, float top) {
    kit.Place(look, engine::MeshBuilder::Extrude(outline, height), {0.0f, top - height * 0.5f, 0.0f},
              {90.0f, 0.0f, 0.0f});
}

void BuildBoat(MapThemeKit& kit) {
    const int red = kit.Look(engine::Color::FromBytes(176, 46, 38));
    const int white = kit.Look(engine::Color::FromBytes(236, 232, 220));
    const int wood = kit.Look(engine::Color::FromBytes(150, 106, 64));
    const int glass = kit.Look(engine::Color::FromBytes(40, 56, 70));
    // The hull is painted red below a white band at the gunwale, as harbour boats are; it rides with its
    // waterline at the origin.
    Hull(kit, red, HullOutline(0.55f, -1.0f, 1.3f), 0.3f, 0.16f);
    Hull(kit, white, HullOutline(0.57f, -1.02f, 1.33f), 0.12f, 0.28f);
    kit.Box(wood, {0.9f, 0.04f, 1.9f}, {0.0f, 0.26f, 0.05f});
    // A thwart the riders stand on and a wheelhouse at the stern with the launcher's mount on its roof.
    kit.Box(wood, {0.95f, 0.06f, 0.2f}, {0.0f, 0.31f, 0.45f});
    kit.Box(white, {0.62f, 0.44f, 0.46f}, {0.0f, 0.5f, -0.7f});
    kit.Box(glass, {0.64f, 0.14f, 0.3f}, {0.0f, 0.58f, -0.7f});
    kit.Box(glass, {0.4f, 0.14f, 0.48f}, {0.0f, 0.58f, -0.7f});
    kit.Box(red, {0.72f, 0.05f, 0.56f}, {0.0f, 0.74f, -0.7f});
}

void BuildBuoy(MapThemeKit& kit) {
    const int red = kit.Look(engine::Color::FromBytes(214, 52, 40));
    const int white = kit.Look(engine::Color::FromBytes(240, 238, 230));
    const int lamp = kit.Look(engine::Color::FromBytes(255, 214, 90), engine::Color::FromBytes(180, 140, 40));
    kit.Cylinder(red, 0.4f, 0.3f, {0.0f, -0.2f, 0.0f}, {}, 14);
    kit.Cylinder(white, 0.41f, 0.1f, {0.0f, 0.1f, 0.0f}, {}, 14);
    kit.Cone(red, 0.3f, 0.6f, {0.0f, 0.2f, 0.0f}, 12);
    kit.Ball(lamp, 0.07f, {0.0f, 0.82f, 0.0f});
}

void BuildTurntable(MapThemeKit& kit) {
    const int gold = kit.Look(engine::Color::FromBytes(214, 170, 60), engine::Color::FromBytes(50, 36, 8));
    const int red = kit.Look(engine::Color::FromBytes(200, 40, 52), engine::Color::FromBytes(40, 6, 8));
    const int cream = kit.Look(engine::Color::FromBytes(246, 232, 200), engine::Color::FromBytes(36, 34, 30));
    const int boards = kit.Look(engine::Color::FromBytes(74, 52, 40));
    const int bulb = kit.Look(engine::Color::FromBytes(255, 236, 170), engine::Color::FromBytes(230, 190, 90));
    // A small carousel: a plinth that lifts the riders to a shooter's eye, a striped deck, a brass pole and a
    // pointed canopy with bulbs round its rim.
    kit.Cylinder(boards, 1.2f, 0.7f, {0.0f, 0.0f, 0.0f}, {}, 24);
    kit.Cylinder(red, 1.3f, 0.12f, {0.0f, 0.7f, 0.0f}, {}, 24);
    kit.Cylinder(cream, 1.32f, 0.04f, {0.0f, 0.82f, 0.0f}, {}, 24);
    kit.Cylinder(gold, 0.06f, 1.9f, {0.0f, 0.86f, 0.0f}, {}, 10);
    for (int i = 0; i < 6; ++i) {
        // Striped panels round the plinth show the carousel turning.
        const float degrees = 60.0f * static_cast<float>(i);
        const engine::Vector3 side =
            engine::Quaternion::Euler({0.0f, degrees, 0.0f}) * engine::Vector3{0.0f, 0.35f, 1.19f};
        kit.Box(i % 2 == 0 ? cream : red, {1.2f, 0.5f, 0.04f}, side, {0.0f, degrees, 0.0f});
    }
    kit.Cone(red, 1.35f, 0.6f, {0.0f, 2.75f, 0.0f}, 12);
    kit.Cylinder(cream, 1.35f, 0.1f, {0.0f, 2.67f, 0.0f}, {}, 12);
    for (int i = 0; i < 12; ++i) {
        const engine::Vector3 rim = engine::Quaternion::Euler({0.0f, 30.0f * static_cast<float>(i), 0.0f}) *
                                    engine::Vector3{0.0f, 2.67f, 1.36f};
        kit.Ball(bulb, 0.06f, rim, {1, 1, 1}, 6);
    }
}

void BuildLauncher(MapThemeKit& kit) {
    const int steel = kit.Look(engine::Color::FromBytes(78, 86, 92));
    const int olive = kit.Look(engine::Color::FromBytes(96, 104, 62));
    kit.Box(olive, {0.9f, 0.3f, 0.9f}, {0.0f, 0.15f, 0.0f});
    kit.Cylinder(steel, 0.3f, 0.2f, {0.0f, 0.3f, 0.0f}, {}, 14);
}

}  // namespace

PropFrame FrameOfProp(PropKind kind) {
    switch (kind) {
        case PropKind::Boat:
            return {{1.1f, 0.4f, 2.3f}, {0.0f, 0.77f, -0.7f}};
        case PropKind::Buoy:
            return {{0.8f, 0.5f, 0.8f}, {0.0f, 0.8f, 0.0f}};
        case PropKind::Turntable:
            return {{2.6f, 1.72f, 2.6f}, {0.0f, 0.86f, 0.0f}};
        case PropKind::Launcher:
            return {{0.9f, 0.5f, 0.9f}, {0.0f, 0.45f, 0.0f}};
    }
    return {{1.0f, 1.0f, 1.0f}, {}};
}

engine::GameObject* BuildPropModel(PropKind kind, engine::GameObject* parent) {
    MapThemeKit kit;
    switch (kind) {
        case PropKind::Boat:
            BuildBoat(kit);
            break;
        case PropKind::Buoy:
            BuildBuoy(kit);
            break;
        case PropKind::Turntable:
            BuildTurntable(kit);
            break;
        case PropKind::Launcher:
            BuildLauncher(kit);
            break;
    }
    return kit.Build("Model", parent);
}

engine::GameObject* BuildBarrelModel(engine::GameObject* parent, float& length) {
    length = 0.75f;
    MapThemeKit kit;
    const int steel = kit.Look(engine::Color::FromBytes(58, 64, 70));
    const int brass = kit.Look(engine::Color::FromBytes(196, 150, 70));
    kit.Ball(steel, 0.16f, {});
    kit.Cylinder(steel, 0.11f, length, {}, {}, 12);
    kit.Cylinder(brass, 0.125f, 0.07f, {0.0f, length - 0.07f, 0.0f}, {}, 12);
    return kit.Build("Barrel", parent);
}

engine::GameObject* BuildBombModel(engine::GameObject* parent, float radius) {
    MapThemeKit kit;
    const int iron = kit.Look(engine::Color::FromBytes(34, 34, 38));
    const int spark = kit.Look(engine::Color::FromBytes(255, 190, 80), engine::Color::FromBytes(255, 150, 40));
    kit.Ball(iron, radius, {}, {1, 1, 1}, 10);
    kit.Cylinder(iron, radius * 0.3f, radius * 0.5f, {0.0f, radius * 0.85f, 0.0f}, {}, 6);
    // The lit fuse glows, so a bomb reads against a dark sky too.
    kit.Ball(spark, radius * 0.3f, {0.0f, radius * 1.45f, 0.0f}, {1, 1, 1}, 6);
    return kit.Build("Bomb", parent);
}

engine::GameObject* BuildWaterModel(engine::GameObject* parent, float width, float depth) {
    engine::GameObject* water = engine::GameObject::Create("Water", parent);
    engine::Material material;
    material.color = engine::Color{0.22f, 0.46f, 0.62f, 0.72f};
    material.emission = engine::Color{0.02f, 0.05f, 0.07f, 1.0f};
    material.transparent = true;
    water->AddComponent<engine::MeshRenderer>(
        std::make_shared<const engine::Mesh>(engine::MeshBuilder::Plane(width, depth)), material);
    return water;
}

}  // namespace game
