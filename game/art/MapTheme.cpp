/*
 * Picks the look of a map and builds its surroundings from it. The theme sets the scene-wide sky
 * and light first, then one kit collects the stand and the map's props, the props' builder also
 * gives the ground colour, and the kit is built under the root last.
 */
#include "game/art/MapTheme.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/art/MapThemeParts.h"

namespace game {
namespace {

using engine::Color;

// The counter the player leans on: close enough that only its far edge shows at the bottom of the view.
void BuildStand(MapThemeKit& kit) {
    const int top = kit.Look(Color::FromBytes(150, 98, 52));
    const int body = kit.Look(Color::FromBytes(104, 66, 36));
    kit.Box(top, {2.6f, 0.05f, 0.5f}, {0.0f, 1.0f, 0.75f});
    kit.Box(body, {2.6f, 0.025f, 0.04f}, {0.0f, 1.0f, 1.0f});
    kit.Box(body, {2.5f, 0.98f, 0.06f}, {0.0f, 0.49f, 0.97f});
    for (const float x : {-1.25f, 1.25f}) {
        // A height of 0.98 centred at 0.49 runs from the ground to just inside the top, whose
        // underside is at 0.975.
        kit.Box(body, {0.08f, 0.98f, 0.45f}, {x, 0.49f, 0.75f});
    }
}

}  // namespace

const MapTheme& GetMapTheme(GameMap map) {
    // All four themes are made on the first call, whichever map is asked for, and live until the
    // program ends, so the returned reference stays valid.
    static const MapTheme yard = YardTheme();
    static const MapTheme range = RangeTheme();
    static const MapTheme canyon = CanyonTheme();
    static const MapTheme carnival = CarnivalTheme();
    switch (map) {
        case GameMap::SR:
            return range;
        case GameMap::TC:
            return canyon;
        case GameMap::TB:
            return carnival;
        default:
            return yard;
    }
}

engine::GameObject* BuildMapEnvironment(GameMap map) {
    const MapTheme& theme = GetMapTheme(map);
    // These settings belong to the scene, not to the root object, and the next map built replaces
    // them.
    engine::RenderSettings::SetSky(theme.sky);
    engine::RenderSettings::SetAmbientLight(theme.ambient);
    engine::RenderSettings::SetRimLight(theme.targetRim);

    engine::GameObject* root = engine::GameObject::Create("Environment");
    engine::GameObject* sun = engine::GameObject::Create("Sun", root);
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(theme.sunColor);
    light->SetIntensity(theme.sunIntensity);
    sun->GetTransform().SetLocalEulerAngles(theme.sunDegrees);

    MapThemeKit kit;
    BuildStand(kit);
    // Comes from the props' builder, so the ground can be made only after the switch.
    Color groundColor;
    switch (map) {
        case GameMap::SR:
            groundColor = BuildRangeProps(kit, theme);
            break;
        case GameMap::TC:
            groundColor = BuildCanyonProps(kit, theme);
            break;
        case GameMap::TB:
            groundColor = BuildCarnivalProps(kit, theme);
            break;
        // Falls back to the yard just as GetMapTheme does; a new map needs a case in both
        // switches, or its props and light will not match.
        default:
            groundColor = BuildYardProps(kit, theme);
            break;
    }
    engine::GameObject* ground = engine::GameObject::Create("Ground", root);
    engine::Material groundMaterial;
    groundMaterial.color = groundColor;
    ground->AddComponent<engine::MeshRenderer>(
        std::make_shared<const engine::Mesh>(engine::MeshBuilder::Plane(160.0f, 160.0f)), groundMaterial);
    // A 160 long plane centred here reaches from z -40 to 120, mostly ahead of the player.
    ground->GetTransform().SetLocalPosition({0.0f, 0.0f, 40.0f});
    kit.Build("Props", root);
    return root;
}

}  // namespace game
