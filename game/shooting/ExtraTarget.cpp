/*
 * Reacts to a hit with an animation trigger and a sound, each skipped when its animator or audio
 * source is absent.
 */
#include "game/shooting/ExtraTarget.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

void ExtraTarget::TakeDamanage() {
    if (engine::Animator* animator = Owner().GetComponentInParent<engine::Animator>()) {
        animator->SetTrigger("Take Damage");
    }
    if (ghostHitAS != nullptr) {
        ghostHitAS->Play();
    }
}

}  // namespace game
