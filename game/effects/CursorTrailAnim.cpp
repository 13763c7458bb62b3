/*
 * Starts one endless linear move towards anchored position (1, 1), jumping back to the starting
 * place after each pass.
 */
#include "game/effects/CursorTrailAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

void CursorTrailAnim::Start() {
    engine::Tween::MoveAnchored(&Owner(), engine::Vector2(1.0f, 1.0f), animDuration)
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace game
