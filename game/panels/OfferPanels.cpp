/*
 * Holds a table with the look of every offer and turns each row into a registered panel template.
 * RegisterOfferPanels gives the library a builder per row; when a builder runs, BuildOfferPanel
 * fills the root with a veil, a card, the icons, the texts and two buttons. The OfferAnimationType
 * on the root is given the parts it works on and receives the click on the close button. LookOf
 * reads the same table, so other code sees the same title, icons and animation as the panel.
 */
#include "game/panels/OfferPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/OfferAnimationType.h"
#include "game/core/UiKit.h"
#include "game/panels/level/PanelKit.h"

namespace game {

namespace {

using A = OfferAnimation;
using K = OfferKind;

// Rows must stand in the order of the OfferKind values, because LookOf uses the kind as an index
// and does not compare the kind field. A row left out would still compile, with the end of the
// array zero-filled, so add a kind and its row together. Unused icon places are empty strings and
// must come last in the row.
constexpr std::array<OfferLook, kOfferKindCount> kLooks = {{
    {K::AllGuns,
     TextId::OfferAllGuns,
     TextId::OfferAllGunsHolds,
     {"gun_Pistol", "gun_Sniper", "gun_HMG"},
     A::slideInBottom},
    {K::AllLevels, TextId::OfferAllLevels, TextId::OfferAllLevelsHolds, {"star", "pin", "star"}, A::slideInTop},
    {K::AllModes,
     TextId::OfferAllModes,
     TextId::OfferAllModesHolds,
     {"clock", "infinity", "aim_ring"},
     A::slideZFadeIn},
    {K::BestChoice,
     TextId::OfferBestChoice,
     TextId::OfferBestChoiceHolds,
     {"gun_ScarL", "heart", "video"},
     A::slideInLeft},
    {K::RareBottles,
     TextId::OfferRareBottles,
     TextId::OfferRareBottlesHolds,
     {"gift", "star", "gift"},
     A::slideInRight},
    {K::HMG, TextId::OfferHMG, TextId::OfferHMGHolds, {"gun_HMG", "", ""}, A::slideInBottom},
    {K::HMGPDR, TextId::OfferHMGPDR, TextId::OfferHMGPDRHolds, {"gun_HMG", "gun_PDR", ""}, A::slideInLeft},
    {K::CoinBundles,
     TextId::OfferCoinBundles,
     TextId::OfferCoinBundlesHolds,
     {"coin", "coin", "coin"},
     A::slideZFadeIn},
    {K::MegaPack, TextId::OfferMegaPack, TextId::OfferMegaPackHolds, {"gun_Carbine", "star", "video"}, A::slideInTop},
    {K::RemoveAds, TextId::OfferRemoveAds, TextId::OfferRemoveAdsHolds, {"video", "", ""}, A::slideInRight},
    {K::SpecialDiscount,
     TextId::OfferSpecialDiscount,
     TextId::OfferSpecialDiscountHolds,
     {"coin", "gift", ""},
     A::slideZFadeIn},
    {K::EconomyPack,
     TextId::OfferEconomyPack,
     TextId::OfferEconomyPackHolds,
     {"gun_Sniper", "coin", ""},
     A::slideInBottom},
    {K::DoubleGunsPack,
     TextId::OfferDoubleGunsPack,
     TextId::OfferDoubleGunsPackHolds,
     {"gun_Blaster", "gun_Carbine", ""},
     A::slideInLeft},
    {K::MiniGunsPack,
     TextId::OfferMiniGunsPack,
     TextId::OfferMiniGunsPackHolds,
     {"gun_CQ16", "gun_Revolver", "gun_Shotgun"},
     A::slideInRight},
}};

// These sizes depend on one another. Three icons of 170 at a pitch of 260 span 690 of the 900 wide
// shelf, and two buttons of 420 centred at 235 either side leave 50 between them and end 105 short
// of the card's edges.
constexpr engine::Vector2 kCard{1100.0f, 700.0f};
constexpr engine::Vector2 kShelf{900.0f, 210.0f};
constexpr float kIconSize = 170.0f;
constexpr float kIconPitch = 260.0f;
constexpr engine::Vector2 kButton{420.0f, 104.0f};
constexpr float kButtonX = 235.0f;
constexpr float kButtonY = -275.0f;
// A veil that still lets the player see what the offer came over.
constexpr float kVeilAlpha = 0.72f;

void BuildOfferPanel(const OfferLook& look, engine::GameObject& root) {
    engine::RectTransform::Of(root).Stretch();
    auto* offer = root.AddComponent<OfferAnimationType>();
    offer->kind = look.kind;
    offer->anim = look.anim;
    offer->destroyAfter = 0.35f;
    // The group sits on the root, above both veil and card, so its alpha applies to the two
    // together.
    offer->group = root.AddComponent<engine::CanvasGroup>();
    // Added before the card so that it lies behind it.
    panel::AddBackdrop(root, kVeilAlpha);
    engine::GameObject* card = panel::AddCard(root, "Card", {}, kCard);
    offer->card = card;

    panel::AddLabel(*card, "Heading", Caption(TextId::OfferHeading), {0.0f, 295.0f}, {900.0f, 50.0f}, 32.0f,
                    panel::kMuted);
    panel::AddTitle(*card, Caption(look.title), {0.0f, 225.0f}, 1000.0f, 80.0f);
    engine::GameObject* shelf = panel::AddCard(*card, "Shelf", {0.0f, 55.0f}, kShelf, panel::kInset);
    int count = 0;
    // Counts the names in use; the next loop then takes the first count entries, which is why
    // blanks may not stand between names.
    for (std::string_view icon : look.icons) {
        count += icon.empty() ? 0 : 1;
    }
    for (int index = 0; index < count; ++index) {
        // Centres the row whatever its length: one icon sits at 0, two at -130 and 130, three at
        // -260, 0 and 260. The halving is done in float, since integer division would push a pair
        // off centre.
        const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * kIconPitch;
        panel::AddIcon(*shelf, "Icon" + std::to_string(index), look.icons[static_cast<std::size_t>(index)], {x, 0.0f},
                       kIconSize);
    }
    panel::AddLabel(*card, "Holds", Caption(look.holds), {0.0f, -110.0f}, {960.0f, 110.0f}, 36.0f, panel::kText, false)
        ->SetWrap(true);
    panel::AddLabel(*card, "NotAvailable", Caption(TextId::OfferNotAvailable), {0.0f, -190.0f}, {960.0f, 50.0f}, 32.0f,
                    panel::kTitle, false);
    // The buy control is there so the deal reads as a deal, and is switched off so no one is led to expect one.
    panel::AddButton(*card, "BtnBuy", {-kButtonX, kButtonY}, kButton, panel::Tone::Go,
                     Caption(TextId::OfferBuyUnavailable), "lock")
        ->SetInteractable(false);
    panel::AddButton(*card, "BtnClose", {kButtonX, kButtonY}, kButton, panel::Tone::Back, Caption(TextId::OfferClose))
        ->onClick.Add(offer, &OfferAnimationType::CloseOffer);
}

}  // namespace

// There is no range check, so the kind must be one that has a row in the table.
const OfferLook& LookOf(OfferKind kind) { return kLooks[static_cast<std::size_t>(kind)]; }

void RegisterOfferPanels(engine::TemplateLibrary& library) {
    for (const OfferLook& look : kLooks) {
        // The builder keeps a reference to the row. That holds because kLooks has static storage
        // and the loop variable is itself a reference; a by-value loop variable would leave the
        // builder with a dangling one. Captions are looked up when the builder runs, not at
        // registration.
        library.Register(engine::Template(std::string(OfferTemplateName(look.kind)),
                                          [&look](engine::GameObject& root) { BuildOfferPanel(look, root); }));
    }
}

}  // namespace game
