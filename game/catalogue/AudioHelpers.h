#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace game {

// Sets the clip and plays it after `delay` seconds.
void PlayAudioSource(engine::AudioSource& source, engine::ClipHandle clip, float delay);
// Plays the source's current clip after `delay` seconds.
void PlayAudioSource(engine::AudioSource& source, float delay);

}  // namespace game
