#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "game/core/OfferTypes.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

// One offer's entry in the menu (a carousel slide, a store row): usable only while its offer is still for sale,
// and opening the offer's panel when pressed.
class OfferSlide : public engine::Component {
public:
    OfferKind kind = OfferKind::AllGuns;
    engine::CanvasGroup* group = nullptr;
    // Hidden, not only greyed, once its offer is gone (the remove-ads entry).
    bool hideWhenGone = false;

    // Reads the save again; true while the offer is for sale.
    bool Refresh();
    void Open();

    // A slide of the carousel: the offer's first picture, its name and a button to see it.
    static OfferSlide* Build(engine::GameObject& parent, OfferKind kind, float width, float height);
};

// The menu's offers carousel at `position` of `parent`: one slide for each offer with a test of its own, the
// slides of offers no longer for sale left out. The slides are added to `slides`, for the menu's offer checks.
void BuildOffersCarousel(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                         std::vector<OfferSlide*>& slides);

}  // namespace game
