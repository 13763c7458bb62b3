#include "game/effects/DialogueFadeIn.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

void DialogueFadeIn::OnEnable() {
    // A showing cut short leaves its tweens paused; they must not finish on top of this one.
    engine::Tween::Kill(&Owner());
    engine::Tween::MoveAnchored(&Owner(), engine::Vector2(1.0f, 1.0f), animDuration);
    engine::Tween::Scale(&Owner(), 1.1f, animDuration).SetLoops(4, engine::LoopType::Yoyo).OnComplete([this] {
        finished.Raise();
        if (engine::GameObject* parent = Owner().Parent()) {
            parent->SetActive(false);
        }
    });
}

}  // namespace game
