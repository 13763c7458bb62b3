#include "game/shooting/GunHandling.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/shooting/FlyingPiece.h"

namespace game {

GunHandling HandlingOf(GunNames gun) {
    switch (gun) {
        case GunNames::Pistol: return {0.35f, 1.2f};
        case GunNames::Revolver: return {0.6f, 1.6f};
        case GunNames::Blaster: return {0.25f, 1.4f};
        case GunNames::Carbine: return {0.15f, 1.6f};
        case GunNames::CQ16: return {0.12f, 1.6f};
        case GunNames::ScarL: return {0.14f, 1.8f};
        case GunNames::Shotgun: return {0.9f, 2.0f};
        case GunNames::Sniper: return {1.2f, 2.2f};
        case GunNames::HMG: return {0.08f, 2.6f};
        case GunNames::PDR: return {0.1f, 1.5f};
    }
    return {};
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
