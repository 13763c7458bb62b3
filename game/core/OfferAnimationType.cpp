/*
 * Brings an offer panel on screen and takes it off again, keeping the shared records in Offers in
 * step. SlideIn plays the entrance, IsDisplayingOffer lists the panel and may take a countdown
 * hold, and CloseOffer gives both back before the way out begins. The end of the last tween
 * destroys the panel, and OnDestroy then repeats the release, which does nothing if it was already
 * done.
 */
#include "game/core/OfferAnimationType.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameMode.h"
#include "game/core/Offers.h"

namespace game {

namespace {

constexpr float kSlideIn = 0.45f;
// Far enough off the 1920×1080 reference screen that a card of any size starts out of sight.
constexpr float kOffScreenX = 2000.0f;
constexpr float kOffScreenY = 1200.0f;
constexpr float kGrowFrom = 0.7f;

// The offset from the resting place to the side the card comes from. slideZFadeIn has no side and
// gives zero.
engine::Vector2 OffScreen(OfferAnimation anim) {
    switch (anim) {
        case OfferAnimation::slideInLeft:
            return {-kOffScreenX, 0.0f};
        case OfferAnimation::slideInRight:
            return {kOffScreenX, 0.0f};
        case OfferAnimation::slideInTop:
            return {0.0f, kOffScreenY};
        case OfferAnimation::slideInBottom:
            return {0.0f, -kOffScreenY};
        case OfferAnimation::slideZFadeIn:
            break;
    }
    return {};
}

bool InLevelScene() {
    engine::Runtime* runtime = engine::Runtime::Current();
    // Anything but the start-up and the menu plays a level.
    const int scene = runtime != nullptr ? runtime->Scenes().ActiveSceneIndex() : -1;
    return scene != GetBuildIndex(GameMap::Splash) && scene != GetBuildIndex(GameMap::MainMenu);
}

}  // namespace

void OfferAnimationType::SlideIn() {
    engine::GameObject* moving = card != nullptr ? card : &Owner();
    auto& rect = engine::RectTransform::Of(*moving);
    // Read before the card is moved, so SlideIn has to be called while the card still stands at
    // its resting place.
    const engine::Vector2 home = rect.AnchoredPosition();
    if (group != nullptr) {
        group->SetAlpha(0.0f);
        engine::Tween::Fade(group, 1.0f, kSlideIn).SetUpdate(true);
    }
    if (anim == OfferAnimation::slideZFadeIn) {
        moving->GetTransform().SetLocalScale({kGrowFrom, kGrowFrom, 1.0f});
        engine::Tween::Scale(moving, 1.0f, kSlideIn).SetEase(engine::Ease::OutBack).SetUpdate(true);
        return;
    }
    const engine::Vector2 away = OffScreen(anim);
    rect.SetAnchoredPosition({home.x + away.x, home.y + away.y});
    engine::Tween::MoveAnchored(moving, home, kSlideIn).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void OfferAnimationType::CloseOffer() {
    if (closing_) {
        return;
    }
    closing_ = true;
    // Released at the start of the way out, not its end, so the same kind of offer can be placed
    // anew while this panel is still leaving.
    IsDisplayingOffer(false);
    engine::GameObject* moving = card != nullptr ? card : &Owner();
    // Whatever is still sliding in stops where it is and leaves from there.
    engine::Tween::Kill(moving);
    if (group != nullptr) {
        engine::Tween::Kill(group);
        group->SetInteractable(false);
        engine::Tween::Fade(group, 0.0f, destroyAfter).SetUpdate(true);
    }
    const float seconds = std::max(destroyAfter, 0.0f);
    auto finished = [panel = &Owner()] { engine::Destroy(panel); };
    if (anim == OfferAnimation::slideZFadeIn) {
        engine::Tween::Scale(moving, kGrowFrom, seconds).SetUpdate(true).OnComplete(finished);
        return;
    }
    const engine::Vector2 from = engine::RectTransform::Of(*moving).AnchoredPosition();
    const engine::Vector2 away = OffScreen(anim);
    // SlideIn adds the offset and this subtracts it, so the card crosses the screen: with its home
    // at x 0, slideInLeft starts at -2000 and leaves towards 2000.
    engine::Tween::MoveAnchored(moving, {from.x - away.x, from.y - away.y}, seconds)
        .SetEase(engine::Ease::InQuad)
        .SetUpdate(true)
        .OnComplete(finished);
}

void OfferAnimationType::IsDisplayingOffer(bool isIt) {
    if (isIt == displaying_) {
        return;
    }
    displaying_ = isIt;
    auto& shown = Offers::displayed.Get();
    // Removing itself first rules out a second entry, and dead references go in the same pass. The
    // push below keeps the newest last, the order CloseTopOffer relies on.
    std::erase_if(shown, [this](const engine::Ref<OfferAnimationType>& offer) { return !offer || offer == this; });
    if (isIt) {
        shown.push_back(engine::Ref<OfferAnimationType>(this));
    }
    if (isIt && InLevelScene() && !Offers::IsTutorialRunning()) {
        // Remembered per panel, so the release matches the hold even if the scene or the tutorial
        // flag has changed by then.
        holdsCountdown_ = true;
        Offers::countdownHolds = Offers::countdownHolds.Get() + 1;
    } else if (!isIt && holdsCountdown_) {
        holdsCountdown_ = false;
        Offers::countdownHolds = std::max(0, Offers::countdownHolds.Get() - 1);
    }
}

void OfferAnimationType::OnDestroy() { IsDisplayingOffer(false); }

}  // namespace game
