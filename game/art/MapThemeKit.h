#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
}

namespace game {

// Collects the props of one map. Props that share a look are merged into one
// mesh, so a map with hundreds of planks, posts and bulbs is a few dozen draws.
class MapThemeKit {
public:
    // A look for later parts; the returned number names it.
    int Look(const engine::Color& color, const engine::Color& emission = engine::Color::Black());

    void Box(int look, const engine::Vector3& size, const engine::Vector3& center, const engine::Vector3& degrees = {});
    // Round parts stand on `base` along y unless turned.
    void Cylinder(int look, float radius, float height, const engine::Vector3& base,
                  const engine::Vector3& degrees = {}, int segments = 10);
    void Cone(int look, float radius, float height, const engine::Vector3& base, int segments = 10);
    // A ball, squashed by `scale` for rocks and tree crowns.
    void Ball(int look, float radius, const engine::Vector3& center, const engine::Vector3& scale = {1, 1, 1},
              int segments = 10);
    // Any prebuilt mesh placed by position, turn and scale.
    void Place(int look, const engine::Mesh& mesh, const engine::Vector3& position, const engine::Vector3& degrees = {},
               const engine::Vector3& scale = {1, 1, 1});

    // One child per look that has parts, under a new object named `name`.
    engine::GameObject* Build(const std::string& name, engine::GameObject* parent) const;

private:
    struct Entry {
        engine::Material material;
        engine::Mesh mesh;
    };
    std::vector<Entry> looks_;
};

}  // namespace game
