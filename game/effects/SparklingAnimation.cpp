#include "game/effects/SparklingAnimation.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

// A pace in [1, 3] s that differs between neighbours yet stays the same from run to run: the game's own random
// numbers are left alone, so a seeded run plays the same whatever sparkles the menu shows.
float PaceOf(const engine::GameObject& object) {
    const std::size_t hash =
        std::hash<std::string>{}(object.Name()) ^ (static_cast<std::size_t>(object.GetSiblingIndex()) * 2654435761u);
    return 1.0f + 2.0f * static_cast<float>(hash % 1000u) / 999.0f;
}

}  // namespace

void SparklingAnimation::Start() {
    rand = PaceOf(Owner());
    auto* image = Owner().GetComponent<engine::Image>();
    if (image == nullptr) {
        return;
    }
    if (shouldFade) {
        engine::Tween::Fade(image, 0.0f, 1.0f).SetDelay(delay).OnComplete([this] { Owner().SetActive(false); });
        return;
    }
    engine::Tween::Fade(image, 0.0f, rand).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
