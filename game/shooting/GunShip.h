#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

namespace game {

// A bomb launcher: while enabled it lobs a bomb from its muzzle a moment after it wakes and then once a second,
// each with a push of its own strength, so the bombs fall at varying range.
class GunShip : public engine::Component {
public:
    // The push of a bomb, in newtons over one physics step: at least the first, less than the second.
    static constexpr int kMinForce = 500;
    static constexpr int kForceEnd = 1000;
    static constexpr float kFirstShot = 0.3f;
    static constexpr float kShotEvery = 1.0f;

    engine::Template bombPrefab;
    // Bombs leave here along its up axis.
    engine::Ref<engine::GameObject> MuzzelPoint;
    // Carries the sound source the launch is heard from.
    engine::Ref<engine::GameObject> FS;
    engine::ClipHandle FireSound;

    void Fire();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
