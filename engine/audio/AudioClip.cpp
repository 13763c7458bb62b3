#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(std::clamp(channels, 1, 2)), samples_(std::move(samples)) {
    frames_ = static_cast<int>(samples_.size() / static_cast<std::size_t>(channels_));
    samples_.resize(static_cast<std::size_t>(frames_) * channels_);
}

}  // namespace engine
