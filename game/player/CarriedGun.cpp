#include "game/player/CarriedGun.h"

#include "engine/core/GameObject.h"
#include "game/art/GunModels.h"
#include "game/player/PlayerBuilder.h"

namespace game {

engine::GameObject* BuildCarriedGun(GunNames gun, engine::GameObject* holder, GunMechanics** mechanics) {
    engine::GameObject* model = BuildGunModel(gun, holder, kGunLayer);
    // Held to the right of and below the line of sight, the barrel toed in a little towards the crosshair.
    model->GetTransform().SetLocalPosition(GunModel(gun).hold);
    model->GetTransform().SetLocalEulerAngles({-1.0f, -3.0f, 0.0f});
    if (mechanics != nullptr) {
        *mechanics = nullptr;
    }
    return model;
}

}  // namespace game
