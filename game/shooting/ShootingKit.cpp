/*
 * Supplies guns and targets with shared effects, surface sounds and two audio sources, reached
 * through one registered instance. Get returns that instance or builds one and fills it with
 * defaults; Awake registers a kit and OnDestroy withdraws it. Sounds asked for with a delay wait
 * in a queue that Update empties as game time passes.
 */
#include "game/shooting/ShootingKit.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/SoundLibrary.h"
#include "game/catalogue/GameData.h"
#include "game/shooting/EffectBurst.h"
#include "game/shooting/SelfDestructAuto.h"

namespace game {
namespace {

engine::Template ImpactSmokeTemplate() {
    // The effects data is read inside the recipe, when it runs, not when the template is made.
    return engine::Template("ImpactSmoke", [](engine::GameObject& root) {
        root.AddComponent<EffectBurst>()->bursts = GameData::Current().effects.impactSmoke;
    });
}

engine::Template BulletHoleTemplate() {
    return engine::Template("BulletHole", [](engine::GameObject& root) {
        // Shared by every hole, so repeated shots do not build new meshes.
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
        root.AddComponent<EffectBurst>()->bursts = GameData::Current().effects.explosion;
    });
}

}  // namespace

// Defaults are filled in for a kit created here and nowhere else; one that registered itself from
// a scene is returned as it is, with whatever templates and clips it holds.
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
    // The first kit to wake keeps the place. A later one still gets its own two sources but does
    // not replace it.
    if (!Instance.Get()) {
        Instance = engine::Ref<ShootingKit>(this);
    }
    impactSource = Owner().AddComponent<engine::AudioSource>();
    impactSource->playOnAwake = false;
    reloadSource = Owner().AddComponent<engine::AudioSource>();
    reloadSource->playOnAwake = false;
}

void ShootingKit::OnDestroy() {
    // The check keeps a second, unregistered kit from clearing the reference to the one in use
    // when it goes away.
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
        {"Default", {clip(SoundId::WoodHit)}}, {"Glass", {clip(SoundId::GlassBreak)}},
        {"Wood", {clip(SoundId::WoodHit)}},    {"Paper", {clip(SoundId::WoodHit)}},
        {"Metal", {clip(SoundId::MetalPing)}}, {"Coin", {clip(SoundId::Coins)}},
    };
    explosionClips = {clip(SoundId::Explosion)};
}

// A null source or an empty list is ignored. The source is kept as a plain pointer while a delayed
// sound waits, so it has to outlive the delay.
void ShootingKit::PlayRandom(engine::AudioSource* source, const std::vector<engine::ClipHandle>& clips, float delay) {
    if (source == nullptr || clips.empty()) {
        return;
    }
    // Relies on Range leaving out its upper bound: with three clips the index must be 0, 1 or 2.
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
    // Playing happens inside the removal test, so a sound is played and dropped in one pass. One
    // due at 12.30 is kept at 12.29 and played at the first update from 12.30 on. Sounds falling
    // due in the same frame start in the order they were queued, not by due time.
    std::erase_if(pending_, [now](const Pending& sound) {
        if (sound.due > now) {
            return false;
        }
        sound.source->PlayOneShot(sound.clip);
        return true;
    });
}

}  // namespace game
