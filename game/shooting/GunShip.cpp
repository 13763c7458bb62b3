#include "game/shooting/GunShip.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/InstanceOf.h"
#include "game/shooting/LevelControl.h"

namespace game {

void GunShip::Awake() { BindMethod("Fire", &GunShip::Fire); }

void GunShip::OnEnable() { InvokeRepeating("Fire", kFirstShot, kShotEvery); }

void GunShip::OnDisable() { CancelInvoke("Fire"); }

void GunShip::Fire() {
    const engine::GameObject* muzzle = MuzzelPoint.Get();
    if (!bombPrefab || muzzle == nullptr) {
        return;
    }
    // Under the level, so the bombs go with it when it is left or replayed.
    LevelControl* level = InstanceOf<LevelControl>();
    engine::GameObject* bomb = bombPrefab.Instantiate(level != nullptr ? &level->Owner() : nullptr);
    bomb->GetTransform().SetPosition(muzzle->GetTransform().Position());
    bomb->GetTransform().SetRotation(muzzle->GetTransform().Rotation());
    bomb->SetActive(true);
    if (engine::Rigidbody* body = bomb->GetComponent<engine::Rigidbody>()) {
        // A force held for one physics step, the same push whatever the frame rate.
        const auto force = static_cast<float>(engine::Random::Range(kMinForce, kForceEnd));
        body->AddForce(muzzle->GetTransform().Up() * (force * engine::PhysicsWorld::kFixedStep),
                       engine::ForceMode::Impulse);
    }
    if (const engine::GameObject* speaker = FS.Get()) {
        if (auto* source = speaker->GetComponent<engine::AudioSource>(); source != nullptr && FireSound) {
            source->PlayOneShot(FireSound);
        }
    }
}

}  // namespace game
