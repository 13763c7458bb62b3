/*
 * Keeps one clamped volume for the whole process and sends it to the mixer at once if there is
 * one; otherwise Audio::Install applies it later.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/ProcessStatics.h"

namespace engine {
namespace {

ProcessStatic<float> volume{1.0f};

}  // namespace

void AudioListener::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    if (Mixer* mixer = Audio::CurrentMixer()) {
        mixer->SetListenerVolume(volume);
    }
}

float AudioListener::Volume() { return volume; }

}  // namespace engine
