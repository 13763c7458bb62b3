#pragma once

#include "engine/core/Component.h"
#include "game/core/OfferTypes.h"
#include "game/core/PanelTypes.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

// On every offer panel: how it comes on screen and how it goes. The slides run in real time, so an offer shown
// while the game is slowed (or paused) still moves at its own pace.
class OfferAnimationType : public engine::Component {
public:
    OfferKind kind = OfferKind::AllGuns;
    OfferAnimation anim = OfferAnimation::slideInBottom;
    // The slide out takes this long; then the panel is destroyed.
    float destroyAfter = 1.0f;
    // The part that slides (the card); the root's group fades the veil behind it.
    engine::GameObject* card = nullptr;
    engine::CanvasGroup* group = nullptr;

    void SlideIn();
    // The close control: slides the panel out and destroys this panel, and only this one, once it is gone.
    void CloseOffer();
    // Counts the panel as on screen (or not); in a level, outside the guided first run, it holds the countdown
    // while it is up.
    void IsDisplayingOffer(bool isIt);
    bool IsClosing() const { return closing_; }

protected:
    // A panel that goes by any other way (its scene, a reset) still lets go of the countdown.
    void OnDestroy() override;

private:
    bool displaying_ = false;
    bool holdsCountdown_ = false;
    bool closing_ = false;
};

}  // namespace game
