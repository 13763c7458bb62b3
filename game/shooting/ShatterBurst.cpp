/*
 * Plays out the breaking of a thing from settings held on the component. The constructor loads
 * defaults from the effects data, the builder may then change them, and Start reads them once to
 * play the sound, emit particles and throw out small boxes. The boxes are children of the owner,
 * which is queued for destruction after the same lifeTime they are given.
 */
#include "game/shooting/ShatterBurst.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/catalogue/GameData.h"
#include "game/shooting/FlyingPiece.h"
#include "game/shooting/ShootingKit.h"

namespace game {

ShatterBurst::ShatterBurst() {
    const ShatterTuning& tuning = GameData::Current().effects.shatter;
    pieces = tuning.pieces;
    pieceSize = tuning.pieceSize;
    lifeTime = tuning.lifeTime;
}

// Nothing is read again after this, so colour, shape and sizes must be set between adding the
// component and its first frame, as TargetBehaviorBonusProps does with the colour.
void ShatterBurst::Start() {
    const ShatterTuning& tuning = GameData::Current().effects.shatter;
    const engine::Vector3 origin = GetTransform().Position();
    if (sound) {
        ShootingKit& kit = ShootingKit::Get();
        kit.PlayRandom(kit.impactSource, {sound}, 0.0f);
    }
    auto* particles = Owner().AddComponent<engine::ParticleSystem>();
    engine::ParticleBurst burst = tuning.burst;
    burst.shape = shape;
    burst.startColor = color;
    // Same colour at zero alpha, so particles fade out without shifting hue.
    burst.endColor = color.WithAlpha(0.0f);
    particles->Emit(burst, origin, engine::Vector3::Up());
    if (transparent) {
        particles->Emit(tuning.glints, origin, engine::Vector3::Up());
    }

    const float size = pieceSize;
    // One unit cube is built on first use and shared by the pieces of later bursts too; each piece
    // gets its size from its scale.
    static const auto mesh = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box(engine::Vector3::One()));
    engine::Material material;
    material.color = color;
    material.transparent = transparent;
    for (int i = 0; i < pieces; ++i) {
        engine::GameObject* piece = engine::GameObject::Create("Piece", &Owner());
        piece->GetTransform().SetPosition(
            origin + engine::Vector3{engine::Random::Range(-tuning.pieceSpread, tuning.pieceSpread),
                                     engine::Random::Range(0.0f, tuning.pieceRise),
                                     engine::Random::Range(-tuning.pieceSpread, tuning.pieceSpread)});
        // On a unit cube the scale is the edge length: size 0.04 with a random factor of 1.5 gives
        // 0.06. One factor serves all three axes, so pieces stay cubes.
        piece->GetTransform().SetLocalScale(engine::Vector3::One() * size *
                                            engine::Random::Range(tuning.pieceScale.min, tuning.pieceScale.max));
        piece->AddComponent<engine::MeshRenderer>(mesh, material);
        auto* flight = piece->AddComponent<FlyingPiece>();
        flight->velocity = engine::Vector3{engine::Random::Range(-tuning.pieceSideSpeed, tuning.pieceSideSpeed),
                                           engine::Random::Range(tuning.pieceUpSpeed.min, tuning.pieceUpSpeed.max),
                                           engine::Random::Range(-tuning.pieceSideSpeed, tuning.pieceSideSpeed)};
        flight->lifeTime = lifeTime;
    }
    engine::Destroy(&Owner(), lifeTime);
}

}  // namespace game
