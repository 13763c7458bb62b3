/*
 * Makes mono clips from known samples and pulls mixer output by hand, so that audio tests can
 * compare plain numbers.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audiotest {

inline engine::ClipHandle Constant(float value, int frames) {
    return std::make_shared<engine::AudioClip>("constant", 1, std::vector<float>(frames, value));
}

inline engine::ClipHandle Mono(std::vector<float> samples) {
    return std::make_shared<engine::AudioClip>("mono", 1, std::move(samples));
}

// Interleaved stereo output of `frames` frames.
inline std::vector<float> Pull(engine::Mixer& mixer, int frames) {
    // Filled with a value no test expects, so a sample the mixer leaves unwritten does not pass
    // for silence.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, -99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

inline double FramesToSeconds(int frames) { return static_cast<double>(frames) / engine::AudioClip::kSampleRate; }

}  // namespace audiotest
