#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {
void NullAudioDevice::Pump(double seconds) {
    // Whole frames only; the fraction is carried so that long runs keep time.
    owedFrames_ += std::max(0.0, seconds) * AudioClip::kSampleRate;
    int frames = static_cast<int>(std::floor(owedFrames_));
    owedFrames_ -= frames;
    // Nobody hears this output, so the mixer only moves its voices on.
    GetMixer().Skip(frames);
}

}  // namespace engine
