/*
 * Drives the Mixer directly, without a scene or a device, and compares its output frame by frame
 * with sums worked out from known clips. A test plays clips with voice settings and an optional
 * delay in seconds, then pulls frames, which is what moves the voices on; later pulls continue
 * where the last one ended. Constant clips serve for gains, lengths and voice counts, short lists
 * of samples for exact positions, and noise bursts for the limiter.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ClipFactory.h"

namespace {

using audiotest::Constant;
using audiotest::FramesToSeconds;
using audiotest::Mono;
using audiotest::Pull;
using engine::Mixer;
using engine::VoiceSettings;
using testing::ElementsAreArray;
using testing::FloatEq;
using testing::Pointwise;

// What a clip keeps is its samples to the nearest 16-bit step, so sums of them
// are exact to within a step.
constexpr float kStep = engine::AudioClip::kFromStored;

// Used with Pointwise, this compares pairs of samples and allows the rounding of storage. Tests
// use FloatEq instead where both sides went through the same storage.
auto Stored() { return testing::FloatNear(kStep); }

// Left channel only, for clips that are the same on both sides.
std::vector<float> Left(const std::vector<float>& stereo) {
    std::vector<float> left;
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        left.push_back(stereo[i]);
    }
    return left;
}

// Counts frames whose left sample is not zero, so it measures a length correctly just for clips
// without zero samples, such as a constant.
int SoundingFrames(const std::vector<float>& stereo) {
    int frames = 0;
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        frames += stereo[i] != 0.0f ? 1 : 0;
    }
    return frames;
}

TEST(MixerTest, OverlappingVoicesAddUpSampleBySample) {
    Mixer mixer;
    mixer.Play(Constant(0.25f, 100), {});
    mixer.Play(Constant(0.5f, 50), {}, FramesToSeconds(20));
    const std::vector<float> out = Pull(mixer, 120);

    for (int frame = 0; frame < 120; ++frame) {
        // The second voice covers frames 20 to 69 and the first 0 to 99, so they add up to 0.75 in
        // between, and from frame 100 there is silence.
        const float expected = frame < 20 ? 0.25f : frame < 70 ? 0.75f : frame < 100 ? 0.25f : 0.0f;
        ASSERT_FLOAT_EQ(out[frame * 2], expected) << "frame " << frame;
        ASSERT_FLOAT_EQ(out[frame * 2 + 1], expected) << "frame " << frame;
    }
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(MixerTest, StereoClipsKeepTheirChannels) {
    Mixer mixer;
    // Four samples in two channels are two frames; the third frame pulled is silence.
    mixer.Play(std::make_shared<engine::AudioClip>("stereo", 2, std::vector<float>{0.3f, -0.6f, 0.3f, -0.6f}), {});
    EXPECT_THAT(Pull(mixer, 3), Pointwise(Stored(), std::vector<float>{0.3f, -0.6f, 0.3f, -0.6f, 0.0f, 0.0f}));
}

// The expected sample is the clip's 0.5 times volume times listener, without the listener factor
// when it is ignored, and 0 when muted. Thus 0.5 * 0.5 * 0.5 = 0.125, but volume 0.5 ignoring a
// listener at 0.25 stays at 0.25.
struct GainCase {
    float volume;
    float listener;
    bool ignoreListener;
    bool mute;
    float expected;
};

void PrintTo(const GainCase& c, std::ostream* os) {
    *os << "volume " << c.volume << " listener " << c.listener << (c.ignoreListener ? " ignored" : "")
        << (c.mute ? " muted" : "");
}

class MixerGainTest : public testing::TestWithParam<GainCase> {};

TEST_P(MixerGainTest, ScalesByVoiceAndListenerVolume) {
    const GainCase& c = GetParam();
    Mixer mixer;
    mixer.SetListenerVolume(c.listener);
    VoiceSettings settings;
    settings.volume = c.volume;
    settings.ignoreListenerVolume = c.ignoreListener;
    settings.mute = c.mute;
    mixer.Play(Constant(0.5f, 8), settings);
    const std::vector<float> out = Pull(mixer, 4);
    EXPECT_FLOAT_EQ(out[0], c.expected);
    EXPECT_FLOAT_EQ(out[1], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Gains, MixerGainTest,
    testing::Values(GainCase{1.0f, 1.0f, false, false, 0.5f}, GainCase{0.5f, 1.0f, false, false, 0.25f},
                    GainCase{1.0f, 0.5f, false, false, 0.25f}, GainCase{0.5f, 0.5f, false, false, 0.125f},
                    GainCase{0.5f, 0.25f, true, false, 0.25f}, GainCase{1.0f, 0.0f, true, false, 0.5f},
                    GainCase{1.0f, 1.0f, false, true, 0.0f}));

TEST(MixerTest, ListenerVolumeChangesReachVoicesAlreadyPlaying) {
    Mixer mixer;
    VoiceSettings ignoring;
    ignoring.ignoreListenerVolume = true;
    mixer.Play(Constant(0.25f, 100), {});
    mixer.Play(Constant(0.125f, 100), ignoring);
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.375f);
    mixer.SetListenerVolume(0.0f);
    // The voice of 0.25 falls silent, and the one ignoring the listener goes on at 0.125.
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.125f);
}

// Pairs a pitch with the frames a clip of 1000 samples then sounds for, which is 1000 / pitch.
class MixerPitchTest : public testing::TestWithParam<std::pair<float, int>> {};

TEST_P(MixerPitchTest, PitchScalesTheDuration) {
    const auto [pitch, expectedFrames] = GetParam();
    Mixer mixer;
    VoiceSettings settings;
    settings.pitch = pitch;
    mixer.Play(Constant(0.5f, 1000), settings);
    // 2500 frames outlast the slowest case, 2000, so the count is not cut short by the buffer.
    EXPECT_EQ(SoundingFrames(Pull(mixer, 2500)), expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(Pitches, MixerPitchTest,
                         testing::Values(std::pair(1.0f, 1000), std::pair(2.0f, 500), std::pair(0.5f, 2000),
                                         std::pair(4.0f, 250)));

TEST(MixerTest, SlowPitchInterpolatesBetweenSamplesAndHoldsTheLast) {
    Mixer mixer;
    VoiceSettings settings;
    settings.pitch = 0.5f;
    mixer.Play(Mono({0.0f, 0.2f, 0.4f, 0.6f}), settings);
    // Each frame moves half a sample, so odd frames fall midway between two. Frame 7 is at 3.5,
    // past the last sample with none to blend towards, and holds 0.6; frame 8 reaches the end.
    EXPECT_THAT(Left(Pull(mixer, 10)),
                Pointwise(Stored(), std::vector<float>{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.6f, 0.0f, 0.0f}));
}

TEST(MixerTest, LoopWrapsAcrossBuffersUntilStopped) {
    Mixer mixer;
    VoiceSettings settings;
    settings.loop = true;
    const engine::VoiceId voice = mixer.Play(Mono({0.1f, 0.2f, 0.3f}), settings);
    EXPECT_THAT(Left(Pull(mixer, 4)), Pointwise(Stored(), std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f}));
    // The first pull ended one sample into the second round, so this one must carry on with 0.2
    // rather than start over.
    EXPECT_THAT(Left(Pull(mixer, 4)), Pointwise(Stored(), std::vector<float>{0.2f, 0.3f, 0.1f, 0.2f}));
    mixer.Stop(voice);
    EXPECT_THAT(Pull(mixer, 2), ElementsAreArray(std::vector<float>(4, 0.0f)));
}

TEST(MixerTest, LoopingAtHalfPitchBlendsTheEndIntoTheStart) {
    Mixer mixer;
    VoiceSettings settings;
    settings.loop = true;
    settings.pitch = 0.5f;
    mixer.Play(Mono({0.0f, 0.4f}), settings);
    // Frame 3 stands at 1.5, between the last sample and the first of the next round: halfway from
    // 0.4 to 0.0 is 0.2. A voice that does not loop would hold 0.4 there.
    EXPECT_THAT(Left(Pull(mixer, 6)), Pointwise(Stored(), std::vector<float>{0.0f, 0.2f, 0.4f, 0.2f, 0.0f, 0.2f}));
}

// A gunshot as the game makes one: a burst of noise at nearly full scale that dies away.
engine::ClipHandle Shot(std::uint32_t seed) {
    std::vector<float> samples(engine::AudioClip::kSampleRate / 4);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Unsigned overflow wraps by definition, so a seed gives the same noise on each run.
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and are mapped to the range from -1 up to, but not
        // including, 1.
        const float noise = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        samples[i] = 0.9f * noise * std::exp(-static_cast<float>(i) / 3000.0f);
    }
    return Mono(std::move(samples));
}

engine::ClipHandle Sine(float amplitude, int frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        samples[static_cast<std::size_t>(i)] = amplitude * std::sin(static_cast<float>(i) * 0.05f);
    }
    return Mono(std::move(samples));
}

// The largest magnitude in the buffer, over both channels; 0 for an empty one.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Shots, glass and casings landing together: eight loud voices a few milliseconds apart.
void PlayVolley(Mixer& mixer) {
    for (int shot = 0; shot < 8; ++shot) {
        mixer.Play(Shot(static_cast<std::uint32_t>(shot + 1)), {}, 0.004 * shot);
    }
}

TEST(MixerLimiterTest, OverlappingLoudShotsNeverReachFullScaleYetStayLoud) {
    Mixer mixer;
    PlayVolley(mixer);
    float peak = 0.0f;
    // In device-sized buffers, as the audio thread pulls them.
    for (int buffer = 0; buffer < 40; ++buffer) {
        // The peak is gathered over many small pulls, so the limiter also has to keep its hold
        // from one buffer to the next.
        peak = std::max(peak, Peak(Pull(mixer, 512)));
    }
    // Up to eight voices of nearly 0.9 overlap, so a plain sum could go far past full scale. The
    // lower bound of 0.8 below rejects a limiter that merely turns everything down.
    EXPECT_LE(peak, Mixer::kLimit);
    EXPECT_LT(peak, 0.999f);
    EXPECT_GT(peak, 0.8f) << "the limiter rides the peaks; it does not silence the volley";
}

TEST(MixerLimiterTest, AQuietSoundPassesUnchangedAloneAndSoonAfterAVolley) {
    constexpr int kFrames = 2000;
    const engine::ClipHandle quiet = Sine(0.3f, kFrames);
    std::vector<float> expected;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Read back from the clip rather than from the sine, so the rounding of storage is on both
        // sides and the lone voice can be compared with FloatEq.
        expected.push_back(quiet->Sample(frame, 0));
    }

    Mixer alone;
    alone.Play(quiet, {});
    EXPECT_THAT(Left(Pull(alone, kFrames)), Pointwise(FloatEq(), expected));

    Mixer after;
    PlayVolley(after);
    // One second is ample for the volley to end, as the last shot starts at 28 ms and lasts 250
    // ms, and for the limiter to let go. The comparison below still grants it a remainder of
    // 0.003.
    Pull(after, engine::AudioClip::kSampleRate);
    after.Play(quiet, {});
    const std::vector<float> out = Left(Pull(after, kFrames));
    for (int frame = 0; frame < kFrames; ++frame) {
        ASSERT_NEAR(out[static_cast<std::size_t>(frame)], expected[static_cast<std::size_t>(frame)], 0.003f)
            << "frame " << frame;
    }
}

TEST(MixerTest, PausingHoldsVoicesWhereTheyAre) {
    Mixer mixer;
    const engine::VoiceId voice = mixer.Play(Mono({0.1f, 0.2f, 0.3f, 0.4f}), {});
    Pull(mixer, 1);
    mixer.SetPaused(true);
    // Pulling while paused gives silence and uses up no samples, so the next pull yields the
    // second one, 0.2.
    EXPECT_THAT(Pull(mixer, 2), ElementsAreArray(std::vector<float>(4, 0.0f)));
    mixer.SetPaused(false);
    EXPECT_NEAR(Pull(mixer, 1)[0], 0.2f, kStep);

    mixer.SetVoicePaused(voice, true);
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.0f);
    mixer.SetVoicePaused(voice, false);
    // The voice resumes at its third sample, plays the fourth and then ends.
    EXPECT_THAT(Left(Pull(mixer, 3)), Pointwise(Stored(), std::vector<float>{0.3f, 0.4f, 0.0f}));
}

TEST(MixerTest, SettingsChangeWhilePlaying) {
    Mixer mixer;
    VoiceSettings settings;
    const engine::VoiceId voice = mixer.Play(Constant(0.5f, 100), settings);
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.5f);
    settings.volume = 0.5f;
    mixer.Change(voice, settings);
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.25f);
}

TEST(MixerTest, AFullMixerDropsTheOldestOneShotAndKeepsLoops) {
    Mixer mixer;
    VoiceSettings loop;
    loop.loop = true;
    mixer.Play(Constant(0.001f, 10), loop);
    const engine::VoiceId oldestShot = mixer.Play(Constant(0.002f, 10), {});
    // The loop and the first shot take two voices, and silent shots fill the rest up to kMaxVoices
    // without changing the sum.
    for (int i = 2; i < Mixer::kMaxVoices; ++i) {
        mixer.Play(Constant(0.0f, 10), {});
    }
    mixer.Play(Constant(0.004f, 10), {});
    // 0.001 from the loop and 0.004 from the new shot. Keeping the old shot as well would give
    // 0.007, and dropping the loop in its place 0.006.
    EXPECT_NEAR(Pull(mixer, 1)[0], 0.005f, kStep);
    // The id of a dropped voice is stale; stopping it must not touch the voices now playing.
    mixer.Stop(oldestShot);
    EXPECT_NEAR(Pull(mixer, 1)[0], 0.005f, kStep);
}

// Skipping stands for mixing output nobody hears: afterwards every voice must be exactly where mixing would have
// left it, or a headless run would end sounds at other moments than a player hears them.
TEST(MixerTest, SkippingLeavesVoicesWhereMixingWould) {
    struct Case {
        const char* what;
        VoiceSettings settings;
        int delayFrames;
        int skipped;
    };
    // The clip has 100 samples. Skipping 130 frames leaves the loop at sample 30; 70 frames after
    // a delay of 40 leave a shot at 30, while 30 frames leave 10 still to wait. At double speed 20
    // frames reach sample 40 and 50 frames use up the clip.
    const Case cases[] = {
        {"one-shot part played", {}, 0, 30},
        {"one-shot played out", {}, 0, 100},
        {"one-shot still waiting", {}, 40, 30},
        {"one-shot waited then played", {}, 40, 70},
        {"loop wrapped", {.loop = true}, 0, 130},
        {"double speed", {.pitch = 2.0f}, 0, 20},
        {"double speed played out", {.pitch = 2.0f}, 0, 50},
    };
    // Each sample differs from the others and none is zero, so a voice left one frame off, or
    // ended at the wrong moment, shows in the output.
    std::vector<float> ramp(100);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = static_cast<float>(i + 1) / 200.0f;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer mixed;
        Mixer skipped;
        mixed.Play(Mono(ramp), c.settings, FramesToSeconds(c.delayFrames));
        skipped.Play(Mono(ramp), c.settings, FramesToSeconds(c.delayFrames));
        Pull(mixed, c.skipped);
        skipped.Skip(c.skipped);
        EXPECT_EQ(skipped.ActiveVoices(), mixed.ActiveVoices());
        EXPECT_EQ(skipped.MixedFrames(), mixed.MixedFrames());
        // Pulling on from both mixers compares the positions themselves, which the voice and frame
        // counts above cannot show.
        EXPECT_THAT(Pull(skipped, 80), Pointwise(FloatEq(), Pull(mixed, 80)));
    }
}

}  // namespace
