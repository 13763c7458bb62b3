/*
 * Builds the main panel in code: title, PLAY, the play-time button, a row of extras, a row of
 * links and QUIT. One MainMenuControlCaller, made with the root, receives every press, so the
 * buttons hold no direct tie to the menu controller. Buttons with something to collect also get a
 * badge tied to a small test function. The addresses in the keeper decide which link buttons
 * exist.
 */
#include "game/menu/MainPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PanelTypes.h"
#include "game/core/UiKit.h"
#include "game/menu/ClaimBadge.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuEffects.h"
#include "game/menu/MenuLinks.h"
#include "game/menu/MenuPanelKit.h"
#include "game/menu/PlayTimeButton.h"
#include "game/panels/level/StackLayout.h"
#include "game/timed/DailyRewards.h"
#include "game/timed/PlatformDailyTasks.h"
#include "game/timed/PlayTimeReward.h"

namespace game {

namespace {

// Shared by the buttons of the extras row and their badges, so a change here keeps the two in
// step.
constexpr engine::Vector2 kExtraButton{330.0f, 104.0f};
constexpr engine::Vector2 kLinkButton{280.0f, 84.0f};

// The address only decides whether the button is made; what a press does comes from the action
// alone. The two must therefore be passed as a matching pair.
void AddLink(engine::GameObject& links, MainMenuControlCaller* caller, menupanel::Action action, std::string name,
             TextId label, const std::string& address) {
    // A link this build has no address for gets no button: pressing it could do nothing.
    if (!IsMenuLinkOpenable(address)) {
        return;
    }
    menupanel::AddBusButton(links, caller, action, std::move(name), {}, kLinkButton, panel::Tone::Quiet,
                            Caption(label));
}

bool CalendarDayReady() {
    DailyRewards& calendar = DailyRewards::Get();
    // The count is brought up to date before it is read, or a reward that has just come due could
    // be missed.
    calendar.CheckRewards();
    return calendar.availableReward > 0;
}

bool TaskRewardReady() { return PlatformDailyTasks::Get().AnyClaimable(); }

// A fresh PlayTimeReward is made from the current data on each call, so nothing here can go stale
// between two questions.
bool PlayTimeReady() { return PlayTimeReward(GameData::Current().timed.playTime).Claimable(); }

// A wheel whose data could not be read cannot spin, so it promises nothing.
bool FreeSpinReady() {
    // Both conditions must hold: FreeSpinOrder at zero and at least one sector on the wheel.
    return MainMenuAutonomousStatics::FreeSpinOrder == 0 && !GameData::Current().timed.wheel.sectors.empty();
}

// The button is made with an empty caption, and its text is handed to PlayTimeButton instead.
void AddPlayTimeButton(engine::GameObject& card, MainMenuControlCaller* caller) {
    constexpr engine::Vector2 size{440.0f, 88.0f};
    engine::Button* button =
        menupanel::AddBusButton(card, caller, &MainMenuControlCaller::PlayTimeRoutine, "BtnPlayTime", {0.0f, -322.0f},
                                size, panel::Tone::Neutral, "", "time");
    auto* countdown = button->Owner().AddComponent<PlayTimeButton>();
    countdown->button = button;
    // AddBusButton returns only the button, so its text has to be looked up among the children.
    countdown->label = button->Owner().GetComponentInChildren<engine::Text>(true);
    // The test itself is passed, not its result, so the badge is not tied to what was true while
    // the panel was being built.
    ClaimBadge::Add(button->Owner(), size.x, size.y, &PlayTimeReady);
}

}  // namespace

// Returns the root, already placed under the canvas. The keeper is read for its addresses during
// the build and is not stored here.
engine::GameObject* BuildMainPanel(engine::GameObject& canvas, const MainMenuAutonomous& keeper) {
    engine::GameObject* root = ui::AddNode(canvas, "MainMenuPanel");
    // Must come before any button, since each one is wired to this caller.
    MainMenuControlCaller* caller = menupanel::SetUpRoot(*root);
    engine::GameObject* card = ui::AddPlaced(*root, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1080.0f});
    // Shares the title's centre at (0, 250). At 200 high against the title's 150 it reaches 25
    // beyond it above and below, so the two are best moved together.
    menueffects::AddDriftingBand(*card, {0.0f, 250.0f}, {1920.0f, 200.0f}, "aim_ring");
    menueffects::ShadeTitle(*panel::AddTitle(*card, Caption(TextId::MenuTitle), {0.0f, 250.0f}, 1400.0f, 150.0f));
    panel::AddLabel(*card, "Tagline", Caption(TextId::MenuTagline), {0.0f, 140.0f}, {1400.0f, 60.0f}, 40.0f,
                    panel::kText, false);
    constexpr engine::Vector2 kPlaySize{560.0f, 170.0f};
    engine::Button* play =
        menupanel::AddBusButton(*card, caller, &MainMenuControlCaller::onMainPlayBtn, "BtnPlay", {0.0f, -10.0f},
                                kPlaySize, panel::Tone::Go, Caption(TextId::MenuPlay), "crosshair");
    // Outline and flare take the same size as the button; changing kPlaySize resizes all three.
    menueffects::AddPulsingOutline(play->Owner(), kPlaySize);
    menueffects::AddFlare(play->Owner(), kPlaySize, 0.8f);

    AddPlayTimeButton(*card, caller);

    engine::GameObject* extras = ui::AddPlaced(*card, "Extras", {0.5f, 0.5f}, {0.0f, -215.0f}, {1700.0f, 110.0f});
    // The layout places the buttons, which is why those in this row are added with an empty
    // position. At full size, 330 of width and 30 of spacing put each button 360 after the one
    // before.
    auto* row = extras->AddComponent<StackLayout>();
    row->vertical = false;
    row->spacing = 30.0f;
    engine::Button* calendar =
        menupanel::AddBusButton(*extras, caller, &MainMenuControlCaller::DailyRewardsButton, "BtnDailyRewards", {},
                                kExtraButton, panel::Tone::Neutral, Caption(TextId::MenuDailyRewards), "gift");
    ClaimBadge::Add(calendar->Owner(), kExtraButton.x, kExtraButton.y, &CalendarDayReady);
    engine::Button* tasks =
        menupanel::AddBusButton(*extras, caller, &MainMenuControlCaller::ShowDailyTaskEnginePanel, "BtnDailyTasks", {},
                                kExtraButton, panel::Tone::Neutral, Caption(TextId::MenuDailyTasks), "tick");
    ClaimBadge::Add(tasks->Owner(), kExtraButton.x, kExtraButton.y, &TaskRewardReady);
    engine::Button* wheel =
        menupanel::AddBusButton(*extras, caller, &MainMenuControlCaller::SpinButton, "BtnFreeSpin", {}, kExtraButton,
                                panel::Tone::Neutral, Caption(TextId::MenuWheel), "retry");
    ClaimBadge::Add(wheel->Owner(), kExtraButton.x, kExtraButton.y, &FreeSpinReady);
    // The store needs to know which tab to open, so its button carries a number where its
    // neighbours carry none.
    menupanel::AddValueButton(*extras, caller, &MainMenuControlCaller::OpenStore,
                              static_cast<int>(StoreTabs::tabBtnOffers), "BtnStoreMain", {}, kExtraButton,
                              panel::Tone::Video, Caption(TextId::MenuStore), "coin");
    menupanel::AddBusButton(*extras, caller, &MainMenuControlCaller::RateButton, "BtnRate", {}, kExtraButton,
                            panel::Tone::Neutral, Caption(TextId::MenuRate), "heart");

    // Left of the bottom banner's strip, which a phone's ad fills in the middle of the screen's foot.
    engine::GameObject* links = ui::AddPlaced(*card, "Links", {0.5f, 0.5f}, {-620.0f, -420.0f}, {640.0f, 90.0f});
    auto* linkRow = links->AddComponent<StackLayout>();
    linkRow->vertical = false;
    linkRow->spacing = 24.0f;
    // Sharing needs the game's own address and is held to the same test as the links that follow.
    if (IsMenuLinkOpenable(keeper.gameURL)) {
        menupanel::AddBusButton(*links, caller, &MainMenuControlCaller::OnAndroidTextSharingClick, "BtnShare", {},
                                kLinkButton, panel::Tone::Quiet, Caption(TextId::MenuShare));
    }
    AddLink(*links, caller, &MainMenuControlCaller::PrivacyPolicy, "BtnPrivacy", TextId::MenuPrivacy,
            keeper.privacyURL);
    AddLink(*links, caller, &MainMenuControlCaller::KestrelmoorPlayStore, "BtnMoreGames", TextId::MenuMoreGames,
            keeper.developerURL);
    AddLink(*links, caller, &MainMenuControlCaller::OpenLinkedIn, "BtnLinkedIn", TextId::MenuLinkedIn,
            keeper.linkedInURL);
    AddLink(*links, caller, &MainMenuControlCaller::OpenYoutube, "BtnYoutube", TextId::MenuYoutube, keeper.youtubeURL);
    AddLink(*links, caller, &MainMenuControlCaller::OpenFacebook, "BtnFacebook", TextId::MenuFacebook,
            keeper.facebookURL);
    // QUIT hangs on the card rather than in a row, so it has a position of its own and does not
    // shift when links are left out.
    menupanel::AddBusButton(*card, caller, &MainMenuControlCaller::ExitButton, "BtnQuit", {760.0f, -420.0f},
                            {260.0f, 90.0f}, panel::Tone::Back, Caption(TextId::MenuQuit));
    return root;
}

}  // namespace game
