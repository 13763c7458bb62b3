/*
 * Runs the game service panel: signing in, showing the player's name and score, and switching to
 * the achievements list and back. The sign-in itself belongs to TopCanvas; GPGSignIN starts it
 * there, and the result returns through the GPSSignInEve event to GooglePlaySetup, which repaints
 * the panel for either outcome. Achievements take a similar round trip: TopCanvas is asked for
 * them, and the desktop service answers through PanelAchievementsView, which calls
 * OpenAchievements. One of the two cards, main or achievements, gives way to the other as the list
 * opens and closes.
 */
#include "game/menu/GooglePlayPanelScript.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/menu/AchievementsList.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"
#include "game/menu/PlayerNameBadge.h"

namespace game {

namespace {

constexpr engine::Vector2 kCardSize{1000.0f, 700.0f};
constexpr engine::Vector2 kButtonSize{380.0f, 104.0f};
constexpr float kButtonsY = -250.0f;
// What the name's line holds at its smallest size.
constexpr std::size_t kNameLetters = 28;

// The desktop's game service draws its achievements screen in the panel that asked for it.
class PanelAchievementsView final : public engine::AchievementsView {
public:
    // The service shares ownership of the view, which can therefore outlast the panel. That is why
    // the panel is held through a Ref and looked up at each use rather than kept as a plain
    // pointer.
    explicit PanelAchievementsView(GooglePlayPanelScript* panel) : panel_(panel) {}

    void Open(std::vector<engine::AchievementState> achievements) override {
        if (GooglePlayPanelScript* live = panel_.Get()) {
            live->OpenAchievements(achievements);
        } else {
            engine::Log::Info("Game service: the achievements were asked for with no panel to show them");
        }
    }

private:
    engine::Ref<GooglePlayPanelScript> panel_;
};

// Takes null so that GooglePlaySetup and the others can run even where a part of the panel has not
// been set.
void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

// A fresh view for this panel is handed over each time it is enabled. OnDisable takes back only
// the event listener and leaves the view with the service.
void GooglePlayPanelScript::OnEnable() {
    TopCanvas::GPSSignInEve->Add(this, &GooglePlayPanelScript::GooglePlaySetup);
    engine::Services::Games().UseAchievementsView(std::make_shared<PanelAchievementsView>(this));
}

void GooglePlayPanelScript::OnDisable() {
    TopCanvas::GPSSignInEve->Remove(this, &GooglePlayPanelScript::GooglePlaySetup);
}

// There are three ways to begin: already signed in, signing in by itself when the stored
// preference is 1, or waiting for the player to press the button.
void GooglePlayPanelScript::Start() {
    const TopCanvas* root = InstanceOf<TopCanvas>();
    // Signed in earlier in this run: everything shows at once, with no second sign-in.
    if (root != nullptr && root->GPG_signedIn) {
        GooglePlaySetup(true);
    } else if (engine::Preferences::Get().GetInt(PreferenceKeys::pk_PlayerConnect) == 1) {
        // The signed-out look has to come first. The other way round, it would bring the sign-in
        // button back and overwrite the signing-in text, or even a result that had already
        // arrived.
        GooglePlaySetup(false);
        GPGSignIN();
    } else {
        GooglePlaySetup(false);
    }
}

void GooglePlayPanelScript::GPGSignIN() {
    TopCanvas* root = InstanceOf<TopCanvas>();
    if (root == nullptr) {
        return;
    }
    // The button goes away while the attempt runs, so it cannot be pressed twice; GooglePlaySetup
    // brings it back if the attempt fails. These changes come before the call to TopCanvas so that
    // a result arriving at once is not painted over.
    Show(SignInBtn, false);
    if (signInError != nullptr) {
        signInError->Owner().SetActive(false);
    }
    if (statusLabel != nullptr) {
        statusLabel->SetText(Caption(TextId::GameServiceSigningIn));
    }
    root->GPGSignIN();
}

// Runs both at the start and after each sign-in attempt, and sets every part for the given
// outcome, so it can be called again at any time. Without a TopCanvas there is no error text, the
// name is left as it was and the status reads as signed out.
void GooglePlayPanelScript::GooglePlaySetup(bool success) {
    const TopCanvas* root = InstanceOf<TopCanvas>();
    const std::string error = root != nullptr ? root->signInError : std::string();
    Show(SignInBtn, !success);
    Show(AchievementBtn, success);
    if (signInError != nullptr) {
        signInError->SetText(error.empty() ? std::string() : Caption(TextId::GameServiceFailed, {error}));
        // A failure shows this line only when there is a reason to give. Simply not having signed
        // in yet leaves the error empty and the line hidden.
        signInError->Owner().SetActive(!success && !error.empty());
    }
    if (playerNameLabel != nullptr && root != nullptr) {
        playerNameLabel->SetText(ShortName(root->userName, kNameLetters));
    }
    if (statusLabel != nullptr) {
        // The score is asked for only after a successful sign-in, and needs TopCanvas for the
        // leaderboard's id.
        statusLabel->SetText(success && root != nullptr
                                 ? Caption(TextId::GameServiceScore,
                                           {std::to_string(engine::Services::Games().Score(root->leaderboardID))})
                                 : Caption(TextId::GameServiceSignedOut));
    }
}

// Nothing on the panel changes here; the list appears only once the service calls back with the
// achievements.
void GooglePlayPanelScript::ShowAchievements() {
    if (TopCanvas* root = InstanceOf<TopCanvas>()) {
        root->ShowAchievements();
    }
}

void GooglePlayPanelScript::OpenAchievements(const std::vector<engine::AchievementState>& states) {
    if (achievementsCard == nullptr) {
        return;
    }
    // The list is filled while the main card is still showing, so the player does not see the
    // entries of an earlier visit.
    achievementslist::Fill(*achievementsCard, states);
    Show(mainCard, false);
    Show(achievementsCard, true);
}

// The result tells the caller whether there was a list to close. True means the main card is back
// on screen; false means nothing was changed, so a back press can go on to leave the panel.
bool GooglePlayPanelScript::CloseAchievements() {
    if (achievementsCard == nullptr || !achievementsCard->ActiveSelf()) {
        return false;
    }
    Show(achievementsCard, false);
    Show(mainCard, true);
    return true;
}

void BuildGooglePlayPanel(engine::GameObject& root) {
    MainMenuControlCaller* caller = menupanel::SetUpRoot(root);
    auto* script = root.AddComponent<GooglePlayPanelScript>();
    panel::AddBackdrop(root, 0.7f);
    engine::GameObject* card = panel::AddMainCard(root, kCardSize);
    script->mainCard = card;
    panel::AddTitle(*card, Caption(TextId::GameServiceTitle), {0.0f, 260.0f}, 900.0f, 72.0f);
    panel::AddIcon(*card, "Profile", "crosshair", {-380.0f, 140.0f}, 110.0f, panel::kTitle);
    // A name comes from outside the game: any markup in it is shown as typed, never obeyed.
    script->playerNameLabel = panel::AddLabel(*card, "PlayerName", "", {50.0f, 140.0f}, {720.0f, 90.0f}, 56.0f,
                                              panel::kText, true, engine::TextAnchor::MiddleLeft);
    script->playerNameLabel->SetRichText(false);
    script->playerNameLabel->SetWrap(false);
    script->playerNameLabel->SetBestFit(true, 28.0f, 56.0f);
    script->statusLabel =
        panel::AddLabel(*card, "Status", "", {0.0f, 20.0f}, {860.0f, 120.0f}, 36.0f, panel::kMuted, false);
    script->statusLabel->SetWrap(true);
    script->signInError =
        panel::AddLabel(*card, "SignInError", "", {0.0f, -100.0f}, {860.0f, 90.0f}, 32.0f, panel::kDanger, false);
    script->signInError->SetWrap(true);
    script->signInError->SetRichText(false);
    // Hidden until GooglePlaySetup has a failure with a reason to show.
    script->signInError->Owner().SetActive(false);
    menupanel::AddBusButton(*card, caller, &MainMenuControlCaller::BackGooglePlay, "BtnBack", {-220.0f, kButtonsY},
                            kButtonSize, panel::Tone::Back, Caption(TextId::MenuBack));
    // This button and the achievements button below share one position, so they must not show
    // together. GooglePlaySetup turns on one and turns off the other.
    engine::Button* signIn = panel::AddButton(*card, "BtnGameServiceSignIn", {220.0f, kButtonsY}, kButtonSize,
                                              panel::Tone::Go, Caption(TextId::MenuSignIn), "star");
    signIn->onClick.Add(script, &GooglePlayPanelScript::GPGSignIN);
    script->SignInBtn = &signIn->Owner();
    engine::Button* achievements = panel::AddButton(*card, "BtnAchievements", {220.0f, kButtonsY}, kButtonSize,
                                                    panel::Tone::Go, Caption(TextId::GameServiceAchievements), "star");
    achievements->onClick.Add(script, &GooglePlayPanelScript::ShowAchievements);
    script->AchievementBtn = &achievements->Owner();
    // The list is built on the root, not inside the main card, so hiding that card does not hide
    // the list with it.
    script->achievementsCard = achievementslist::Build(root, caller);
}

}  // namespace game
