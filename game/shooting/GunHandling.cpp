#include "game/shooting/GunHandling.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/catalogue/GameData.h"
#include "game/core/Layers.h"
#include "game/shooting/FlyingPiece.h"

namespace game {

GunHandling HandlingOf(GunNames gun) {
    const GunSpecs* specs = GameData::Current().FindGun(gun);
    return specs != nullptr ? specs->handling : GunHandling{};
}

engine::GameObject* BuildShellCasing(GunNames gun) {
    const bool shotgun = gun == GunNames::Shotgun;
    // One casing of a kind looks like the next: the mesh is made once, not at every shot.
    static const auto shell12 = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Cylinder(0.009f, 0.06f, 8));
    static const auto cartridge =
        std::make_shared<const engine::Mesh>(engine::MeshBuilder::Cylinder(0.005f, 0.025f, 8));
    engine::GameObject* shell = engine::GameObject::Create("Shell");
    // With the gun, where the gun camera draws it and where no shot ray looks.
    shell->SetLayer(kGunLayer);
    engine::Material brass;
    brass.color = shotgun ? engine::Color{0.75f, 0.12f, 0.1f, 1.0f} : engine::Color{0.85f, 0.65f, 0.25f, 1.0f};
    shell->AddComponent<engine::MeshRenderer>(shotgun ? shell12 : cartridge, brass);
    shell->AddComponent<FlyingPiece>();
    return shell;
}

}  // namespace game
