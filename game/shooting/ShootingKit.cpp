#include "game/shooting/ShootingKit.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/SoundLibrary.h"
#include "game/shooting/EffectBurst.h"
#include "game/shooting/SelfDestructAuto.h"

namespace game {
namespace {

engine::ParticleBurst Puff(engine::Color color, int count, float speed, float size, float life) {
    engine::ParticleBurst burst;
    burst.count = count;
    burst.shape = engine::ParticleShape::Puff;
    burst.speedMin = speed * 0.3f;
    burst.speedMax = speed;
    burst.spread = 0.5f;
    burst.gravity = -0.3f;
    burst.drag = 2.0f;
    burst.lifetimeMin = life * 0.6f;
    burst.lifetimeMax = life;
    burst.startSize = size;
    burst.endSize = size * 2.5f;
    burst.startColor = color;
    burst.endColor = color.WithAlpha(0.0f);
    return burst;
}

engine::Template ImpactSmokeTemplate() {
    return engine::Template("ImpactSmoke", [](engine::GameObject& root) {
        auto* effect = root.AddComponent<EffectBurst>();
        effect->bursts.push_back(Puff(engine::Color{0.75f, 0.72f, 0.68f, 0.8f}, 8, 0.8f, 0.03f, 0.6f));
        engine::ParticleBurst chips;
        chips.count = 6;
        chips.shape = engine::ParticleShape::Spark;
        chips.speedMin = 1.5f;
        chips.speedMax = 3.0f;
        chips.spread = 0.6f;
        chips.gravity = 9.8f;
        chips.lifetimeMin = 0.15f;
        chips.lifetimeMax = 0.3f;
        chips.startSize = 0.01f;
        chips.endSize = 0.005f;
        chips.startColor = engine::Color{1.0f, 0.85f, 0.5f, 1.0f};
        effect->bursts.push_back(chips);
    });
}

engine::Template BulletHoleTemplate() {
    return engine::Template("BulletHole", [](engine::GameObject& root) {
        static const auto mesh = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Plane(0.03f, 0.03f));
        engine::Material material;
        material.color = engine::Color{0.08f, 0.07f, 0.06f, 1.0f};
        material.doubleSided = true;
        // Lifted off the surface so it never flickers into it.
        engine::GameObject* decal = engine::GameObject::Create("Decal", &root);
        decal->GetTransform().SetLocalPosition(engine::Vector3{0.0f, 0.002f, 0.0f});
        decal->AddComponent<engine::MeshRenderer>(mesh, material);
        root.AddComponent<SelfDestructAuto>()->lifeTime = 6.0f;
    });
}

engine::Template ExplosionTemplate() {
    return engine::Template("Explosion", [](engine::GameObject& root) {
        auto* effect = root.AddComponent<EffectBurst>();
        engine::ParticleBurst fire = Puff(engine::Color{1.0f, 0.6f, 0.15f, 1.0f}, 30, 4.0f, 0.25f, 0.6f);
        fire.spread = 1.0f;
        effect->bursts.push_back(fire);
        engine::ParticleBurst smoke = Puff(engine::Color{0.2f, 0.2f, 0.2f, 0.8f}, 20, 1.5f, 0.4f, 1.6f);
        smoke.spread = 1.0f;
        effect->bursts.push_back(smoke);
        engine::ParticleBurst sparks;
        sparks.count = 24;
        sparks.shape = engine::ParticleShape::Spark;
        sparks.speedMin = 4.0f;
        sparks.speedMax = 9.0f;
        sparks.gravity = 9.8f;
        sparks.lifetimeMin = 0.3f;
        sparks.lifetimeMax = 0.8f;
        sparks.startSize = 0.03f;
        sparks.endSize = 0.01f;
        sparks.startColor = engine::Color{1.0f, 0.9f, 0.4f, 1.0f};
        effect->bursts.push_back(sparks);
    });
}

}  // namespace

ShootingKit& ShootingKit::Get() {
    if (ShootingKit* kit = Instance.Get().Get()) {
        return *kit;
    }
    engine::GameObject* object = engine::GameObject::Create("ShootingKit");
    ShootingKit* kit = object->AddComponent<ShootingKit>();
    kit->UseDefaults();
    return *kit;
}

void ShootingKit::Awake() {
    if (!Instance.Get()) {
        Instance = engine::Ref<ShootingKit>(this);
    }
    impactSource = Owner().AddComponent<engine::AudioSource>();
    impactSource->playOnAwake = false;
    reloadSource = Owner().AddComponent<engine::AudioSource>();
    reloadSource->playOnAwake = false;
}

void ShootingKit::OnDestroy() {
    if (Instance.Get() == this) {
        Instance = engine::Ref<ShootingKit>();
    }
}

void ShootingKit::UseDefaults() {
    impactSmoke = ImpactSmokeTemplate();
    bulletHole = BulletHoleTemplate();
    explosion = ExplosionTemplate();
    const auto clip = [](SoundId id) { return SoundLibrary::Get(id); };
    physicMatSounds = {
        {"Default", {clip(SoundId::WoodHit)}},
        {"Glass", {clip(SoundId::GlassBreak)}},
        {"Wood", {clip(SoundId::WoodHit)}},
        {"Paper", {clip(SoundId::WoodHit)}},
        {"Metal", {clip(SoundId::MetalPing)}},
        {"Coin", {clip(SoundId::Coins)}},
    };
    explosionClips = {clip(SoundId::Explosion)};
}

void ShootingKit::PlayRandom(engine::AudioSource* source, const std::vector<engine::ClipHandle>& clips, float delay) {
    if (source == nullptr || clips.empty()) {
        return;
    }
    const engine::ClipHandle& clip = clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
    if (delay <= 0.0f) {
        source->PlayOneShot(clip);
        return;
    }
    // Target sounds trail the shot a little; several may be waiting at once, so each keeps its own time.
    pending_.push_back(Pending{engine::Time::GameTime() + delay, source, clip});
}

void ShootingKit::Update() {
    const double now = engine::Time::GameTime();
    std::erase_if(pending_, [now](const Pending& sound) {
        if (sound.due > now) {
            return false;
        }
        sound.source->PlayOneShot(sound.clip);
        return true;
    });
}

}  // namespace game
