/*
 * Builds one reusable reward card, hidden, and fills it anew for each claim. The builder keeps
 * pointers to the icon and the statement, the two parts that change; title, sparkles and button
 * stay as built. Showing and hiding switch the whole overlay, backdrop included.
 */
#include "game/menu/RewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/effects/FadeInAnimation.h"
#include "game/menu/MenuEffects.h"
#include "game/panels/level/PanelKit.h"

namespace game {

RewardPopup* RewardPopup::Build(engine::GameObject& parent) {
    engine::GameObject* root = ui::AddStretched(parent, "RewardClaimedPopup");
    // The component is placed on the overlay's root, so Owner() in Show and Hide means the entire
    // pop-up.
    auto* popup = root->AddComponent<RewardPopup>();
    panel::AddBackdrop(*root, 0.75f);
    engine::GameObject* card = panel::AddCard(*root, "Card", {0.0f, 0.0f}, {760.0f, 520.0f});
    panel::AddTitle(*card, Caption(TextId::RewardPopupTitle), {0.0f, 180.0f}, 680.0f, 72.0f);
    // The prize rises into place as it fades in, then keeps beating gently while the card is up.
    engine::GameObject* holder = ui::AddPlaced(*card, "IconHolder", {0.5f, 0.5f}, {0.0f, 50.0f}, {150.0f, 150.0f});
    popup->icon_ = panel::AddIcon(*holder, "Icon", "gift", {0.0f, -40.0f}, 150.0f);
    // Zero alpha and the offset of 40 below the holder's centre are the starting point of the fade
    // and the rise.
    popup->icon_->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    popup->icon_->Owner().AddComponent<FadeInAnimation>()->animDuration = 0.35f;
    menueffects::AddSparkles(*card, {0.0f, 50.0f}, 105.0f);
    popup->statement_ = panel::AddLabel(*card, "Statement", "", {0.0f, -80.0f}, {680.0f, 90.0f}, 44.0f, panel::kText);
    // Markup in the statement is interpreted, so callers may colour parts of it.
    popup->statement_->SetRichText(true);
    popup->statement_->SetWrap(true);
    panel::AddButton(*card, "BtnCloseReward", {0.0f, -190.0f}, {340.0f, 100.0f}, panel::Tone::Go,
                     Caption(TextId::RewardPopupClose))
        ->onClick.Add(popup, &RewardPopup::Hide);
    root->SetActive(false);
    return popup;
}

void RewardPopup::Show(const std::string& statement, std::string_view icon) {
    // Text and sprite are replaced before the card is switched on, so the previous reward is not
    // seen.
    statement_->SetText(statement);
    icon_->SetSprite(engine::SpriteRegistry::Find(icon));
    Owner().SetActive(true);
    // Siblings added to the parent after the pop-up would otherwise be drawn over it.
    Owner().SetAsLastSibling();
}

void RewardPopup::Hide() { Owner().SetActive(false); }

}  // namespace game
