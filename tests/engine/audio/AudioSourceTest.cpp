/*
 * Checks an AudioSource from two sides: the state it reports, such as IsPlaying and PlaybackTime,
 * and the samples its voices leave in the mixer. These run on separate clocks. Harness frames move
 * the source's playback time, while the mixer moves on when a test pulls frames from it, or in the
 * last test when Audio::Update pumps it. The fixture installs a null device and gives the source a
 * one-second constant clip, so a heard value is simply 0.5 times the gains.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "ClipFactory.h"
#include "SceneHarness.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/NullAudioDevice.h"

namespace {

using audiotest::Constant;
using audiotest::Pull;
using engine::AudioSource;
using engine::GameObject;

// One second in frames, the length of the fixture's clip.
constexpr int kSecond = engine::AudioClip::kSampleRate;

// A scene with sound on the null device, which the test pulls by hand.
class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        engine::Audio::Install(std::make_unique<engine::NullAudioDevice>());
        object_ = GameObject::Create("speaker");
        source_ = object_->AddComponent<AudioSource>();
        source_->SetClip(Constant(0.5f, kSecond));
    }
    // Audio is global, so the device is removed after each test; this runs before harness_ and its
    // scene are destroyed.
    ~AudioSourceTest() override { engine::Audio::Uninstall(); }

    // Needs an installed device, so it must not be called after Audio::Uninstall.
    engine::Mixer& Mixer() { return *engine::Audio::CurrentMixer(); }
    // Takes one frame and returns its left sample; each call moves the mixer on by that frame.
    float Heard() { return Pull(Mixer(), 1)[0]; }

    testsupport::SceneHarness harness_;
    GameObject* object_ = nullptr;
    AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsTheClip) {
    source_->Play();
    EXPECT_FLOAT_EQ(Heard(), 0.5f);
    object_->SetActive(false);
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_FLOAT_EQ(Heard(), 0.0f);

    object_->SetActive(true);
    // Looping rules out that the silence after Destroy comes from the clip reaching its end.
    source_->SetLoop(true);
    source_->Play();
    EXPECT_FLOAT_EQ(Heard(), 0.5f);
    engine::Destroy(object_);
    harness_.Frame();
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsOutliveTheirObjectAndIgnoreStop) {
    source_->PlayOneShot(Constant(0.5f, kSecond), 0.5f);
    source_->Stop();
    object_->SetActive(false);
    // The clip's 0.5 times the one-shot's own volume of 0.5. One-shots do not count for IsPlaying,
    // which reports false while this one sounds.
    EXPECT_FLOAT_EQ(Heard(), 0.25f);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheObjectComesBack) {
    source_->playOnAwake = true;
    object_->SetActive(false);
    object_->SetActive(true);
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_FLOAT_EQ(Heard(), 0.5f);

    source_->playOnAwake = false;
    object_->SetActive(false);
    object_->SetActive(true);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, PlayDelayedWaitsBeforeTimeAndSoundStart) {
    source_->PlayDelayed(0.5f);
    harness_.Frame();
    harness_.RunFor(0.25);
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_FLOAT_EQ(source_->PlaybackTime(), 0.0f);
    harness_.RunFor(0.5);
    // 0.75 s have passed, of which the first 0.5 s were the delay. The source already counted as
    // playing during the wait.
    EXPECT_NEAR(source_->PlaybackTime(), 0.25f, 0.02f);

    const std::vector<float> out = Pull(Mixer(), kSecond);
    // The mixer has not been pulled yet, so its delay starts with this buffer: the last silent
    // frame is the one before half a second. Indices are doubled because the output is interleaved
    // stereo.
    EXPECT_FLOAT_EQ(out[(kSecond / 2 - 1) * 2], 0.0f);
    EXPECT_FLOAT_EQ(out[(kSecond / 2) * 2], 0.5f);
}

// The state expected of the one-second clip after runFor seconds. A clip that has played out
// reports time 0.
struct TimingCase {
    float pitch;
    bool loop;
    double runFor;
    bool playing;
    float time;
};

// GoogleTest finds this by the argument's type and uses it to describe a failing case.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << "pitch " << c.pitch << (c.loop ? " looping" : "") << " for " << c.runFor << "s";
}

class AudioSourceTimingTest : public AudioSourceTest, public testing::WithParamInterface<TimingCase> {};

TEST_P(AudioSourceTimingTest, TracksPlaybackOnRealTimeWhateverTheTimeScale) {
    const TimingCase& c = GetParam();
    engine::Time::SetTimeScale(0.001f);
    source_->SetPitch(c.pitch);
    source_->SetLoop(c.loop);
    source_->Play();
    harness_.Frame();
    harness_.RunFor(c.runFor);
    EXPECT_EQ(source_->IsPlaying(), c.playing);
    EXPECT_NEAR(source_->PlaybackTime(), c.time, 0.02f);
}

// Clip time is real time times pitch: 0.4 s at pitch 2 gives 0.8 s, while 0.6 s would give 1.2 s,
// past the end. The looping case wraps from 1.25 s to 0.25 s.
INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceTimingTest,
                         testing::Values(TimingCase{1.0f, false, 0.5, true, 0.5f},
                                         TimingCase{1.0f, false, 1.1, false, 0.0f},
                                         TimingCase{2.0f, false, 0.4, true, 0.8f},
                                         TimingCase{2.0f, false, 0.6, false, 0.0f},
                                         TimingCase{1.0f, true, 1.25, true, 0.25f}));

TEST_F(AudioSourceTest, KeepsItsStateWithoutAnyDevice) {
    engine::Audio::Uninstall();
    source_->Play();
    source_->PlayOneShot(Constant(0.5f, 10));
    harness_.Frame();
    harness_.RunFor(0.5);
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_NEAR(source_->PlaybackTime(), 0.5f, 0.02f);
    // 1.1 s in all, past the end of the clip, so the source ends it by its own clock.
    harness_.RunFor(0.6);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, PausedDeviceAndPausedSourceStandStill) {
    source_->Play();
    harness_.Frame();
    engine::Audio::Device()->SetPaused(true);
    harness_.RunFor(0.5);
    EXPECT_FLOAT_EQ(source_->PlaybackTime(), 0.0f);
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
    engine::Audio::Device()->SetPaused(false);

    source_->Pause();
    harness_.RunFor(0.5);
    // A paused source still counts as playing; its time and sound just stand still.
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_FLOAT_EQ(source_->PlaybackTime(), 0.0f);
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
    source_->UnPause();
    EXPECT_FLOAT_EQ(Heard(), 0.5f);
}

TEST_F(AudioSourceTest, ListenerVolumeScalesSourcesThatDoNotIgnoreIt) {
    source_->SetVolume(0.5f);
    source_->Play();
    engine::AudioListener::SetVolume(0.5f);
    // 0.5 for the clip, the source and the listener give 0.125. Ignoring the listener drops one
    // factor, and each change reaches the voice already playing.
    EXPECT_FLOAT_EQ(Heard(), 0.125f);
    source_->SetIgnoreListenerVolume(true);
    EXPECT_FLOAT_EQ(Heard(), 0.25f);
    source_->SetMute(true);
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
}

TEST_F(AudioSourceTest, ADeviceInstalledLaterHearsTheCurrentListenerVolume) {
    engine::AudioListener::SetVolume(0.5f);
    // Replaces the fixture's device after the volume was set, so the new mixer has to take over
    // the current value.
    engine::Audio::Install(std::make_unique<engine::NullAudioDevice>());
    source_->Play();
    EXPECT_FLOAT_EQ(Heard(), 0.25f);
}

TEST_F(AudioSourceTest, HeadlessPumpingLetsFinishedVoicesGo) {
    source_->PlayOneShot(Constant(0.5f, kSecond / 10));
    harness_.Frame();
    harness_.RunFor(0.05);
    // Nothing pulls the mixer here, so Update itself has to carry the 0.1 s one-shot to its end
    // and free its voice.
    engine::Audio::Update();
    for (int i = 0; i < 10; ++i) {
        harness_.Frame();
        engine::Audio::Update();
    }
    EXPECT_EQ(Mixer().ActiveVoices(), 0);
}

}  // namespace
