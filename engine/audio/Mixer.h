#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint32_t;

// How one voice sounds; the game may change it while the voice plays.
struct VoiceSettings {
    float volume = 1.0f;
    // Playback speed: 2 plays an octave up in half the time.
    float pitch = 1.0f;
    bool loop = false;
    bool ignoreListenerVolume = false;
    bool mute = false;
};

// Mixes every playing voice into interleaved stereo float frames at
// AudioClip::kSampleRate. The game thread starts, changes and stops voices;
// the audio thread calls Mix. The two meet only at a short list of commands
// behind a mutex, which the audio thread merely tries to take: when the game
// holds it, the commands wait for the next buffer instead of the callback
// waiting for the game.
class Mixer {
public:
    static constexpr int kChannels = 2;
    static constexpr int kMaxVoices = 64;
    // The loudest the output ever gets: a little under full scale, so that a
    // converter or resampler after us never clips either.
    static constexpr float kLimit = 0.9f;

    Mixer();

    // Game thread. Ids are unique across every mixer of the process, so a
    // stale id never reaches someone else's voice.
    VoiceId Play(ClipHandle clip, const VoiceSettings& settings, double delaySeconds = 0.0);
    void Change(VoiceId voice, const VoiceSettings& settings);
    void SetVoicePaused(VoiceId voice, bool paused);
    void Stop(VoiceId voice);
    void StopAll();

    // Scales every voice that does not ignore it.
    void SetListenerVolume(float volume);
    float ListenerVolume() const { return listenerVolume_.load(std::memory_order_relaxed); }
    // A paused mixer outputs silence and holds every voice where it is.
    void SetPaused(bool paused) { paused_.store(paused, std::memory_order_relaxed); }
    bool Paused() const { return paused_.load(std::memory_order_relaxed); }

    // Audio thread: writes `frames` stereo frames (2 × frames floats) to `out`.
    void Mix(float* out, int frames);
    // As Mix, for output nobody hears: voices move on and end, but no sample is computed.
    void Skip(int frames);
    // Frames written by Mix so far: shows from any thread that the output is alive.
    std::uint64_t MixedFrames() const { return mixedFrames_.load(std::memory_order_relaxed); }
    // Voices alive after the last Mix; read it on the audio thread or when it is idle.
    int ActiveVoices() const { return static_cast<int>(voices_.size()); }

private:
    enum class CommandType { Play, Change, Pause, Resume, Stop, StopAll };
    struct Command {
        CommandType type;
        VoiceId voice = 0;
        ClipHandle clip;
        VoiceSettings settings;
        int delayFrames = 0;
    };
    struct Voice {
        VoiceId id;
        ClipHandle clip;
        VoiceSettings settings;
        double position = 0.0;
        int delayFrames = 0;
        bool paused = false;
    };

    void Push(CommandType type, VoiceId voice, ClipHandle clip = nullptr, const VoiceSettings& settings = {},
              int delayFrames = 0);
    void ApplyCommands();
    void Start(Command& command);
    Voice* FindVoice(VoiceId id);
    // Adds one voice into `out`; false once the voice has played to its end.
    bool MixVoice(Voice& voice, float* out, int frames, float listenerVolume) const;
    // Moves one voice on by `frames`; false once it has played to its end.
    static bool SkipVoice(Voice& voice, int frames);
    // Rides the gain of the summed output so that no frame passes kLimit.
    void Limit(float* out, int frames);

    std::mutex commandsLock_;
    std::vector<Command> pending_;  // filled by the game, guarded by commandsLock_
    std::vector<Command> inbox_;    // audio thread only
    std::vector<Voice> voices_;     // audio thread only
    float limiterGain_ = 1.0f;      // audio thread only
    std::atomic<float> listenerVolume_{1.0f};
    std::atomic<bool> paused_{false};
    std::atomic<std::uint64_t> mixedFrames_{0};
};

}  // namespace engine
