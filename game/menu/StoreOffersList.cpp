#include "game/menu/StoreOffersList.h"

#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/panels/level/InGameOfferAvailability.h"
#include "game/panels/level/PanelKit.h"

namespace game {

namespace {

using Offers = InGameOfferAvailability;

struct Offer {
    TextId name;
    StoreOffersList::Availability available;
};

constexpr Offer kOffers[] = {
    {TextId::OfferAllLevels, &Offers::IsOfferAllLevelsAvailable},
    {TextId::OfferAllGuns, &Offers::IsOfferAllGunsAvailable},
    {TextId::OfferHMG, &Offers::IsOfferHMGAvailable},
    {TextId::OfferHMGPDR, &Offers::IsOfferHMGPDRAvailable},
    {TextId::OfferMegaPack, &Offers::IsOfferMegapackAvailable},
    {TextId::OfferBestChoice, &Offers::IsOfferBestChoiceAvailable},
    {TextId::OfferRareBottles, &Offers::IsOfferRareBottlesAvailable},
    {TextId::OfferRemoveAds, &Offers::IsOfferRemoveAdsAvailable},
    {TextId::OfferEconomyPack, &Offers::IsOfferEconomyPackAvailable},
    {TextId::OfferDoubleGunsPack, &Offers::IsOfferDoubleGunsPackAvailable},
    {TextId::OfferMiniGunsPack, &Offers::IsOfferMiniGunsPackAvailable},
};

constexpr engine::Vector2 kRowSize{460.0f, 60.0f};
constexpr float kRowPitch = 72.0f;
constexpr float kColumnPitch = 490.0f;
constexpr int kColumns = 3;
constexpr engine::Color kRowFill{0.1f, 0.13f, 0.21f, 1.0f};
// Rows of an owned offer fade back.
constexpr float kOwnedAlpha = 0.45f;

}  // namespace

void StoreOffersList::Build(engine::GameObject& parent) {
    const int perColumn = (static_cast<int>(std::size(kOffers)) + kColumns - 1) / kColumns;
    for (int index = 0; index < static_cast<int>(std::size(kOffers)); ++index) {
        const Offer& offer = kOffers[index];
        const int column = index / perColumn;
        const int row = index % perColumn;
        const engine::Vector2 position{
            (static_cast<float>(column) - 1.0f) * kColumnPitch,
            (static_cast<float>(perColumn) - 1.0f) * kRowPitch / 2.0f - static_cast<float>(row) * kRowPitch};
        engine::GameObject* card =
            panel::AddCard(parent, "Offer" + std::to_string(index), position, kRowSize, kRowFill, panel::kCardBorder);
        panel::AddLabel(*card, "Name", Caption(offer.name), {-60.0f, 0.0f}, {300.0f, 56.0f}, 28.0f, panel::kText, true,
                        engine::TextAnchor::MiddleLeft);
        Row entry;
        entry.available = offer.available;
        entry.status = panel::AddLabel(*card, "Status", "", {160.0f, 0.0f}, {120.0f, 56.0f}, 26.0f, panel::kTitle);
        entry.group = panel::AddGroup(*card);
        rows.push_back(entry);
    }
}

void StoreOffersList::Refresh() {
    const auto& prefs = engine::Preferences::Get();
    for (const Row& row : rows) {
        const bool forSale = row.available(prefs);
        row.status->SetText(Caption(forSale ? TextId::MenuOfferComing : TextId::MenuOfferOwned));
        row.group->SetAlpha(forSale ? 1.0f : kOwnedAlpha);
    }
}

}  // namespace game
