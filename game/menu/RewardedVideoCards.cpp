/*
 * Lays out the menu's rewarded-video offers in three places and hands their live parts to one
 * MenuRewardedButtons. The file only builds: a press calls a method on that object, and the
 * counters, bars and buttons it has to update are stored in its fields. Amounts shown in captions
 * come from the reward rules in the game data, so the wording follows the rules. The object must
 * outlive the buttons wired to it.
 */
#include "game/menu/RewardedVideoCards.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/menu/MenuRewardedButtons.h"
#include "game/panels/level/PanelKit.h"

namespace game {

namespace {

using Video = void (MenuRewardedButtons::*)();
using engine::Vector2;

// Three cards of 440 at a pitch of 490 leave 50 between neighbours.
constexpr Vector2 kStoreCard{440.0f, 360.0f};
// The page reaches down to the panel's BACK; the cards keep clear of it.
constexpr float kStoreCardY = 20.0f;
constexpr float kStorePitch = 490.0f;
constexpr Vector2 kWatchButton{300.0f, 84.0f};
// The button covers y from -170 to -86, which keeps it 10 above the card's lower edge at -180 and
// below the progress bar, whose underside is at -75.
constexpr float kWatchY = -128.0f;
constexpr float kProgressY = -62.0f;
constexpr float kStoreBarWidth = 280.0f;
constexpr engine::Color kCardFill{0.12f, 0.16f, 0.26f, 1.0f};
constexpr engine::Color kBarBack{0.3f, 0.34f, 0.46f, 1.0f};

// The handler is a pointer to a member of MenuRewardedButtons, so one helper serves every offer
// and the caller picks which video a press starts.
engine::Button* AddWatchButton(engine::GameObject& parent, MenuRewardedButtons& buttons, Video video, std::string name,
                               Vector2 position, Vector2 size, std::string label) {
    engine::Button* button =
        panel::AddButton(parent, std::move(name), position, size, panel::Tone::Video, std::move(label), "play");
    button->onClick.Add(&buttons, video);
    return button;
}

// The videos watched so far, as a bar of `width` that fills towards the reward, and how many of how many beside it.
MenuRewardedButtons::CounterButton AddProgress(engine::GameObject& card, float y, float width) {
    constexpr float kCounterWidth = 100.0f;
    constexpr float kGap = 10.0f;
    // Bar, gap and counter are centred as one group. For a width of 280 the bar's centre is -55
    // and it spans -195 to 85; the counter's centre is 145 and it spans 95 to 195.
    const float barX = -(kGap + kCounterWidth) * 0.5f;
    MenuRewardedButtons::CounterButton progress;
    // The card travels with its bar and counter, so the whole offer can be reached through one
    // entry.
    progress.card = &card;
    engine::GameObject* bar = ui::AddPlaced(card, "VideoProgress", {0.5f, 0.5f}, {barX, y}, {width, 26.0f});
    // Neither image takes touches, since the bar is only there to be read.
    ui::AddImage(*bar, kBarBack)->SetRaycastTarget(false);
    engine::GameObject* filled = ui::AddStretched(*bar, "Fill");
    ui::AddImage(*filled, panel::kTitle)->SetRaycastTarget(false);
    progress.slider = bar->AddComponent<engine::Slider>();
    progress.slider->SetFillRect(filled->GetComponent<engine::RectTransform>());
    // The bar counts videos, so it moves in whole steps; being non-interactable keeps the player
    // from dragging it.
    progress.slider->SetWholeNumbers(true);
    progress.slider->SetInteractable(false);
    progress.counter = panel::AddLabel(card, "VideoCounter", "", {barX + (width + kCounterWidth) * 0.5f + kGap, y},
                                       {kCounterWidth, 50.0f}, 36.0f, panel::kTitle, true);
    return progress;
}

// Columns 0, 1 and 2 land at x -490, 0 and 490, with column 1 in the middle of the page. The lower
// part of the card is left free for the caller's progress bar and button.
engine::GameObject* AddStoreCard(engine::GameObject& page, const char* name, int column, TextId title,
                                 const std::string& note, const char* icon) {
    engine::GameObject* card = panel::AddCard(
        page, name, {(static_cast<float>(column) - 1.0f) * kStorePitch, kStoreCardY}, kStoreCard, kCardFill);
    panel::AddLabel(*card, "Title", Caption(title), {0.0f, 130.0f}, {400.0f, 60.0f}, 44.0f, panel::kTitle);
    panel::AddIcon(*card, "Icon", icon, {0.0f, 50.0f}, 90.0f);
    panel::AddLabel(*card, "Note", note, {0.0f, -18.0f}, {400.0f, 60.0f}, 26.0f, panel::kText, false)->SetWrap(true);
    return card;
}

}  // namespace

void AddMainPanelVideos(engine::GameObject& card, MenuRewardedButtons& buttons) {
    const std::string coins = std::to_string(GameData::Current().rewards.videoCoins);
    buttons.mainMenuSoloRewardedVideoBtn =
        AddWatchButton(card, buttons, &MenuRewardedButtons::MainMenuSoloVideo, "BtnVideoCoins", {-700.0f, -10.0f},
                       {320.0f, 120.0f}, Caption(TextId::MenuVideoCoins, {coins}));
    // The note is a child of the button, so it disappears with it. At y 88 it covers 66 to 110,
    // just above the button's top edge at 60.
    panel::AddLabel(buttons.mainMenuSoloRewardedVideoBtn->Owner(), "Note", Caption(TextId::MenuVideoCoinsNote),
                    {0.0f, 88.0f}, {320.0f, 44.0f}, 28.0f, panel::kText);

    engine::Button* removeAds = AddWatchButton(card, buttons, &MenuRewardedButtons::RemoveAdsVideo, "BtnRemoveAds",
                                               {700.0f, -10.0f}, {320.0f, 120.0f}, Caption(TextId::MenuRemoveAds));
    // The object is kept rather than the button component, so hiding it takes the note and the
    // counter badge along.
    buttons.RemoveAdsRewardedBtn = &removeAds->Owner();
    engine::GameObject* badge = panel::AddCard(removeAds->Owner(), "CounterBadge", {150.0f, 55.0f}, {70.0f, 70.0f},
                                               panel::kDanger, panel::kText);
    // Starts empty; the number is written through this pointer.
    buttons.removeAdsCounter =
        panel::AddLabel(*badge, "RemoveAdsCounter", "", {0.0f, 0.0f}, {70.0f, 70.0f}, 40.0f, panel::kText, true);
    panel::AddLabel(removeAds->Owner(), "Note", Caption(TextId::MenuRemoveAdsNote), {0.0f, 88.0f}, {320.0f, 44.0f},
                    28.0f, panel::kText);
}

void BuildStoreVideoCards(engine::GameObject& page, MenuRewardedButtons& buttons) {
    const RewardRules& rules = GameData::Current().rewards;
    const std::string videos = std::to_string(rules.trioVideos);
    const std::string watch = Caption(TextId::MenuWatchVideo);

    // One video pays at once here, so this card gets no progress bar, unlike the two trios.
    engine::GameObject* coins =
        AddStoreCard(page, "VideoCoins", 0, TextId::MenuStoreVideoCoinsTitle,
                     Caption(TextId::MenuStoreVideoCoinsNote, {std::to_string(rules.videoCoins)}), "coin");
    AddWatchButton(*coins, buttons, &MenuRewardedButtons::CoinsReward, "BtnWatchCoins", {0.0f, kWatchY}, kWatchButton,
                   watch);

    engine::GameObject* coinTrio =
        AddStoreCard(page, "CoinTrio", 1, TextId::MenuCoinTrioTitle,
                     Caption(TextId::MenuCoinTrioNote, {videos, std::to_string(rules.trioCoins)}), "coin");
    // Counters are appended to a list, so building the page twice for the same object would leave
    // two entries in it.
    buttons.storeCoinTrioRewarededBtns.push_back(AddProgress(*coinTrio, kProgressY, kStoreBarWidth));
    AddWatchButton(*coinTrio, buttons, &MenuRewardedButtons::StoreCoinTrioVideo, "BtnWatchCoinTrio", {0.0f, kWatchY},
                   kWatchButton, watch);

    engine::GameObject* gunTrio = AddStoreCard(page, "GunTrio", 2, TextId::MenuGunTrioTitle,
                                               Caption(TextId::MenuGunTrioNote, {videos}), "gun_Revolver");
    buttons.storeGunTrioRewarededBtns.push_back(AddProgress(*gunTrio, kProgressY, kStoreBarWidth));
    AddWatchButton(*gunTrio, buttons, &MenuRewardedButtons::StoreGunTrioVideo, "BtnWatchGunTrio", {0.0f, kWatchY},
                   kWatchButton, watch);
}

// Offers the same Revolver trio as the store, in a smaller card with its own handler and its own
// list of counters.
void AddGunPanelTrio(engine::GameObject& card, MenuRewardedButtons& buttons) {
    // In the bottom right corner, where NEXT stands for a gun that is owned: the trio shows only while the
    // Revolver is not.
    engine::GameObject* trio = panel::AddCard(card, "GunTrio", {600.0f, -318.0f}, {340.0f, 176.0f}, kCardFill);
    panel::AddLabel(*trio, "Title", Caption(TextId::MenuGunTrioTitle), {0.0f, 64.0f}, {320.0f, 40.0f}, 30.0f,
                    panel::kTitle);
    panel::AddLabel(*trio, "Note",
                    Caption(TextId::MenuGunTrioNote, {std::to_string(GameData::Current().rewards.trioVideos)}),
                    {0.0f, 32.0f}, {320.0f, 30.0f}, 20.0f, panel::kText, false);
    // A bar of 180 makes a group 290 wide, which fits the 340 card; the store's 280 would need
    // 390.
    MenuRewardedButtons::CounterButton progress = AddProgress(*trio, -4.0f, 180.0f);
    buttons.GunTrioRewarededBtns.push_back(progress);
    AddWatchButton(*trio, buttons, &MenuRewardedButtons::GunSelGunTrioVideo, "BtnWatchGunSelTrio", {0.0f, -52.0f},
                   {220.0f, 58.0f}, Caption(TextId::MenuWatchVideo));
}

}  // namespace game
