/*
 * Notifies the level's forwarder, then has the top canvas pop up the offer of this kind. Either
 * step is skipped when its object is absent.
 */
#include "game/panels/level/InGameOfferButton.h"

#include "engine/core/GameObject.h"
#include "game/core/TopCanvas.h"
#include "game/panels/level/LevelManagerCaller.h"

namespace game {

void InGameOfferButton::ShowOffer() {
    if (auto* caller = Owner().GetComponentInParent<LevelManagerCaller>()) {
        caller->A_InApp();
    }
    if (TopCanvas* root = TopCanvas::Instance.Get().Get()) {
        root->offers.PopUpOffer(kind);
    }
}

}  // namespace game
