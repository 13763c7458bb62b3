#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip from its object. The source keeps its own state (playing,
// paused, time) on the game's real-time clock, and mirrors it into the mixer
// when there is one, so game logic reads the same with or without sound.
// Deactivating or destroying the object stops the clip; one-shots are let go
// and play to their end. Sounds ignore the time scale.
class AudioSource : public Component {
public:
    // Starts the clip each time the source becomes active and enabled.
    bool playOnAwake = true;

    const ClipHandle& Clip() const { return clip_; }
    // Changing the clip stops the one that played.
    void SetClip(ClipHandle clip);

    // Restarts the clip from its beginning. Ignored while the source is not
    // active and enabled.
    void Play();
    void PlayDelayed(float seconds);
    // Fire and forget: plays over whatever the source plays, at its volume ×
    // `volumeScale` and its pitch, and is not affected by Stop.
    void PlayOneShot(ClipHandle clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    // True from Play (including a delay) until the clip ends or is stopped;
    // stays true while paused.
    bool IsPlaying() const { return playing_; }
    // Seconds into the clip.
    float PlaybackTime() const { return static_cast<float>(position_); }

    float Volume() const { return settings_.volume; }
    void SetVolume(float volume);
    // Playback speed, 0..4; 2 is an octave up and twice as fast.
    void SetPitch(float pitch);
    void SetLoop(bool loop);
    bool IgnoreListenerVolume() const { return settings_.ignoreListenerVolume; }
    void SetIgnoreListenerVolume(bool ignore);
    void SetMute(bool mute);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Begin(double delaySeconds);
    void SettingsChanged();

    ClipHandle clip_;
    VoiceSettings settings_;
    VoiceId voice_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    double delay_ = 0.0;
    double position_ = 0.0;
};

}  // namespace engine
