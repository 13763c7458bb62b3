#pragma once

#include <array>
#include <string_view>

#include "game/catalogue/TextId.h"
#include "game/core/OfferTypes.h"
#include "game/core/PanelTypes.h"

namespace engine {
class TemplateLibrary;
}

namespace game {

// What an offer's panel shows: its name, what it holds, the pictures of what it holds and how it comes in.
struct OfferLook {
    OfferKind kind;
    TextId title;
    TextId holds;
    std::array<std::string_view, 3> icons;
    OfferAnimation anim;
};

const OfferLook& LookOf(OfferKind kind);

// Registers the fourteen offer panels under their template names. Each is a card over a veil that keeps the
// screen behind out of reach: the deal, a buy control that says it cannot be bought here, and CLOSE.
void RegisterOfferPanels(engine::TemplateLibrary& library);

}  // namespace game
