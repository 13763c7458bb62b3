#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: PCM at the mixer's rate, mono or stereo with the
// channels interleaved. It is made from float samples but kept as 16-bit
// ones, half the memory and still finer than any ear (a float of -1 to 1
// reads back within 1/32768 of what it was, beyond that range at its limit).
// Clips never change once made, so the game and the audio thread can share
// one through a shared pointer without locking.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr float kFromStored = 1.0f / 32768.0f;

    // `samples` holds frames × channels values; a trailing partial frame is dropped.
    AudioClip(std::string name, int channels, const std::vector<float>& samples);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frames() const { return frames_; }
    // Seconds at normal pitch.
    float Length() const { return static_cast<float>(frames_) / kSampleRate; }
    // Every sample as stored, frames × channels of them.
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    // One channel of one frame, from -1 to 1; a mono clip answers the same value for both channels.
    float Sample(int frame, int channel) const {
        return static_cast<float>(
                   samples_[static_cast<std::size_t>(frame) * channels_ + (channels_ == 2 ? channel : 0)]) *
               kFromStored;
    }

private:
    std::string name_;
    int channels_;
    int frames_;
    std::vector<std::int16_t> samples_;
};

using ClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace engine
