#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: float PCM at the mixer's rate, mono or stereo with
// the channels interleaved. Clips never change once made, so the game and the
// audio thread can share one through a shared pointer without locking.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    // `samples` holds frames × channels values; a trailing partial frame is dropped.
    AudioClip(std::string name, int channels, std::vector<float> samples);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frames() const { return frames_; }
    // Seconds at normal pitch.
    float Length() const { return static_cast<float>(frames_) / kSampleRate; }
    const std::vector<float>& Samples() const { return samples_; }
    // One channel of one frame; a mono clip answers the same value for both channels.
    float Sample(int frame, int channel) const {
        return samples_[static_cast<std::size_t>(frame) * channels_ + (channels_ == 2 ? channel : 0)];
    }

private:
    std::string name_;
    int channels_;
    int frames_;
    std::vector<float> samples_;
};

using ClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace engine
