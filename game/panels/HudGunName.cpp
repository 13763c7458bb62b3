/*
 * Polls the player's gun index every frame and rewrites the label when it differs from the index
 * last shown. Without a player, or with an index outside the gun range, the text becomes empty.
 */
#include "game/panels/HudGunName.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/EnumNames.h"
#include "game/core/InstanceOf.h"
#include "game/player/PlayerController.h"

namespace game {

void HudGunName::Update() {
    const PlayerController* player = InstanceOf<PlayerController>();
    const int gun = player != nullptr ? player->currentGunIndex : -1;
    // Leaves shown_ alone while there is no label, so a label assigned later still gets the
    // current name.
    if (gun == shown_ || label == nullptr) {
        return;
    }
    shown_ = gun;
    label->SetText(gun >= 0 && gun < PlayerController::kGunCount ? std::string(ToString(static_cast<GunNames>(gun)))
                                                                 : std::string());
}

}  // namespace game
