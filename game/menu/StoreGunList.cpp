/*
 * Builds the cards of the store's gun tab and keeps their buy buttons in step with the save. Build
 * must run first: it fills gunStoreBtns, indexed by gun number, and leaves the captions empty.
 * Refresh then reads ownership, price and unlock level afresh and sets one card's button, coin and
 * text. A click sends the gun's number to the caller's OnBuyGun.
 */
#include "game/menu/StoreGunList.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/EnumNames.h"
#include "game/core/PlayerProgress.h"
#include "game/menu/GunShop.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuEffects.h"
#include "game/menu/MenuPanelKit.h"

namespace game {

namespace {

constexpr int kGunColumns = 5;
constexpr engine::Vector2 kCardSize{280.0f, 185.0f};
// Cards are 280 by 185, so these pitches leave 20 between columns and 10 between rows.
constexpr float kGunColumnPitch = 300.0f;
constexpr float kGunRowPitch = 195.0f;
// The first row's centre in the tab page; the second keeps clear of the store's BACK below it.
constexpr float kFirstRowY = 125.0f;
// The gun panel's stage colour, so a gun looks the same in both places.
constexpr engine::Color kStageFill{0.12f, 0.16f, 0.26f, 1.0f};

}  // namespace

void StoreGunList::Build(engine::GameObject& parent, MainMenuControlCaller* caller) {
    for (int index = 0; index < Count<GunNames>; ++index) {
        const auto gun = static_cast<GunNames>(index);
        // A gun without data is skipped but keeps its number, so its place in the grid stays blank
        // and its entry stays null.
        if (GameData::Current().FindGun(gun) == nullptr) {
            continue;
        }
        const std::string name = ToString(gun);
        const int column = index % kGunColumns;
        const int row = index / kGunColumns;
        // Columns are centred on zero: x runs -600, -300, 0, 300, 600. Gun 7 is column 2 of row 1,
        // so it sits at x 0 and y 125 - 195 = -70.
        const engine::Vector2 position{(static_cast<float>(column) - (kGunColumns - 1) / 2.0f) * kGunColumnPitch,
                                       kFirstRowY - static_cast<float>(row) * kGunRowPitch};
        engine::GameObject* card = panel::AddCard(parent, "StoreGun" + name, position, kCardSize, kStageFill);
        panel::AddIcon(*card, "Picture", "gun_" + name, {0.0f, 45.0f}, 100.0f);
        panel::AddLabel(*card, "Name", name, {0.0f, -18.0f}, {260.0f, 36.0f}, 30.0f, panel::kTitle);
        Entry& entry = gunStoreBtns[static_cast<std::size_t>(index)];
        entry.buy =
            menupanel::AddValueButton(*card, caller, &MainMenuControlCaller::OnBuyGun, index, "BtnStoreBuy" + name,
                                      {0.0f, -72.0f}, {250.0f, 62.0f}, panel::Tone::Go, "", "coin");
        entry.price = entry.buy->Owner().GetComponentInChildren<engine::Text>(true);
        // Each card's streak starts a little later than the one before, so they do not flash as one.
        menueffects::AddFlare(entry.buy->Owner(), {250.0f, 62.0f}, 0.35f * static_cast<float>(index));
        // Found by the child names the button kit gives, so renaming them there loses the coin;
        // Refresh copes with a null here.
        entry.coin = entry.buy->Owner().Find("Face/Icon");
    }
}

// Does nothing for a number outside the enum or a gun without a card, so callers need not check
// first.
void StoreGunList::Refresh(GunNames gun) {
    if (!IsDefined(gun)) {
        return;
    }
    const Entry& entry = gunStoreBtns[static_cast<std::size_t>(gun)];
    if (entry.buy == nullptr) {
        return;
    }
    const bool owned = IsGunOwned(engine::Preferences::Get(), gun);
    const int price = gunshop::CoinPrice(gun);
    const int unlockLevel = gunshop::UnlockLevel(gun);
    // A negative price means the gun is not sold for coins; zero still counts as a price.
    entry.buy->SetInteractable(!owned && price >= 0);
    if (entry.coin != nullptr) {
        entry.coin->SetActive(!owned && price >= 0);
    }
    std::string label = Caption(TextId::MenuGunPurchased);
    // Owned wins over everything, then an unlock level, and only then the price. An unowned gun
    // with unlock level 12 shows the level even if it has a price.
    if (!owned && unlockLevel > 0) {
        label = Caption(TextId::MenuGunStoreUnlock, {std::to_string(unlockLevel)});
    } else if (!owned) {
        label = price >= 0 ? std::to_string(price) : Caption(TextId::MenuGunNotForCoins);
    }
    // Text that already matches is left alone, so repeated refreshes do not set it again.
    if (entry.price != nullptr && entry.price->GetText() != label) {
        entry.price->SetText(label);
    }
}

void StoreGunList::RefreshAll() {
    for (int index = 0; index < Count<GunNames>; ++index) {
        Refresh(static_cast<GunNames>(index));
    }
}

}  // namespace game
