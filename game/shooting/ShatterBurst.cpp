#include "game/shooting/ShatterBurst.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/shooting/FlyingPiece.h"
#include "game/shooting/ShootingKit.h"

namespace game {

void ShatterBurst::Start() {
    const engine::Vector3 origin = GetTransform().Position();
    if (sound) {
        ShootingKit& kit = ShootingKit::Get();
        kit.PlayRandom(kit.impactSource, {sound}, 0.0f);
    }
    auto* particles = Owner().AddComponent<engine::ParticleSystem>();
    engine::ParticleBurst burst;
    burst.count = 24;
    burst.shape = shape;
    burst.speedMin = 0.8f;
    burst.speedMax = 2.5f;
    burst.gravity = 9.8f;
    burst.lifetimeMin = 0.5f;
    burst.lifetimeMax = 1.2f;
    burst.startSize = 0.04f;
    burst.endSize = 0.02f;
    burst.startColor = color;
    burst.endColor = color.WithAlpha(0.0f);
    particles->Emit(burst, origin, engine::Vector3::Up());

    const float size = pieceSize;
    static const auto mesh = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box(engine::Vector3::One()));
    engine::Material material;
    material.color = color;
    material.transparent = transparent;
    for (int i = 0; i < pieces; ++i) {
        engine::GameObject* piece = engine::GameObject::Create("Piece", &Owner());
        piece->GetTransform().SetPosition(origin + engine::Vector3{engine::Random::Range(-0.03f, 0.03f),
                                                                   engine::Random::Range(0.0f, 0.06f),
                                                                   engine::Random::Range(-0.03f, 0.03f)});
        piece->GetTransform().SetLocalScale(engine::Vector3::One() * size * engine::Random::Range(0.6f, 1.4f));
        piece->AddComponent<engine::MeshRenderer>(mesh, material);
        auto* flight = piece->AddComponent<FlyingPiece>();
        flight->velocity = engine::Vector3{engine::Random::Range(-1.5f, 1.5f), engine::Random::Range(0.5f, 2.5f),
                                           engine::Random::Range(-1.5f, 1.5f)};
        flight->lifeTime = lifeTime;
    }
    engine::Destroy(&Owner(), lifeTime);
}

}  // namespace game
