#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kChunkFrames = 1024;

}  // namespace

NullAudioDevice::NullAudioDevice() : scratch_(static_cast<std::size_t>(kChunkFrames) * Mixer::kChannels) {}

void NullAudioDevice::Pump(double seconds) {
    // Whole frames only; the fraction is carried so that long runs keep time.
    owedFrames_ += std::max(0.0, seconds) * AudioClip::kSampleRate;
    int frames = static_cast<int>(std::floor(owedFrames_));
    owedFrames_ -= frames;
    do {
        const int chunk = std::min(frames, kChunkFrames);
        GetMixer().Mix(scratch_.data(), chunk);
        frames -= chunk;
    } while (frames > 0);
}

}  // namespace engine
