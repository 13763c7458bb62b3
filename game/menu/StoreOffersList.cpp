/*
 * Builds the rows of the store's offers tab and switches each between for sale and owned. Build
 * gives every offer an OfferSlide, which opens the offer and, when refreshed, reports whether it
 * is still for sale. Refresh relies on the rows Build has stored and does nothing while there are
 * none.
 */
#include "game/menu/StoreOffersList.h"

#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/menu/OfferSlide.h"
#include "game/panels/OfferPanels.h"
#include "game/panels/level/PanelKit.h"

namespace game {

namespace {

// The order here is the order on screen, down each column in turn.
constexpr OfferKind kOffers[] = {
    OfferKind::AllLevels,   OfferKind::AllGuns,        OfferKind::HMG,          OfferKind::HMGPDR,
    OfferKind::MegaPack,    OfferKind::BestChoice,     OfferKind::RareBottles,  OfferKind::RemoveAds,
    OfferKind::EconomyPack, OfferKind::DoubleGunsPack, OfferKind::MiniGunsPack,
};

constexpr engine::Vector2 kRowSize{460.0f, 60.0f};
constexpr engine::Vector2 kSeeButton{150.0f, 48.0f};
constexpr float kOfferRowPitch = 72.0f;
constexpr float kOfferColumnPitch = 490.0f;
constexpr int kOfferColumns = 3;
constexpr engine::Color kRowFill{0.1f, 0.13f, 0.21f, 1.0f};
// Rows of an owned offer fade back.
constexpr float kOwnedAlpha = 0.45f;

}  // namespace

void StoreOffersList::Build(engine::GameObject& parent) {
    // Division rounded up: 11 offers in 3 columns give (11 + 2) / 3 = 4, so the columns hold 4, 4
    // and 3.
    const int perColumn = (static_cast<int>(std::size(kOffers)) + kOfferColumns - 1) / kOfferColumns;
    for (int index = 0; index < static_cast<int>(std::size(kOffers)); ++index) {
        const OfferKind offer = kOffers[index];
        const int column = index / perColumn;
        const int row = index % perColumn;
        // Offer 5 is column 1, row 1: x is 0 and y is 3 * 72 / 2 - 72 = 36. The 1.0f taken from
        // the column centres exactly three columns, so it must change along with kOfferColumns.
        const engine::Vector2 position{
            (static_cast<float>(column) - 1.0f) * kOfferColumnPitch,
            (static_cast<float>(perColumn) - 1.0f) * kOfferRowPitch / 2.0f - static_cast<float>(row) * kOfferRowPitch};
        engine::GameObject* card =
            panel::AddCard(parent, "Offer" + std::to_string(index), position, kRowSize, kRowFill, panel::kCardBorder);
        panel::AddLabel(*card, "Name", Caption(LookOf(offer).title), {-80.0f, 0.0f}, {280.0f, 56.0f}, 28.0f,
                        panel::kText, true, engine::TextAnchor::MiddleLeft);
        Row entry;
        entry.slide = card->AddComponent<OfferSlide>();
        entry.slide->kind = offer;
        // Kept on the slide because Refresh fades the whole row through this group.
        entry.slide->group = panel::AddGroup(*card);
        // The store does not list a removal of ads the player already has.
        entry.slide->hideWhenGone = offer == OfferKind::RemoveAds;
        entry.open = panel::AddButton(*card, "BtnSeeOffer", {140.0f, 0.0f}, kSeeButton, panel::Tone::Video,
                                      Caption(TextId::OfferSee));
        entry.open->onClick.Add(entry.slide, &OfferSlide::Open);
        // Shares its place with the button above; Refresh leaves only one of the two active.
        entry.status = panel::AddLabel(*card, "Status", Caption(TextId::MenuOfferOwned), {140.0f, 0.0f},
                                       {kSeeButton.x, 56.0f}, 26.0f, panel::kTitle);
        rows.push_back(entry);
    }
}

void StoreOffersList::Refresh() {
    for (const Row& row : rows) {
        // The slide's answer drives all three changes below, so button, status and fade cannot
        // disagree.
        const bool forSale = row.slide->Refresh();
        row.open->Owner().SetActive(forSale);
        row.status->Owner().SetActive(!forSale);
        // Set after the slide's own refresh, so this is the alpha that stands.
        row.slide->group->SetAlpha(forSale ? 1.0f : kOwnedAlpha);
    }
}

}  // namespace game
