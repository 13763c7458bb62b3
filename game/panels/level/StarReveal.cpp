/*
 * Replays the star animation on every enable: each flash is made transparent, then each earned
 * star gets a delayed scale tween, with a growing, fading flash if it has one. An earned star is
 * known by its sprite's name, so the sprites must be set before this component is enabled.
 */
#include "game/panels/level/StarReveal.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

// Alpha is this times 1 - t: 0.9 as the star starts, 0.45 halfway, 0 at the end.
constexpr float kFlashAlpha = 0.9f;

// The earned star's picture, as the panel's star images are given it.
bool Earned(const engine::Image& star) { return star.GetSprite().Name() == "star"; }

}  // namespace

void StarReveal::OnEnable() {
    int earned = 0;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        engine::Image* star = stars[i];
        // The flash list may be shorter than the star list; a star without a flash still pops in.
        engine::Image* flash = i < flashes.size() ? flashes[i] : nullptr;
        if (flash != nullptr) {
            engine::Tween::Kill(&flash->Owner());
            flash->SetColor(flash->GetColor().WithAlpha(0.0f));
        }
        if (star == nullptr || !Earned(*star)) {
            continue;
        }
        // The counter rises for earned stars only, so an unearned one leaves no pause. The first
        // three delays are 0.35, 0.70 and 1.05 seconds.
        const float delay = kFirstDelay + kBetweenStars * static_cast<float>(earned++);
        engine::Tween::Kill(&star->Owner());
        // Shrunk at once, since the tween waits out its delay and the star would otherwise stand
        // at full size until then.
        engine::RectTransform::Of(star->Owner()).SetLocalScale({0.0f, 0.0f});
        engine::Tween::Scale(&star->Owner(), 1.0f, kPopSeconds)
            .SetDelay(delay)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(true);
        if (flash != nullptr) {
            engine::RectTransform::Of(flash->Owner()).SetLocalScale({0.4f, 0.4f});
            engine::Tween::Scale(&flash->Owner(), 1.9f, kPopSeconds).SetDelay(delay).SetUpdate(true);
            // The flash is lit only once its star arrives, then fades as it grows.
            engine::Tween::To(
                flash, [] { return 0.0f; },
                [flash](float t) { flash->SetColor(flash->GetColor().WithAlpha(kFlashAlpha * (1.0f - t))); }, 1.0f,
                kPopSeconds)
                .SetDelay(delay)
                .SetEase(engine::Ease::Linear)
                .SetUpdate(true);
        }
    }
}

}  // namespace game
