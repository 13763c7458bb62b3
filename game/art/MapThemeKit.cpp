/*
 * Gathers simple shapes into one mesh per look and then turns them into scene objects. Look opens
 * an entry with a material and an empty mesh and returns its index. The shape methods build a mesh
 * and hand it to Place, which appends it, already transformed, to that entry. Build comes last and
 * makes one child for each entry that received parts.
 */
#include "game/art/MapThemeKit.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Matrix4.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace game {

int MapThemeKit::Look(const engine::Color& color, const engine::Color& emission) {
    Entry entry;
    entry.material.color = color;
    entry.material.emission = emission;
    looks_.push_back(std::move(entry));
    // Entries are only ever appended, so a number stays valid for the life of the kit; the first
    // look is 0.
    return static_cast<int>(looks_.size()) - 1;
}

void MapThemeKit::Place(int look, const engine::Mesh& mesh, const engine::Vector3& position,
                        const engine::Vector3& degrees, const engine::Vector3& scale) {
    // at() throws std::out_of_range for a number this kit never gave out; a negative one becomes
    // huge in the cast and throws as well.
    looks_.at(static_cast<std::size_t>(look))
        .mesh.Append(mesh, engine::Matrix4::TRS(position, engine::Quaternion::Euler(degrees), scale));
}

void MapThemeKit::Box(int look, const engine::Vector3& size, const engine::Vector3& center,
                      const engine::Vector3& degrees) {
    Place(look, engine::MeshBuilder::Box(size), center, degrees);
}

void MapThemeKit::Cylinder(int look, float radius, float height, const engine::Vector3& base,
                           const engine::Vector3& degrees, int segments) {
    // Built centred, so lift it by half its height in its own frame before turning it onto the base.
    const engine::Vector3 up = engine::Quaternion::Euler(degrees) * engine::Vector3{0.0f, height * 0.5f, 0.0f};
    Place(look, engine::MeshBuilder::Cylinder(radius, height, segments), base + up, degrees);
}

void MapThemeKit::Cone(int look, float radius, float height, const engine::Vector3& base, int segments) {
    Place(look, engine::MeshBuilder::Cone(radius, height, segments), base);
}

void MapThemeKit::Ball(int look, float radius, const engine::Vector3& center, const engine::Vector3& scale,
                       int segments) {
    // Multiplying before the integer division matters: 8 segments give 5, while 2 / 3 alone would
    // be 0.
    Place(look, engine::MeshBuilder::Sphere(radius, segments, segments * 2 / 3), center, {}, scale);
}

engine::GameObject* MapThemeKit::Build(const std::string& name, engine::GameObject* parent) const {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    for (const Entry& entry : looks_) {
        if (entry.mesh.VertexCount() == 0) {
            continue;
        }
        engine::GameObject* part = engine::GameObject::Create("Part", root);
        // The mesh is copied, so the kit stays unchanged and the renderer does not depend on its
        // lifetime.
        part->AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(entry.mesh), entry.material);
    }
    return root;
}

}  // namespace game
