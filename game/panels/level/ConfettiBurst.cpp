/*
 * Animates the images it was given each time it is enabled. Every confetti piece gets a random
 * column, fall time and delay, every sparkle a random spot and one flash, and a coroutine closes
 * the overlay after the configured time. The tweens and the wait all run on unscaled time, so
 * slowed play does not stretch the show. The lists must be filled with valid images before
 * enabling, since they are dereferenced without a check.
 */
#include "game/panels/level/ConfettiBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/GameData.h"
#include "game/panels/level/LevelManagerCaller.h"

namespace game {

namespace {

// Half the reference canvas, with room to start above it and end below it.
constexpr float kHalfWidth = 960.0f;
constexpr float kTop = 600.0f;
constexpr float kBottom = -620.0f;

}  // namespace

void ConfettiBurst::OnEnable() {
    for (engine::Image* piece : confetti) {
        Rain(*piece);
    }
    for (engine::Image* sparkle : sparkles) {
        Sparkle(*sparkle);
    }
    StartCoroutine(CloseAfterShow());
}

void ConfettiBurst::Rain(engine::Image& piece) {
    const ConfettiTuning& tuning = GameData::Current().effects.confetti;
    engine::GameObject* object = &piece.Owner();
    // The flutter below loops without end, so one from an earlier showing must be stopped before a
    // new one starts.
    engine::Tween::Kill(object);
    const float x = engine::Random::Range(-kHalfWidth, kHalfWidth);
    const float fall = engine::Random::Range(tuning.fallSeconds.min, tuning.fallSeconds.max);
    const float delay = engine::Random::Range(tuning.delaySeconds.min, tuning.delaySeconds.max);
    // Starts at or above kTop, by up to startRise, so the pieces do not enter in one straight
    // line.
    engine::RectTransform::Of(*object).SetAnchoredPosition({x, kTop + engine::Random::Range(0.0f, tuning.startRise)});
    // The fade of an earlier showing leaves the piece transparent.
    piece.SetColor(piece.GetColor().WithAlpha(1.0f));
    engine::Tween::MoveAnchored(object, {x + engine::Random::Range(-tuning.drift, tuning.drift), kBottom}, fall)
        .SetDelay(delay)
        .SetEase(engine::Ease::InSine)
        .SetUpdate(true);
    // A flutter: the piece turns its face and edge to the viewer as it falls.
    engine::Tween::Scale(object, engine::Vector3(tuning.flutterWidth, 1.0f, 1.0f),
                         engine::Random::Range(tuning.flutterSeconds.min, tuning.flutterSeconds.max))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine)
        .SetUpdate(true);
    // Timed to end as the piece lands: a delay of 1, a fall of 3 and a fade of 0.5 start it at 3.5
    // and finish it at 4. The fade should not be longer than delay and fall together, or its own
    // delay turns negative.
    engine::Tween::Fade(&piece, 0.0f, tuning.fadeSeconds).SetDelay(delay + fall - tuning.fadeSeconds).SetUpdate(true);
}

void ConfettiBurst::Sparkle(engine::Image& sparkle) {
    engine::GameObject* object = &sparkle.Owner();
    engine::Tween::Kill(object);
    // Kept inside the canvas, at most 864 units to either side, so that a sparkle is not cut off
    // at the edge.
    engine::RectTransform::Of(*object).SetAnchoredPosition(
        {engine::Random::Range(-kHalfWidth * 0.9f, kHalfWidth * 0.9f), engine::Random::Range(-420.0f, 460.0f)});
    // Starting from nothing, the two yoyo loops grow the sparkle to full size and shrink it away
    // again, so it is unseen both before its delay ends and afterwards.
    engine::RectTransform::Of(*object).SetLocalScale({0.0f, 0.0f});
    const ConfettiTuning& tuning = GameData::Current().effects.confetti;
    engine::Tween::Scale(object, 1.0f,
                         engine::Random::Range(tuning.sparkleGrowSeconds.min, tuning.sparkleGrowSeconds.max))
        .SetDelay(engine::Random::Range(tuning.sparkleDelaySeconds.min, tuning.sparkleDelaySeconds.max))
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(true);
}

engine::Routine ConfettiBurst::CloseAfterShow() {
    co_await engine::WaitForSecondsRealtime{GameData::Current().effects.confetti.showSeconds};
    // Without a forwarder on the same object the overlay stays open.
    if (auto* caller = Owner().GetComponent<LevelManagerCaller>()) {
        caller->CloseCompleteEffects();
    }
}

}  // namespace game
