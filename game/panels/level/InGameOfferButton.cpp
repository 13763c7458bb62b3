#include "game/panels/level/InGameOfferButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/catalogue/GameData.h"
#include "game/panels/level/LevelManagerCaller.h"
#include "game/panels/level/LevelManagerReferences.h"

namespace game {

void InGameOfferButton::ShowOffer() {
    if (auto* caller = Owner().GetComponentInParent<LevelManagerCaller>()) {
        caller->A_InApp();
    }
    const engine::Template panel = offer != nullptr ? GameData::Current().catalogue.*offer : engine::Template{};
    if (!panel) {
        engine::Log::Info("Offer " + offerName + " has no panel yet");
        return;
    }
    const auto* failPanel = Owner().GetComponentInParent<LevelManagerReferences>();
    engine::Instantiate(panel, failPanel != nullptr ? &failPanel->Owner() : Owner().Parent());
}

}  // namespace game
