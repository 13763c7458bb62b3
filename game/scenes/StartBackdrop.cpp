/*
 * Builds the start screen's whole 3D set in one call and keeps no pointer to any of it.
 * BuildStartBackdrop places the camera and gives it a CameraSway component, adds the sun, then
 * sets out the props through AddProp and the row of bottles through AddBottles. All positions are
 * hand-tuned against each other, so moving the plank means moving its trestles and bottles as
 * well.
 */
#include "game/scenes/StartBackdrop.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyGradient.h"
#include "game/art/BottleMeshes.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Turns the camera gently from side to side, so the start screen is alive
// without pulling the eye away from the title.
class CameraSway : public engine::Component {
protected:
    // The angles are computed from the clock, not added up, so they cannot drift and do not depend
    // on frame rate. Pitch runs from 8.2 to 9.8 degrees about every 16 seconds and yaw from -6 to
    // 6 about every 25. Each update replaces the whole rotation, so one set elsewhere on this
    // camera would be lost.
    void Update() override {
        const auto t = static_cast<float>(engine::Time::RealtimeSinceStartup());
        GetTransform().SetLocalEulerAngles({9.0f + std::sin(t * 0.4f) * 0.8f, std::sin(t * 0.25f) * 6.0f, 0.0f});
    }
};

// The mesh is taken by value and moved into shared ownership by the renderer. The returned object
// lets the caller turn the prop after it is placed.
GameObject* AddProp(const char* name, engine::Mesh mesh, engine::Material material, Vector3 position) {
    GameObject* prop = GameObject::Create(name);
    prop->AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(mesh)), material);
    prop->GetTransform().SetLocalPosition(position);
    return prop;
}

engine::Material Solid(Color color) {
    engine::Material material;
    material.color = color;
    return material;
}

engine::Material Glass(Color color) {
    engine::Material material;
    material.color = color;
    material.transparent = true;
    // Adds a faint glow of the glass's own tint: a green of 140 glows at 21. The zero leaves alpha
    // out of the glow.
    material.emission = color * Color{0.15f, 0.15f, 0.15f, 0.0f};
    return material;
}

void AddBottles() {
    struct Bottle {
        BottleProfile shape;
        Color glass;
        float x;
    };
    const Bottle bottles[] = {
        {BottleProfile::Wine, Color::FromBytes(40, 140, 60, 170), -0.62f},
        {BottleProfile::Beer, Color::FromBytes(150, 80, 20, 180), -0.36f},
        {BottleProfile::Flask, Color::FromBytes(90, 170, 210, 150), -0.1f},
        {BottleProfile::Wine, Color::FromBytes(120, 30, 40, 180), 0.16f},
        {BottleProfile::Beer, Color::FromBytes(40, 140, 60, 170), 0.42f},
        {BottleProfile::Flask, Color::FromBytes(200, 170, 60, 150), 0.66f},
    };
    for (const Bottle& bottle : bottles) {
        GameObject* object = GameObject::Create("Bottle");
        object->AddComponent<engine::MeshRenderer>(BottleMesh(bottle.shape), Glass(bottle.glass));
        // 1.02 is the plank's top: its centre at 0.99 plus half its thickness of 0.06. Change one
        // and the bottles float or sink.
        object->GetTransform().SetLocalPosition({bottle.x, 1.02f, 3.0f});
        object->GetTransform().SetLocalScale({1.6f, 1.6f, 1.6f});
    }
}

}  // namespace

void BuildStartBackdrop() {
    GameObject* camera = GameObject::Create("BackdropCamera");
    camera->SetTag("MainCamera");
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->SetFieldOfView(50.0f);
    lens->SetSky(engine::SkyGradient{Color::FromBytes(18, 26, 60), Color::FromBytes(230, 130, 70),
                                     Color::FromBytes(40, 30, 30)});
    // At the plank's distance of 3, the mean tilt of 9 degrees spans about 0.48, which from a
    // height of 1.45 meets the plank at about 0.97.
    camera->GetTransform().SetLocalPosition({0.0f, 1.45f, 0.0f});
    camera->AddComponent<CameraSway>();

    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(Color::FromBytes(255, 210, 170));
    light->SetIntensity(1.1f);
    sun->GetTransform().SetLocalEulerAngles({35.0f, -30.0f, 0.0f});

    AddProp("Ground", engine::MeshBuilder::Plane(60.0f, 60.0f), Solid(Color::FromBytes(70, 82, 52)), {0, 0, 10});
    AddProp("Plank", engine::MeshBuilder::Box({1.8f, 0.06f, 0.3f}), Solid(Color::FromBytes(120, 80, 45)),
            {0.0f, 0.99f, 3.0f});
    // Trestles 0.96 high and centred at 0.48 stand on the ground and end where the plank's
    // underside begins.
    for (float x : {-0.8f, 0.8f}) {
        AddProp("Trestle", engine::MeshBuilder::Box({0.08f, 0.96f, 0.25f}), Solid(Color::FromBytes(90, 60, 35)),
                {x, 0.48f, 3.0f});
    }
    AddBottles();
    // The ring colours go into the mesh, so the material is plain white and adds no tint.
    GameObject* target = AddProp("PaperTarget",
                                 engine::MeshBuilder::RingDisc(0.55f, {Color::FromBytes(220, 40, 40), Color::White(),
                                                                       Color::FromBytes(20, 20, 20), Color::White(),
                                                                       Color::FromBytes(20, 20, 20)}),
                                 Solid(Color::White()), {2.7f, 1.5f, 7.0f});
    target->GetTransform().SetLocalEulerAngles({0.0f, -12.0f, 0.0f});
    // Sits 0.05 behind the disc and ends at 1.2, above the disc's lower edge at 0.95, so the two
    // overlap without a gap.
    AddProp("TargetPost", engine::MeshBuilder::Box({0.06f, 1.2f, 0.06f}), Solid(Color::FromBytes(90, 60, 35)),
            {2.7f, 0.6f, 7.05f});
}

}  // namespace game
