/*
 * Plays a source's clip after a delay; the overload given a clip sets it before handing over to
 * the other.
 */
#include "game/catalogue/AudioHelpers.h"

#include "engine/audio/AudioSource.h"

namespace game {

void PlayAudioSource(engine::AudioSource& source, engine::ClipHandle clip, float delay) {
    source.SetClip(std::move(clip));
    PlayAudioSource(source, delay);
}

void PlayAudioSource(engine::AudioSource& source, float delay) { source.PlayDelayed(delay); }

}  // namespace game
