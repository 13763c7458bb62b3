/*
 * Plays an entrance once from Start, by one of two routes chosen by isLooped. An object without an
 * image still moves and scales.
 */
#include "game/effects/FadeInAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

void FadeInAnimation::Start() {
    auto* image = Owner().GetComponent<engine::Image>();
    const engine::Vector2 anchor(1.0f, 1.0f);
    if (isLooped) {
        if (image != nullptr) {
            // Two yoyo loops go out and back, so the values end where they began.
            engine::Tween::Fade(image, 1.0f, animDuration).SetLoops(2, engine::LoopType::Yoyo);
        }
        engine::Tween::MoveAnchored(&Owner(), anchor, animDuration).SetLoops(2, engine::LoopType::Yoyo);
        engine::Tween::Scale(&Owner(), 1.0f, animDuration).SetLoops(2, engine::LoopType::Yoyo);
        return;
    }
    if (image != nullptr) {
        engine::Tween::Fade(image, 1.0f, animDuration);
    }
    // The move waits for the fade. With animDuration 0.4 the fade ends at 0.4 s, the move and
    // shrink at 0.8 s, and the endless beat between 0.9 and 1.1 starts at 1.2 s.
    engine::Tween::MoveAnchored(&Owner(), anchor, animDuration).SetDelay(animDuration);
    engine::Tween::Scale(&Owner(), 0.9f, animDuration).SetDelay(animDuration).OnComplete([this] {
        engine::Tween::Scale(&Owner(), 1.1f, animDuration).SetDelay(animDuration).SetLoops(-1, engine::LoopType::Yoyo);
    });
}

}  // namespace game
