#include "game/player/CarriedGun.h"

#include "engine/core/GameObject.h"
#include "game/art/GunModels.h"
#include "game/core/Layers.h"
#include "game/shooting/GunMechanics.h"

namespace game {

engine::GameObject* BuildCarriedGun(GunNames gun, engine::GameObject* holder, GunMechanics** mechanics) {
    engine::GameObject* model = BuildGunModel(gun, holder, kGunLayer);
    // Held to the right of and below the line of sight, the barrel toed in a little towards the crosshair.
    model->GetTransform().SetLocalPosition(GunModel(gun).hold);
    model->GetTransform().SetLocalEulerAngles({-1.0f, -3.0f, 0.0f});
    // Kept inactive until drawn: the gun reads its handling in Awake, so which gun it is must be known first.
    model->SetActive(false);
    auto* gunMechanics = model->AddComponent<GunMechanics>();
    gunMechanics->gun = gun;
    if (mechanics != nullptr) {
        *mechanics = gunMechanics;
    }
    return model;
}

}  // namespace game
