/*
 * Plays a clip through a mixer voice while keeping its own clock beside it, so game code sees the
 * same playing state with or without a device. voice_ is 0 when the source has no voice to steer.
 * Begin stops the old sound first, so a source tracks one voice at most, while one-shots are left
 * to the mixer. Update moves position_ and decides when the clip is over.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::SetClip(ClipHandle clip) {
    if (clip == clip_) {
        return;
    }
    // Stopping before the swap also clears playing_, so Update never reads the length of a null
    // clip.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() { Begin(0.0); }

void AudioSource::PlayDelayed(float seconds) { Begin(std::max(0.0f, seconds)); }

void AudioSource::Begin(double delaySeconds) {
    Stop();
    if (clip_ == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    // Set even when there is no mixer; voice_ then stays 0 and Update alone runs the clock.
    playing_ = true;
    delay_ = delaySeconds;
    if (Mixer* mixer = Audio::CurrentMixer()) {
        voice_ = mixer->Play(clip_, settings_, delaySeconds);
    }
}

void AudioSource::PlayOneShot(ClipHandle clip, float volumeScale) {
    if (clip == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    if (Mixer* mixer = Audio::CurrentMixer()) {
        // A copy, so the source's own volume and loop stay as they are. Looping is turned off
        // because the voice's handle is not kept, and nothing here could stop it later.
        VoiceSettings settings = settings_;
        settings.volume *= std::max(0.0f, volumeScale);
        settings.loop = false;
        mixer->Play(std::move(clip), settings);
    }
}

void AudioSource::Stop() {
    if (voice_ != 0) {
        if (Mixer* mixer = Audio::CurrentMixer()) {
            mixer->Stop(voice_);
        }
        voice_ = 0;
    }
    playing_ = false;
    paused_ = false;
    delay_ = 0.0;
    position_ = 0.0;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) {
        return;
    }
    paused_ = true;
    if (Mixer* mixer = Audio::CurrentMixer(); mixer != nullptr && voice_ != 0) {
        mixer->SetVoicePaused(voice_, true);
    }
}

void AudioSource::UnPause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    if (Mixer* mixer = Audio::CurrentMixer(); mixer != nullptr && voice_ != 0) {
        mixer->SetVoicePaused(voice_, false);
    }
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = std::clamp(volume, 0.0f, 1.0f);
    SettingsChanged();
}

void AudioSource::SetPitch(float pitch) {
    // At pitch 0 position_ stands still, so the source stays playing until it is stopped or the
    // pitch is raised.
    settings_.pitch = std::clamp(pitch, 0.0f, 4.0f);
    SettingsChanged();
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
    SettingsChanged();
}

void AudioSource::SetIgnoreListenerVolume(bool ignore) {
    settings_.ignoreListenerVolume = ignore;
    SettingsChanged();
}

void AudioSource::SetMute(bool mute) {
    settings_.mute = mute;
    SettingsChanged();
}

void AudioSource::SettingsChanged() {
    if (Mixer* mixer = Audio::CurrentMixer(); mixer != nullptr && voice_ != 0) {
        mixer->Change(voice_, settings_);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (!playing_ || paused_ || Audio::Paused()) {
        return;
    }
    // Real time: the mixer plays on regardless of the time scale, and the two
    // clocks must agree on when the clip ends.
    double elapsed = Time::UnscaledDeltaTime();
    // One frame may span the end of the delay: with 0.01 s left and a 0.03 s frame, the clip gets
    // the other 0.02 s.
    if (delay_ > 0.0) {
        const double waited = std::min(delay_, elapsed);
        delay_ -= waited;
        elapsed -= waited;
    }
    position_ += elapsed * settings_.pitch;
    const double length = clip_->Length();
    if (position_ < length) {
        return;
    }
    // fmod keeps the overshoot, so a 2 s clip at 2.05 goes on from 0.05. A clip of no length would
    // give NaN there, so it ends even when looping.
    if (settings_.loop && length > 0.0) {
        position_ = std::fmod(position_, length);
    } else {
        // The mixer's voice has ended on its own.
        voice_ = 0;
        // With voice_ already 0, this resets the source's own state and sends the mixer nothing.
        Stop();
    }
}

}  // namespace engine
