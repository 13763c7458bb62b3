/*
 * Builds the store under the menu canvas and hands its live parts to the MainMenuControl. Each tab
 * gets a button, a highlight and a page, and the last two go into storeTabGroups with the tab's
 * type. A tab button sends that same type through the caller's SetStoreTab, which is what lets a
 * click be matched to its group. No tab is chosen here and the pages share one place, so a tab has
 * to be set before the store looks right.
 */
#include "game/menu/StorePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/PanelTypes.h"
#include "game/core/UiKit.h"
#include "game/menu/CoinDisplay.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"
#include "game/menu/StoreGunList.h"
#include "game/menu/StoreOffersList.h"

namespace game {

namespace {

constexpr engine::Vector2 kTabButton{330.0f, 96.0f};
constexpr float kTabPitch = 360.0f;
constexpr float kTabY = 200.0f;
constexpr engine::Color kPillFill{0.12f, 0.16f, 0.26f, 1.0f};

struct TabLook {
    StoreTabs tab;
    TextId name;
    const char* icon;
    // What the tab says while there is nothing in it to buy; the coin tab always has its videos.
    TextId empty;
};

// One entry per tab, from left to right. The position in this table only places and names the
// nodes; the enum value is what identifies a tab.
constexpr TabLook kTabs[] = {
    {StoreTabs::tabBtnCoins, TextId::MenuTabCoins, "coin", TextId::MenuStoreCoinsEmpty},
    // The gun tab is never empty: it lists every gun.
    {StoreTabs::tabBtnGuns, TextId::MenuTabGuns, "ammo", TextId::MenuTabGuns},
    {StoreTabs::tabBtnOffers, TextId::MenuTabOffers, "gift", TextId::MenuStoreOffersNote},
    {StoreTabs::tabMoreGames, TextId::MenuTabMoreGames, "star", TextId::MenuStoreMoreGamesEmpty},
};

}  // namespace

engine::GameObject* BuildStorePanel(engine::GameObject& canvas, MainMenuControl& control) {
    engine::GameObject* root = ui::AddNode(canvas, "StorePanel");
    MainMenuControlCaller* caller = menupanel::SetUpRoot(*root);
    engine::GameObject* card =
        menupanel::AddPanelCard(*root, caller, Caption(TextId::MenuStoreTitle), &MainMenuControlCaller::BackStore);

    engine::GameObject* pill = panel::AddCard(*card, "StoreCoins", {600.0f, 320.0f}, {300.0f, 92.0f}, kPillFill);
    panel::AddIcon(*pill, "CoinIcon", "coin", {-105.0f, 0.0f}, 64.0f);
    auto* coins = pill->AddComponent<CoinDisplay>();
    coins->text = panel::AddLabel(*pill, "CoinCount", "0", {35.0f, 0.0f}, {200.0f, 80.0f}, 44.0f, panel::kTitle, true,
                                  engine::TextAnchor::MiddleRight);
    // The store has a coin display of its own, held apart from the top bar's.
    control.coinsStore = coins;

    // The count has to match the length of kTabs, and the 1.5 below centres exactly four tabs, so
    // a new tab changes both.
    for (int index = 0; index < 4; ++index) {
        const TabLook& look = kTabs[index];
        // Gives x -540, -180, 180 and 540; buttons 330 wide at a pitch of 360 leave 30 between
        // them.
        const float x = (static_cast<float>(index) - 1.5f) * kTabPitch;
        const std::string name = Caption(look.name);
        menupanel::AddValueButton(*card, caller, &MainMenuControlCaller::SetStoreTab, static_cast<int>(look.tab),
                                  "Tab" + std::to_string(index), {x, kTabY}, kTabButton, panel::Tone::Quiet, name,
                                  look.icon);
        StoreTabGroups group;
        group.tabType = look.tab;
        // A child of the card rather than of the button, so it must repeat the button's x. It lies
        // 62 below the button's centre and is 60 narrower than the button.
        group.tabHighlight = ui::AddPlaced(*card, "TabHighlight" + std::to_string(index), {0.5f, 0.5f},
                                           {x, kTabY - 62.0f}, {kTabButton.x - 60.0f, 8.0f});
        ui::AddImage(*group.tabHighlight, panel::kTitle)->SetRaycastTarget(false);
        group.tabPanel =
            ui::AddPlaced(*card, "TabPage" + std::to_string(index), {0.5f, 0.5f}, {0.0f, -90.0f}, {1500.0f, 460.0f});
        // The tab's type decides what goes on its page. The lists are built at once, but their
        // prices and owned marks wait for a refresh.
        if (look.tab == StoreTabs::tabBtnGuns) {
            auto* guns = group.tabPanel->AddComponent<StoreGunList>();
            guns->Build(*group.tabPanel, caller);
            control.storeGuns = guns;
        } else if (look.tab == StoreTabs::tabBtnOffers) {
            panel::AddLabel(*group.tabPanel, "Note", Caption(look.empty), {0.0f, 200.0f}, {1400.0f, 50.0f}, 32.0f,
                            panel::kText, false);
            // The list gets a node of its own, set lower than the page's centre, so that the note
            // has room above it.
            engine::GameObject* list =
                ui::AddPlaced(*group.tabPanel, "Offers", {0.5f, 0.5f}, {0.0f, -20.0f}, {1500.0f, 400.0f});
            auto* offers = list->AddComponent<StoreOffersList>();
            offers->Build(*list);
            // The coin tab matches none of these branches, so its page is left empty here.
            control.storeOffers = offers;
        } else if (look.tab != StoreTabs::tabBtnCoins) {
            panel::AddIcon(*group.tabPanel, "Icon", look.icon, {0.0f, 70.0f}, 140.0f, panel::kMuted);
            panel::AddLabel(*group.tabPanel, "Empty", Caption(look.empty), {0.0f, -70.0f}, {1300.0f, 60.0f}, 40.0f,
                            panel::kText, false);
        }
        // The group is copied into the list, so both of its objects must be set before this.
        control.storeTabGroups.push_back(group);
    }
    return root;
}

}  // namespace game
