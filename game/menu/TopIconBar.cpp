/*
 * Builds the menu's top bar and gives the controller the bar and its coin display. The left group
 * is anchored to the bar's left edge and the coins and store button to its right edge, so both
 * keep their distance from the sides at any screen width. Clicks go through a
 * MainMenuControlCaller on the bar itself.
 */
#include "game/menu/TopIconBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/PanelTypes.h"
#include "game/core/UiKit.h"
#include "game/menu/CoinDisplay.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"
#include "game/menu/PlayerNameBadge.h"

namespace game {

namespace {

constexpr float kBarHeight = 130.0f;
constexpr engine::Vector2 kSmallButton{270.0f, 92.0f};

}  // namespace

engine::GameObject* BuildTopIconBar(engine::GameObject& canvas, MainMenuControl& control) {
    engine::GameObject* bar = ui::AddNode(canvas, "TopIconBar");
    engine::RectTransform& rect = engine::RectTransform::Of(*bar);
    // Both anchors lie on the canvas's top edge, one at each end, so the bar spans the full width.
    // The offsets then hang it 130 down from that edge.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, -kBarHeight});
    rect.SetOffsetMax({0.0f, 0.0f});
    auto* caller = bar->AddComponent<MainMenuControlCaller>();

    // Has to stay the bar's first child, as it is the element that gets shown and hidden by its
    // place.
    engine::GameObject* extras = ui::AddPlaced(*bar, "TopBarExtras", {0.0f, 0.5f}, {330.0f, 0.0f}, {600.0f, 100.0f});
    menupanel::AddBusButton(*extras, caller, &MainMenuControlCaller::Setting, "BtnSettings", {-150.0f, 0.0f},
                            kSmallButton, panel::Tone::Quiet, Caption(TextId::MenuSettings), "settings");
    engine::Button* signIn =
        menupanel::AddBusButton(*extras, caller, &MainMenuControlCaller::OnClickGooglePlay, "BtnSignIn", {150.0f, 0.0f},
                                kSmallButton, panel::Tone::Quiet, Caption(TextId::MenuSignIn), "star");
    auto* badge = signIn->Owner().AddComponent<PlayerNameBadge>();
    // The badge is given the button's own caption, so the name and the sign-in text share one
    // label.
    badge->label = signIn->Owner().GetComponentInChildren<engine::Text>(true);

    // This outer node carries the anchor to the right edge, and the card simply sits at its
    // centre.
    engine::GameObject* pillNode = ui::AddPlaced(*bar, "Coins", {1.0f, 0.5f}, {-510.0f, 0.0f}, {300.0f, 92.0f});
    engine::GameObject* pill = panel::AddCard(*pillNode, "CoinPill", {}, {300.0f, 92.0f});
    panel::AddIcon(*pill, "CoinIcon", "coin", {-105.0f, 0.0f}, 64.0f);
    auto* coins = pill->AddComponent<CoinDisplay>();
    coins->text = panel::AddLabel(*pill, "CoinCount", "0", {35.0f, 0.0f}, {200.0f, 80.0f}, 44.0f, panel::kTitle, true,
                                  engine::TextAnchor::MiddleRight);
    menupanel::AddValueButton(*bar, caller, &MainMenuControlCaller::OpenStore, static_cast<int>(StoreTabs::tabBtnCoins),
                              "BtnStore", {-200.0f, 0.0f}, kSmallButton, panel::Tone::Video, Caption(TextId::MenuStore),
                              "coin");
    // Picks out the store button as the bar's last child and anchors it to the right, so its -200
    // counts from that edge. It must directly follow the button: another child added in between
    // would be moved instead.
    engine::RectTransform::Of(*bar->GetChild(bar->ChildCount() - 1)).SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});

    control.TopIconBar = bar;
    control.coins = coins;
    return bar;
}

}  // namespace game
