/*
 * Makes the menu entries for offers and the carousel that holds a row of them. Each slide asks
 * OfferAvailability about its own kind against the current save, once when the carousel is built
 * and again at every press, and the result drives its group and, if wanted, its visibility. A
 * press that passes this check goes to the TopCanvas, which opens the offer's panel. Slides keep
 * no copy of the answer, so they must be refreshed after the save changes.
 */
#include "game/menu/OfferSlide.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/core/OfferAvailability.h"
#include "game/core/TopCanvas.h"
#include "game/core/UiKit.h"
#include "game/menu/InAppOffersAutoDisplay.h"
#include "game/panels/OfferPanels.h"
#include "game/panels/level/PanelKit.h"

namespace game {

namespace {

// Slides are built and added to the list in this order.
constexpr OfferKind kCarouselOffers[] = {
    OfferKind::AllGuns,     OfferKind::AllLevels,      OfferKind::MegaPack,     OfferKind::BestChoice,
    OfferKind::HMG,         OfferKind::HMGPDR,         OfferKind::RareBottles,  OfferKind::RemoveAds,
    OfferKind::EconomyPack, OfferKind::DoubleGunsPack, OfferKind::MiniGunsPack,
};
// The first slide stays a little longer, while the player takes in the menu.
constexpr float kFirstSlideLonger = 2.0f;

}  // namespace

bool OfferSlide::Refresh() {
    const bool forSale = OfferAvailability::IsOfferAvailable(kind, engine::Preferences::Get());
    if (group != nullptr) {
        group->SetInteractable(forSale);
    }
    if (hideWhenGone) {
        // Set both ways, so a hidden entry comes back if its offer is for sale again.
        Owner().SetActive(forSale);
    }
    return forSale;
}

void OfferSlide::Open() {
    // The offer may have gone since the slide was last refreshed, so the save is read again; if it
    // is gone, this also greys the slide.
    if (!Refresh()) {
        return;
    }
    // With no top canvas there is nowhere to open the panel, and the press does nothing.
    if (TopCanvas* root = TopCanvas::Instance.Get().Get()) {
        root->offers.PopUpOffer(kind);
    }
}

OfferSlide* OfferSlide::Build(engine::GameObject& parent, OfferKind kind, float width, float height) {
    const OfferLook& look = LookOf(kind);
    engine::GameObject* card =
        panel::AddCard(parent, std::string(OfferTemplateName(kind)), {}, {width, height}, panel::kCardFill);
    auto* slide = card->AddComponent<OfferSlide>();
    slide->kind = kind;
    slide->group = panel::AddGroup(*card);
    // In a row: the picture, the offer's name under a small heading, and the button at the right.
    const float left = -width / 2.0f;
    // Worked for 1000 by 200: the button is 300 wide, the picture's centre is at -400, the text
    // runs from -290 to 170 and the button from 186 to 486. The gap of 16 between text and button
    // holds for any size, but the text needs a width well above the height to have room.
    const float buttonWidth = width * 0.3f;
    panel::AddIcon(*card, "Icon", look.icons[0], {left + height / 2.0f, 0.0f}, height * 0.75f);
    const float textLeft = left + height + 10.0f;
    const float textWidth = width - height - buttonWidth - 40.0f;
    const float textX = textLeft + textWidth / 2.0f;
    panel::AddLabel(*card, "Heading", Caption(TextId::OfferHeading), {textX, height * 0.22f},
                    {textWidth, height * 0.3f}, height * 0.22f, panel::kMuted, true, engine::TextAnchor::MiddleLeft);
    panel::AddLabel(*card, "Name", Caption(look.title), {textX, -height * 0.14f}, {textWidth, height * 0.45f},
                    height * 0.36f, panel::kTitle, true, engine::TextAnchor::MiddleLeft);
    panel::AddButton(*card, "BtnSeeOffer", {width / 2.0f - buttonWidth / 2.0f - 14.0f, 0.0f},
                     {buttonWidth, height * 0.68f}, panel::Tone::Video, Caption(TextId::OfferSee))
        ->onClick.Add(slide, &OfferSlide::Open);
    return slide;
}

void BuildOffersCarousel(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                         std::vector<OfferSlide*>& slides) {
    engine::GameObject* page = ui::AddPlaced(parent, "OffersCarousel", {0.5f, 0.5f}, position, size);
    // Slides coming and going stay inside the page.
    page->AddComponent<engine::RectMask>();
    auto* carousel = page->AddComponent<InAppOffersAutoDisplay>();
    // The page is both the mask and the container, so the slides must be its direct children, as
    // the loop below makes them.
    carousel->slidesContainer = page;
    carousel->initDelay = kFirstSlideLonger;
    for (OfferKind kind : kCarouselOffers) {
        OfferSlide* slide = OfferSlide::Build(*page, kind, size.x, size.y);
        // Gives the slide its first state; hideWhenGone is still false, so only the group changes.
        slide->Refresh();
        // The list is added to, not cleared, so the caller may already hold other entries in it.
        slides.push_back(slide);
    }
}

}  // namespace game
