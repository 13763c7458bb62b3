#include "engine/services/SimulatedAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Color kBackdrop = Color::FromBytes(6, 8, 14, 240);
constexpr Color kCard = Color::FromBytes(28, 36, 58);
constexpr Color kAccent = Color::FromBytes(255, 190, 60);
constexpr Color kOverlayInk = Color::FromBytes(236, 230, 214);
constexpr Color kCloseColor = Color::FromBytes(60, 66, 84);

GameObject* AddElement(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* element = GameObject::Create(name, &parent);
    RectTransform::Of(*element).Place(anchor, position, size);
    return element;
}

Text* AddLabel(GameObject& object, std::string text, float fontSize, Color color, bool bold = false) {
    auto* label = object.AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetBold(bold);
    label->SetWrap(true);
    // Labels let the pointer through, so a press on the "X" reaches the close button beneath it.
    label->SetRaycastTarget(false);
    return label;
}

// The button comes back without a handler, because Open can connect it only once the overlay
// component exists.
Button* AddCloseButton(GameObject& parent) {
    GameObject* node = AddElement(parent, "CloseButton", {1.0f, 1.0f}, {-80.0f, -80.0f}, {100.0f, 100.0f});
    node->AddComponent<Image>()->SetColor(kCloseColor);
    GameObject* label = GameObject::Create("Label", node);
    RectTransform::Of(*label).Stretch();
    AddLabel(*label, "X", 56.0f, kOverlayInk, true);
    return node->AddComponent<Button>();
}

}  // namespace

SimulatedAdOverlay* SimulatedAdOverlay::Open(AdFormat format, AdListener listener, float playSeconds,
                                             int rewardAmount) {
    const bool rewarded = format == AdFormat::Rewarded;
    GameObject* root = GameObject::Create(rewarded ? "SimulatedRewardedAd" : "SimulatedInterstitialAd");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortOrder(kSortOrder);
    RectTransform::Of(*root).Stretch();
    DontDestroyOnLoad(root);

    // The backdrop takes the pointer: a press anywhere lands on the ad, never on the game.
    GameObject* backdrop = GameObject::Create("Backdrop", root);
    RectTransform::Of(*backdrop).Stretch();
    backdrop->AddComponent<Image>()->SetColor(kBackdrop);

    GameObject* card = AddElement(*root, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {1100.0f, 560.0f});
    card->AddComponent<Image>()->SetColor(kCard);
    AddLabel(*AddElement(*card, "Heading", {0.5f, 1.0f}, {0.0f, -90.0f}, {1000.0f, 110.0f}),
             rewarded ? "REWARDED VIDEO" : "ADVERTISEMENT", 72.0f, kAccent, true);
    AddLabel(*AddElement(*card, "Pitch", {0.5f, 0.5f}, {0.0f, 10.0f}, {960.0f, 200.0f}),
             "Steady Hands Gun Oil: smoother actions, cleaner shots.", 44.0f, kOverlayInk);

    auto* overlay = root->AddComponent<SimulatedAdOverlay>();
    overlay->format_ = format;
    overlay->listener_ = std::move(listener);
    // A negative length becomes 0, which earns at the first update. An interstitial also gets 0
    // but earns nothing, since Update checks the format.
    overlay->playSeconds_ = rewarded ? std::max(0.0f, playSeconds) : 0.0f;
    overlay->rewardAmount_ = rewardAmount;
    // Must be set before ShowCountdown below, which works out the seconds left from it.
    overlay->shownAt_ = Time::RealtimeSinceStartup();
    if (rewarded) {
        // Made for a rewarded ad alone; for an interstitial the pointer stays null, and Update
        // tests it before refreshing the text.
        overlay->countdown_ = AddLabel(*AddElement(*card, "Countdown", {0.5f, 0.0f}, {0.0f, 90.0f}, {1000.0f, 90.0f}),
                                       "", 48.0f, kOverlayInk, true);
        overlay->ShowCountdown();
    }
    AddCloseButton(*root)->onClick.Add(overlay, &SimulatedAdOverlay::Close);
    overlay->listener_.OnOpened();
    return overlay;
}

float SimulatedAdOverlay::SecondsLeft() const {
    // Elapsed time is taken in double and narrowed afterwards. A 5 s video shown at 100.0 has 3 s
    // left at 102.0 and 0 from 105.0 on.
    const double played = Time::RealtimeSinceStartup() - shownAt_;
    return std::max(0.0f, playSeconds_ - static_cast<float>(played));
}

void SimulatedAdOverlay::Update() {
    if (closed_) {
        return;
    }
    if (format_ == AdFormat::Rewarded && !earned_ && SecondsLeft() <= 0.0f) {
        // Set before the listener is told, so the reward is reported once. As this comes ahead of
        // the key check, pressing Escape in the very frame the time runs out still earns.
        earned_ = true;
        listener_.OnEarned(rewardAmount_);
    }
    if (countdown_ != nullptr) {
        ShowCountdown();
    }
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back)) {
        Close();
    }
}

void SimulatedAdOverlay::ShowCountdown() {
    // Rounding up makes 4.2 s read as 5 and 0.3 s as 1, so 0 is not shown while time remains.
    countdown_->SetText(earned_ ? "Reward earned. Close the video to collect it."
                                : "Reward in " + std::to_string(static_cast<int>(std::ceil(SecondsLeft()))) + " s");
}

void SimulatedAdOverlay::Close() {
    if (closed_) {
        return;
    }
    // The flag goes up before OnClosed, so a listener that shows another ad from there is not
    // refused because of this one: the service's Overlay() skips closed ads. It also keeps a
    // second press from reporting twice.
    closed_ = true;
    Destroy(&Owner());
    listener_.OnClosed();
}

}  // namespace engine
