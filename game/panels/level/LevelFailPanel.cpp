/*
 * Builds the panel of a lost level under the given root: title, reason, buttons and a row of offer
 * tiles. The offer tiles come from a table in which an entry also names the LevelManagerReferences
 * field that receives its tile's group, so one function can build them all. As on a won level, the
 * references component holds the parts that are filled or switched later, and the
 * LevelManagerCaller handles restart and home. The game mode is read once during building and
 * decides the title and whether the reason box makes room for the run summary.
 */
#include "game/panels/level/LevelFailPanel.h"
#include "game/core/TopCanvas.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/panels/ads/CheckAd.h"
#include "game/panels/level/ButtonFeel.h"
#include "game/panels/level/InGameOfferButton.h"
#include "game/panels/level/InfiniteRunSummary.h"
#include "game/panels/level/LevelManagerCaller.h"
#include "game/panels/level/LevelManagerReferences.h"
#include "game/panels/level/PanelKit.h"
#include "game/panels/level/RewardedVideoButton.h"
#include "game/panels/level/StackLayout.h"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;

// One tile of the offer row as plain data. The first member is a pointer to member: it picks a
// field of LevelManagerReferences without needing an object, so the table can be constexpr. The
// caption is an id that is turned into text when the tile is built.
struct Offer {
    engine::CanvasGroup* LevelManagerReferences::*group;
    OfferKind panel;
    const char* name;
    const char* icon;
    TextId caption;
};

// The tiles are created in this order. Eleven of them at 104 wide with ten gaps of 8 take 1224 of
// the row's 1260; a twelfth would need 1336 and no longer fit without a smaller tile or a wider
// row. A new offer also needs its own CanvasGroup field in the references and its own OfferKind.
constexpr Offer kOffers[] = {
    {&LevelManagerReferences::_RemoveAdsOfferStore, OfferKind::RemoveAds, "OfferRemoveAds", "video",
     TextId::OfferRemoveAds},
    {&LevelManagerReferences::_UnlockGunsOfferStore, OfferKind::AllGuns, "OfferAllGuns", "gun_Carbine",
     TextId::OfferAllGuns},
    {&LevelManagerReferences::_UnlockHMGOfferStore, OfferKind::HMG, "OfferHMG", "gun_HMG", TextId::OfferHMG},
    {&LevelManagerReferences::_UnlockHMGPDROfferStore, OfferKind::HMGPDR, "OfferHMGPDR", "gun_PDR",
     TextId::OfferHMGPDR},
    {&LevelManagerReferences::_UnlockLevelsOfferStore, OfferKind::AllLevels, "OfferAllLevels", "lock",
     TextId::OfferAllLevels},
    {&LevelManagerReferences::_MegapackOfferStore, OfferKind::MegaPack, "OfferMegaPack", "gift", TextId::OfferMegaPack},
    {&LevelManagerReferences::_RareBottlesOfferStore, OfferKind::RareBottles, "OfferRareBottles", "star",
     TextId::OfferRareBottles},
    {&LevelManagerReferences::_BestChoiceOfferStore, OfferKind::BestChoice, "OfferBestChoice", "tick",
     TextId::OfferBestChoice},
    {&LevelManagerReferences::_OfferEconomyPack, OfferKind::EconomyPack, "OfferEconomyPack", "coin",
     TextId::OfferEconomyPack},
    {&LevelManagerReferences::_OfferDoubleGunsPack, OfferKind::DoubleGunsPack, "OfferDoubleGunsPack", "gun_Blaster",
     TextId::OfferDoubleGunsPack},
    {&LevelManagerReferences::_OfferMiniGunsPack, OfferKind::MiniGunsPack, "OfferMiniGunsPack", "gun_Revolver",
     TextId::OfferMiniGunsPack},
};

constexpr engine::Vector2 kTileSize{104.0f, 118.0f};

// A small tile of the offer row; its group is what the panel switches off while the offer is not for sale.
void AddOfferTile(engine::GameObject& row, LevelManagerReferences& refs, const Offer& offer) {
    engine::GameObject* tile = ui::AddPlaced(row, offer.name, {0.5f, 0.5f}, {}, kTileSize);
    ui::AddImage(*tile, Color::Clear());
    panel::FillRounded(*tile, Color::FromBytes(120, 60, 190, 235), 18.0f);
    panel::AddIcon(*tile, "Icon", offer.icon, {0.0f, 16.0f}, 64.0f);
    engine::Text* caption =
        panel::AddLabel(*tile, "Caption", Caption(offer.caption), {0.0f, -38.0f}, {98.0f, 30.0f}, 16.0f);
    // The caption stays on one line and shrinks from 16 down to 10 to fit its width of 98, so a
    // long translation gets smaller letters instead of a second line.
    caption->SetWrap(false);
    caption->SetBestFit(true, 10.0f, 16.0f);
    auto* button = tile->AddComponent<engine::Button>();
    engine::CanvasGroup* group = panel::AddGroup(*tile);
    // The button feel and the references share this one group, so both act on the same tile.
    tile->AddComponent<ButtonFeel>()->group = group;
    // Writes the group into the field the table entry names. For the first entry this is the same
    // as assigning refs._RemoveAdsOfferStore.
    refs.*offer.group = group;
    // The opener carries the kind of offer, because the click handler itself gets no argument that
    // tells the tiles apart.
    auto* opener = tile->AddComponent<InGameOfferButton>();
    opener->kind = offer.panel;
    button->onClick.Add(opener, &InGameOfferButton::ShowOffer);
}

// An endless run's end also tells, under the reason, how far the run went and what a star needed.
void AddReason(engine::GameObject& card, LevelManagerReferences& refs, bool endless) {
    // The picture's centre is 110 from the left edge and it is 130 wide, so it ends at 175. Both
    // texts start at 210, which keeps them 35 clear of it.
    engine::GameObject* box = ui::AddPlaced(card, "Reason", {0.5f, 0.5f}, {0.0f, 150.0f}, {1060.0f, 180.0f});
    panel::FillRounded(*box, panel::kInset, 22.0f);
    engine::GameObject* picture =
        ui::AddPlaced(*box, "ReasonOfLevelFail", {0.0f, 0.5f}, {110.0f, 0.0f}, {130.0f, 130.0f});
    refs.ReasonOfLevelFail = ui::AddImage(*picture, Color::White(), "cross");
    // Reason pictures may differ in shape, so the aspect is kept instead of stretching them to the
    // square.
    refs.ReasonOfLevelFail->SetPreserveAspect(true);
    // The endless summary takes its height from the reason text. The box is 180 high, so the text
    // gets 160 in a normal level and 100 in an endless one, where its lower offset grows from 10
    // to 70.
    const float summaryHeight = endless ? 60.0f : 0.0f;
    engine::GameObject* text = ui::AddStretched(*box, "MissionFailReasonText");
    engine::RectTransform::Of(*text).SetOffsetMin({210.0f, 10.0f + summaryHeight});
    engine::RectTransform::Of(*text).SetOffsetMax({-30.0f, -10.0f});
    refs.MissionFailReasonText = ui::AddText(*text, "", 40.0f, panel::kText, TextAnchor::MiddleLeft, true);
    // A reason may run over several lines, and its letters shrink from 40 to 24 before the text
    // outgrows its space.
    refs.MissionFailReasonText->SetWrap(true);
    refs.MissionFailReasonText->SetBestFit(true, 24.0f, 40.0f);
    if (!endless) {
        return;
    }
    engine::GameObject* line = ui::AddStretched(*box, "InfiniteRunSummary");
    // Pulling the upper anchor down to the bottom edge turns the stretched object into a strip
    // whose offsets both count from there: it reaches from 14 to 74 and keeps the full width
    // between the side margins.
    engine::RectTransform::Of(*line).SetAnchorMax({1.0f, 0.0f});
    engine::RectTransform::Of(*line).SetOffsetMin({210.0f, 14.0f});
    engine::RectTransform::Of(*line).SetOffsetMax({-30.0f, 14.0f + summaryHeight});
    // The component sits on the card while its text lies inside the reason box, so the pointer has
    // to be handed over. The star score flag is set before Start writes the text for the first
    // time.
    auto* summary = card.AddComponent<InfiniteRunSummary>();
    summary->withStarScore = true;
    summary->text = ui::AddText(*line, "", 30.0f, panel::kTitle, TextAnchor::MiddleLeft, true);
    summary->text->SetBestFit(true, 18.0f, 30.0f);
}

void AddFailButtons(engine::GameObject& card, LevelManagerCaller& caller) {
    // The buttons need 440 and twice 300 plus two gaps of 26, together 1092 of the row's 1100.
    // StackLayout positions them, so they are created without a position.
    engine::GameObject* row = ui::AddPlaced(card, "Buttons", {0.5f, 0.5f}, {0.0f, -50.0f}, {1100.0f, 116.0f});
    row->AddComponent<StackLayout>()->vertical = false;
    row->GetComponent<StackLayout>()->spacing = 26.0f;
    // The row holds the continue offer, so the row can drop the button when the loss is final.
    engine::Button* watch = panel::AddButton(*row, "BtnContinueVideo", {}, {440.0f, 116.0f}, panel::Tone::Video,
                                             Caption(TextId::Continue), "video");
    auto* video = row->AddComponent<RewardedVideoButton>();
    // As the component is on the row and not on the button, it cannot find the button on its own
    // object and must be given it.
    video->button = watch;
    video->forFailure = true;
    watch->onClick.Add(video, &RewardedVideoButton::Watch);
    panel::AddButton(*row, "BtnRestart", {}, {300.0f, 116.0f}, panel::Tone::Neutral, Caption(TextId::FailRetry),
                     "retry")
        ->onClick.Add(&caller, &LevelManagerCaller::RestartLevel);
    panel::AddButton(*row, "BtnHome", {}, {300.0f, 116.0f}, panel::Tone::Back, Caption(TextId::Home), "home")
        ->onClick.Add(&caller, &LevelManagerCaller::GoHome);
}

}  // namespace

void BuildLevelFailPanel(engine::GameObject& root) {
    LevelManagerCaller* caller = panel::SetUpRoot(root);
    auto* refs = root.AddComponent<LevelManagerReferences>();
    // Set right after the component is added, as the references decide by this value which panel
    // they serve.
    refs->gPanel = GamePanels::LevelFail;
    // The backdrop is added before the card, so it comes first among the root's children and the
    // card is laid over it.
    panel::AddBackdrop(root, 0.68f);
    engine::GameObject* card = panel::AddMainCard(root, {1340.0f, 900.0f});

    const bool endless = TopCanvas::gameMode.Get() == GameMode::I;
    panel::AddTitle(*card, Caption(endless ? TextId::FailTitleInfinite : TextId::FailTitle), {0.0f, 355.0f}, 1000.0f,
                    88.0f, panel::kDanger);
    // The caption ends at -5 and the number starts at 5, so the two labels read as one line. The
    // number stays empty here and is written through the references.
    panel::AddLabel(*card, "LevelCaption", Caption(LevelCaptionOf(TopCanvas::gameMode)), {-265.0f, 280.0f},
                    {520.0f, 50.0f}, 38.0f, panel::kMuted, true, TextAnchor::MiddleRight);
    refs->FailLevelTxt = panel::AddLabel(*card, "FailLevelTxt", "", {105.0f, 280.0f}, {200.0f, 50.0f}, 42.0f,
                                         panel::kText, true, TextAnchor::MiddleLeft);
    AddReason(*card, *refs, endless);
    AddFailButtons(*card, *caller);

    panel::AddLabel(*card, "OffersCaption", Caption(TextId::FailOffers), {0.0f, -185.0f}, {600.0f, 40.0f}, 28.0f,
                    panel::kMuted);
    // The row takes its height from the tile size, so changing kTileSize changes both; the width
    // of 1260 has to be adapted by hand.
    engine::GameObject* offers = ui::AddPlaced(*card, "Offers", {0.5f, 0.5f}, {0.0f, -300.0f}, {1260.0f, kTileSize.y});
    auto* stack = offers->AddComponent<StackLayout>();
    stack->vertical = false;
    stack->spacing = 8.0f;
    for (const Offer& offer : kOffers) {
        AddOfferTile(*offers, *refs, offer);
    }
    root.AddComponent<CheckAd>();
}

}  // namespace game
