#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::atomic<VoiceId> nextVoice{1};

constexpr float kMaxPitch = 4.0f;

// After a peak the limiter's gain comes back to unity over about this long:
// slow enough not to pump with each shot, quick enough that the tail of a
// volley is not left ducked.
constexpr float kLimiterReleaseSeconds = 0.15f;
const float kLimiterRelease = 1.0f - std::exp(-1.0f / (kLimiterReleaseSeconds * AudioClip::kSampleRate));

VoiceSettings Sanitised(VoiceSettings settings) {
    settings.volume = std::clamp(settings.volume, 0.0f, 1.0f);
    settings.pitch = std::clamp(settings.pitch, 0.0f, kMaxPitch);
    return settings;
}

}  // namespace

Mixer::Mixer() {
    // Room for a busy frame of commands and the full voice count, so the audio
    // thread's containers never grow while it mixes.
    pending_.reserve(256);
    inbox_.reserve(256);
    voices_.reserve(kMaxVoices);
}

VoiceId Mixer::Play(ClipHandle clip, const VoiceSettings& settings, double delaySeconds) {
    const VoiceId id = nextVoice.fetch_add(1, std::memory_order_relaxed);
    if (clip == nullptr || clip->Frames() == 0) {
        return id;
    }
    const int delayFrames = static_cast<int>(std::lround(std::max(0.0, delaySeconds) * AudioClip::kSampleRate));
    Push(CommandType::Play, id, std::move(clip), Sanitised(settings), delayFrames);
    return id;
}

void Mixer::Change(VoiceId voice, const VoiceSettings& settings) {
    Push(CommandType::Change, voice, nullptr, Sanitised(settings));
}

void Mixer::SetVoicePaused(VoiceId voice, bool paused) {
    Push(paused ? CommandType::Pause : CommandType::Resume, voice);
}

void Mixer::Stop(VoiceId voice) { Push(CommandType::Stop, voice); }

void Mixer::StopAll() { Push(CommandType::StopAll, 0); }

void Mixer::SetListenerVolume(float volume) {
    listenerVolume_.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
}

void Mixer::Push(CommandType type, VoiceId voice, ClipHandle clip, const VoiceSettings& settings, int delayFrames) {
    const std::lock_guard lock(commandsLock_);
    pending_.push_back({type, voice, std::move(clip), settings, delayFrames});
}

void Mixer::ApplyCommands() {
    {
        const std::unique_lock lock(commandsLock_, std::try_to_lock);
        if (!lock.owns_lock() || pending_.empty()) {
            return;
        }
        // Both lists keep their capacity, so the swap neither allocates nor frees.
        std::swap(pending_, inbox_);
    }
    for (Command& command : inbox_) {
        if (command.type == CommandType::Play) {
            Start(command);
        } else if (command.type == CommandType::StopAll) {
            voices_.clear();
        } else if (Voice* voice = FindVoice(command.voice)) {
            switch (command.type) {
                case CommandType::Change:
                    voice->settings = command.settings;
                    break;
                case CommandType::Pause:
                case CommandType::Resume:
                    voice->paused = command.type == CommandType::Pause;
                    break;
                case CommandType::Stop:
                    voices_.erase(voices_.begin() + (voice - voices_.data()));
                    break;
                default:
                    break;
            }
        }
    }
    inbox_.clear();
}

void Mixer::Start(Command& command) {
    Voice voice{command.voice, std::move(command.clip), command.settings, 0.0, command.delayFrames, false};
    if (static_cast<int>(voices_.size()) < kMaxVoices) {
        voices_.push_back(std::move(voice));
        return;
    }
    // Full: the oldest one-shot gives way, since a loop going silent is far
    // more noticeable than the tail of an old shot.
    auto victim = std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
        return std::pair(a.settings.loop, a.id) < std::pair(b.settings.loop, b.id);
    });
    *victim = std::move(voice);
}

Mixer::Voice* Mixer::FindVoice(VoiceId id) {
    auto found = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& voice) { return voice.id == id; });
    return found == voices_.end() ? nullptr : &*found;
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);
    mixedFrames_.fetch_add(static_cast<std::uint64_t>(frames), std::memory_order_relaxed);
    ApplyCommands();
    if (Paused()) {
        return;
    }
    const float listener = ListenerVolume();
    // A finished voice drops its clip reference here. The game keeps its clips
    // cached, so this is almost never the last reference and nothing is freed
    // on the audio thread.
    std::erase_if(voices_, [&](Voice& voice) { return !MixVoice(voice, out, frames, listener); });
    Limit(out, frames);
}

void Mixer::Limit(float* out, int frames) {
    // The gain drops at once to what keeps the frame under the limit, so no
    // sample ever overshoots, and both channels share it so the image stays
    // put. A mix that stays under the limit passes untouched.
    for (float* frame = out; frame != out + static_cast<std::ptrdiff_t>(frames) * kChannels; frame += kChannels) {
        limiterGain_ += (1.0f - limiterGain_) * kLimiterRelease;
        const float peak = std::max(std::abs(frame[0]), std::abs(frame[1]));
        if (peak * limiterGain_ > kLimit) {
            limiterGain_ = kLimit / peak;
        }
        frame[0] = std::clamp(frame[0] * limiterGain_, -kLimit, kLimit);
        frame[1] = std::clamp(frame[1] * limiterGain_, -kLimit, kLimit);
    }
}

void Mixer::Skip(int frames) {
    mixedFrames_.fetch_add(static_cast<std::uint64_t>(frames), std::memory_order_relaxed);
    ApplyCommands();
    if (Paused()) {
        return;
    }
    std::erase_if(voices_, [&](Voice& voice) { return !SkipVoice(voice, frames); });
}

bool Mixer::SkipVoice(Voice& voice, int frames) {
    if (voice.paused) {
        return true;
    }
    const int waited = std::min(voice.delayFrames, frames);
    voice.delayFrames -= waited;
    const double length = voice.clip->Frames();
    voice.position += static_cast<double>(voice.settings.pitch) * (frames - waited);
    if (voice.position < length) {
        return true;
    }
    if (!voice.settings.loop) {
        return false;
    }
    voice.position = std::fmod(voice.position, length);
    return true;
}

bool Mixer::MixVoice(Voice& voice, float* out, int frames, float listenerVolume) const {
    if (voice.paused) {
        return true;
    }
    int frame = std::min(voice.delayFrames, frames);
    voice.delayFrames -= frame;

    const AudioClip& clip = *voice.clip;
    const VoiceSettings& settings = voice.settings;
    const int length = clip.Frames();
    const float gain = settings.mute ? 0.0f : settings.volume * (settings.ignoreListenerVolume ? 1.0f : listenerVolume);
    const bool stereo = clip.Channels() == 2;

    for (; frame < frames; ++frame) {
        if (voice.position >= length) {
            if (!settings.loop) {
                return false;
            }
            voice.position = std::fmod(voice.position, static_cast<double>(length));
        }
        const int index = static_cast<int>(voice.position);
        const float blend = static_cast<float>(voice.position - index);
        // Between the last frame and the first, a loop blends into its start; a
        // one-shot holds its last value rather than inventing a fade.
        const int next = index + 1 < length ? index + 1 : (settings.loop ? 0 : index);
        const float left = clip.Sample(index, 0) + (clip.Sample(next, 0) - clip.Sample(index, 0)) * blend;
        const float right =
            stereo ? clip.Sample(index, 1) + (clip.Sample(next, 1) - clip.Sample(index, 1)) * blend : left;
        out[frame * 2] += left * gain;
        out[frame * 2 + 1] += right * gain;
        voice.position += settings.pitch;
    }
    return settings.loop || voice.position < length;
}

}  // namespace engine
