/*
 * Builds the dialog that sells a mode once, with empty texts, and fills it again each time Show is
 * called for a mode. Show takes name, message and price from the catalogue, compares the price
 * with the coins in the save and only then makes the panel visible. The builder must have set the
 * view's pointers before that, since Show uses them without a test. Presses go through the caller
 * on the root, and the view itself changes nothing in the save.
 */
#include "game/menu/ModeBuyPanel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/PlayerProgress.h"
#include "game/core/UiKit.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"

namespace game {

void ModeBuyView::Show(GameMode mode) {
    const auto& modes = GameData::Current().catalogue.modeData;
    const auto index = static_cast<std::size_t>(mode);
    // A mode beyond the catalogue's list falls back to an empty entry instead of reading past the
    // end; a negative value becomes a huge index and ends up there too.
    const ModeData entry = index < modes.size() ? modes[index] : ModeData{};
    // Titles are in capitals across the menu.
    std::string name = entry.modeName;
    // Works byte by byte; the unsigned char parameter keeps bytes above 127 from reaching toupper
    // as negative numbers, which it does not allow.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    panel::SetTitleText(*title, Caption(TextId::MenuBuyModeTitle, {name}));
    message->SetText(entry.modeBuyAlternateMsg);
    price->SetText(Caption(TextId::MenuBuyModePrice, {std::to_string(entry.modeBuyPrice)}));
    // Coins equal to the price are enough: at a price of 500, 500 coins enable BUY, while 499
    // disable it and show the notice.
    const bool affordable = Coins(engine::Preferences::Get()) >= entry.modeBuyPrice;
    buy->SetInteractable(affordable);
    notEnoughCoins->SetActive(!affordable);
    Owner().SetActive(true);
}

engine::GameObject* BuildModeBuyPanel(engine::GameObject& canvas, MainMenuControl& control) {
    engine::GameObject* root = ui::AddNode(canvas, "ModeBuyPanel");
    MainMenuControlCaller* caller = menupanel::SetUpRoot(*root);
    panel::AddBackdrop(*root, 0.7f);
    engine::GameObject* card = panel::AddMainCard(*root, {1000.0f, 660.0f}, {0.0f, -40.0f});
    // The view sits on the root, so its Owner().SetActive(true) brings up backdrop and card
    // together.
    auto* view = root->AddComponent<ModeBuyView>();
    panel::AddIcon(*card, "Lock", "lock", {0.0f, 230.0f}, 96.0f, panel::kTitle);
    view->title = panel::AddTitle(*card, "", {0.0f, 130.0f}, 900.0f, 76.0f);
    view->message = panel::AddLabel(*card, "Message", "", {0.0f, 20.0f}, {860.0f, 110.0f}, 36.0f, panel::kText, false);
    view->message->SetWrap(true);
    view->price = panel::AddLabel(*card, "Price", "", {0.0f, -75.0f}, {600.0f, 70.0f}, 52.0f, panel::kTitle);
    view->price->SetRichText(true);
    view->notEnoughCoins = &panel::AddLabel(*card, "NotEnoughCoins", Caption(TextId::MenuNotEnoughCoins),
                                            {0.0f, -135.0f}, {860.0f, 44.0f}, 28.0f, panel::kDanger, false)
                                ->Owner();
    menupanel::AddBusButton(*card, caller, &MainMenuControlCaller::CloseModeBuying, "BtnBack", {-220.0f, -240.0f},
                            {400.0f, 108.0f}, panel::Tone::Back, Caption(TextId::MenuBack));
    // The press carries no mode, and Show does not keep the one it was given; BuyMode is called
    // without it.
    view->buy = menupanel::AddBusButton(*card, caller, &MainMenuControlCaller::BuyMode, "BtnBuyMode", {220.0f, -240.0f},
                                        {400.0f, 108.0f}, panel::Tone::Go, Caption(TextId::MenuBuyModeButton), "coin");
    control.modeBuyView = view;
    return root;
}

}  // namespace game
