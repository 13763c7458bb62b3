#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/catalogue/PrefabManagerSO.h"

namespace game {

// One offer of the fail panel: its button opens the offer's own panel from
// the catalogue over the fail panel.
class InGameOfferButton : public engine::Component {
public:
    // The catalogue's template of the offer.
    engine::Template PrefabManagerSO::*offer = nullptr;
    std::string offerName;

    void ShowOffer();
};

}  // namespace game
