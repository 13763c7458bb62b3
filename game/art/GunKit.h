#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
}

namespace game {

// The surfaces a gun is made of. Each finish becomes one mesh on one material,
// so a gun costs a handful of draws however many parts it has.
enum class GunFinish { Metal, Steel, Polymer, Wood, Tan, Olive, Brass, Glow, Lens, Count };

// Collects the parts of one gun model. Positions are in metres with the grip
// at the origin and the barrel pointing along +z.
class GunKit {
public:
    // A block centred at `center`, turned by `degrees` (Euler, as transforms take them).
    void Box(GunFinish finish, const engine::Vector3& size, const engine::Vector3& center,
             const engine::Vector3& degrees = {});
    // A round part lying along z: barrels, tubes, scope bodies.
    void Tube(GunFinish finish, float radius, float length, const engine::Vector3& center, int segments = 12);
    // A round part standing along y: turrets, knobs.
    void Post(GunFinish finish, float radius, float height, const engine::Vector3& center, int segments = 10);
    // A side outline, points as (z forward, y up), given `width` across x and centred on x = `x`.
    void Profile(GunFinish finish, const std::vector<engine::Vector2>& outline, float width, float x = 0.0f);

    void SetMuzzle(const engine::Vector3& muzzle) { muzzle_ = muzzle; }
    const engine::Vector3& Muzzle() const { return muzzle_; }
    void SetScope(bool hasScope) { hasScope_ = hasScope; }
    bool HasScope() const { return hasScope_; }
    void SetHold(const engine::Vector3& hold) { hold_ = hold; }
    const engine::Vector3& Hold() const { return hold_; }

    // One child per finish that has parts, under a new object named `name`, all on `layer`.
    engine::GameObject* Build(const std::string& name, engine::GameObject* parent, int layer) const;

private:
    void Add(GunFinish finish, const engine::Mesh& part, const engine::Vector3& center, const engine::Vector3& degrees);

    std::array<engine::Mesh, static_cast<int>(GunFinish::Count)> meshes_;
    engine::Vector3 muzzle_;
    bool hasScope_ = false;
    engine::Vector3 hold_{0.13f, -0.23f, 0.42f};
};

}  // namespace game
