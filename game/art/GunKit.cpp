/*
 * Gathers a gun's parts into one mesh per finish and turns those meshes into scene objects. Box,
 * Tube, Post and Profile each make a primitive and pass it to Add, which bakes its position and
 * turn into the vertices of the finish's mesh. Build then walks the finishes, giving each mesh
 * that has vertices a child object with its material. The GunFinish value indexes both the meshes
 * and the object names, so their orders must agree.
 */
#include "game/art/GunKit.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Matrix4.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

using engine::Color;

// There is no default case, so a compiler that checks enum switches can point out a new finish
// without a colour. Finishes that set no emission keep the engine material's own default.
engine::Material FinishMaterial(GunFinish finish) {
    engine::Material material;
    switch (finish) {
        case GunFinish::Metal:
            material.color = Color::FromBytes(70, 74, 82);
            break;
        case GunFinish::Steel:
            material.color = Color::FromBytes(128, 132, 140);
            break;
        case GunFinish::Polymer:
            material.color = Color::FromBytes(30, 30, 33);
            break;
        case GunFinish::Wood:
            material.color = Color::FromBytes(128, 74, 36);
            break;
        case GunFinish::Tan:
            material.color = Color::FromBytes(196, 166, 118);
            break;
        case GunFinish::Olive:
            material.color = Color::FromBytes(84, 92, 52);
            break;
        case GunFinish::Brass:
            material.color = Color::FromBytes(214, 168, 70);
            material.emission = Color::FromBytes(40, 28, 6);
            break;
        case GunFinish::Glow:
            // Energy parts light themselves: they read as lit even in the shade of a night map.
            material.color = Color::FromBytes(90, 230, 255);
            material.emission = Color::FromBytes(60, 200, 255);
            break;
        case GunFinish::Lens:
            material.color = Color::FromBytes(40, 70, 120);
            material.emission = Color::FromBytes(20, 50, 90);
            break;
        case GunFinish::Count:
            break;
    }
    return material;
}

// Build indexes this by enum value, so names must follow the order of GunFinish and a new finish
// needs a new name before Count. The array's length is not checked against Count.
constexpr const char* kFinishNames[] = {"Metal", "Steel", "Polymer", "Wood", "Tan", "Olive", "Brass", "Glow", "Lens"};

}  // namespace

// The scale stays at one because sizes are already in the part's geometry. A part turns about its
// own centre before it is moved. `finish` must be a real finish: Count would index past the last
// mesh.
void GunKit::Add(GunFinish finish, const engine::Mesh& part, const engine::Vector3& center,
                 const engine::Vector3& degrees) {
    meshes_[static_cast<int>(finish)].Append(
        part, engine::Matrix4::TRS(center, engine::Quaternion::Euler(degrees), engine::Vector3::One()));
}

void GunKit::Box(GunFinish finish, const engine::Vector3& size, const engine::Vector3& center,
                 const engine::Vector3& degrees) {
    Add(finish, engine::MeshBuilder::Box(size), center, degrees);
}

void GunKit::Tube(GunFinish finish, float radius, float length, const engine::Vector3& center, int segments) {
    // The cylinder comes upright along y, as Post uses it, so a quarter turn about x lays it along
    // the barrel.
    Add(finish, engine::MeshBuilder::Cylinder(radius, length, segments), center, {90.0f, 0.0f, 0.0f});
}

void GunKit::Post(GunFinish finish, float radius, float height, const engine::Vector3& center, int segments) {
    Add(finish, engine::MeshBuilder::Cylinder(radius, height, segments), center, {});
}

// Outline points are already model coordinates, so only x is offset: {-0.38, 0.085} ends up at z =
// -0.38, y = 0.085.
void GunKit::Profile(GunFinish finish, const std::vector<engine::Vector2>& outline, float width, float x) {
    // The outline is drawn in the xy plane; turning it a quarter about y lays its x along the barrel.
    Add(finish, engine::MeshBuilder::Extrude(outline, width), {x, 0.0f, 0.0f}, {0.0f, -90.0f, 0.0f});
}

engine::GameObject* GunKit::Build(const std::string& name, engine::GameObject* parent, int layer) const {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->SetLayer(layer);
    for (int i = 0; i < static_cast<int>(GunFinish::Count); ++i) {
        // Unused finishes get no object. The shotgun, for example, yields five children: Metal,
        // Steel, Polymer, Wood and Brass.
        if (meshes_[i].VertexCount() == 0) {
            continue;
        }
        engine::GameObject* part = engine::GameObject::Create(kFinishNames[i], root);
        part->SetLayer(layer);
        // The renderer gets its own copy of the mesh, so the kit may be a temporary that dies
        // right after this call, and one kit can be built more than once.
        part->AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(meshes_[i]),
                                                 FinishMaterial(static_cast<GunFinish>(i)));
    }
    return root;
}

}  // namespace game
