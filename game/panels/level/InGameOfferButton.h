#pragma once

#include "engine/core/Component.h"
#include "game/core/OfferTypes.h"

namespace game {

// One offer of the fail panel: its button has the session root place the
// offer's own panel over the fail panel.
class InGameOfferButton : public engine::Component {
public:
    OfferKind kind = OfferKind::AllGuns;

    void ShowOffer();
};

}  // namespace game
