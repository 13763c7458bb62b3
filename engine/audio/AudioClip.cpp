#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rounded to the nearest step; a sample that is not a number is silence.
std::int16_t Stored(float sample) {
    const float scaled = std::round(sample * 32768.0f);
    return std::isnan(scaled) ? 0 : static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, const std::vector<float>& samples)
    : name_(std::move(name)), channels_(std::clamp(channels, 1, 2)) {
    frames_ = static_cast<int>(samples.size() / static_cast<std::size_t>(channels_));
    samples_.resize(static_cast<std::size_t>(frames_) * channels_);
    std::transform(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(samples_.size()), samples_.begin(),
                   Stored);
}

}  // namespace engine
