/*
 * Checks the clips that SoundLibrary makes. Parameterised tests run once for each sound and look
 * at loudness, peaks, repeatability and, for all but the music, quiet ends. Two single tests cover
 * preparing the clips ahead and the seam of the music loop, which Bend measures by reading a clip
 * as if it went round.
 */
#include "game/art/SoundLibrary.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using game::SoundId;
using game::SoundLibrary;

// Count stands one past the last sound, so the values from 0 up to it must have no gaps.
std::vector<SoundId> AllSounds() {
    std::vector<SoundId> ids;
    for (int i = 0; i < static_cast<int>(SoundId::Count); ++i) {
        ids.push_back(static_cast<SoundId>(i));
    }
    return ids;
}

// The music is left out because it plays round, so its ends have to join each other and not fall
// to silence.
std::vector<SoundId> OneShotSounds() {
    std::vector<SoundId> ids = AllSounds();
    std::erase(ids, SoundId::MusicLoop);
    return ids;
}

// GoogleTest builds test names from this, so sound names must be unique and hold only letters,
// digits and underscores.
std::string NameOf(const ::testing::TestParamInfo<SoundId>& info) {
    return std::string(SoundLibrary::Name(info.param));
}

// How sharply one channel bends at `frame` (its second difference), reading the clip as a loop.
float Bend(const engine::AudioClip& clip, int channel, int frame) {
    // The remainder of a negative number is negative in C++, hence the second step: in a clip of
    // 100 frames, -1 gives -1, then 99, the last frame.
    const auto at = [&](int i) { return clip.Sample((i % clip.Frames() + clip.Frames()) % clip.Frames(), channel); };
    // A straight line gives 0, whatever its slope, while samples of 0, 0.5, 0 give 1.
    return std::abs(at(frame + 1) - 2.0f * at(frame) + at(frame - 1));
}

class SoundClipTest : public ::testing::TestWithParam<SoundId> {};

TEST_P(SoundClipTest, IsAudibleFiniteUnclippedAndTheSameEveryTime) {
    const engine::ClipHandle clip = SoundLibrary::Get(GetParam());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), SoundLibrary::Name(GetParam()));
    ASSERT_GT(clip->Frames(), 0);

    double energy = 0.0;
    float peak = 0.0f;
    for (int frame = 0; frame < clip->Frames(); ++frame) {
        for (int channel = 0; channel < clip->Channels(); ++channel) {
            const float sample = clip->Sample(frame, channel);
            peak = std::max(peak, std::abs(sample));
            energy += static_cast<double>(sample) * sample;
        }
    }
    EXPECT_LE(peak, 0.95f);
    // The root of the mean square over all samples, so one loud peak in a silent clip is not
    // enough to pass.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->Samples().size())), 0.01);

    // Get must hand back the very same clip, whereas Build makes a new one whose samples must
    // match exactly.
    EXPECT_EQ(SoundLibrary::Get(GetParam()), clip);
    EXPECT_EQ(SoundLibrary::Build(GetParam())->Samples(), clip->Samples());
}

INSTANTIATE_TEST_SUITE_P(Library, SoundClipTest, ::testing::ValuesIn(AllSounds()), NameOf);

// Made ahead on their own thread while the game asks for them as well, each clip is still made once and whole.
TEST(SoundLibraryTest, ClipsPreparedAheadAreTheClipsTheGameGets) {
    SoundLibrary::PrepareAll();
    for (const SoundId id : AllSounds()) {
        const engine::ClipHandle clip = SoundLibrary::Get(id);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(SoundLibrary::Get(id), clip);
        EXPECT_EQ(SoundLibrary::Build(id)->Samples(), clip->Samples()) << SoundLibrary::Name(id);
    }
}

class OneShotClipTest : public ::testing::TestWithParam<SoundId> {};

TEST_P(OneShotClipTest, StartsAndEndsWithoutAClick) {
    const engine::ClipHandle clip = SoundLibrary::Get(GetParam());
    for (int channel = 0; channel < clip->Channels(); ++channel) {
        // A clip that begins or ends away from zero jumps against the silence around it, which is
        // heard as a click.
        EXPECT_LT(std::abs(clip->Sample(0, channel)), 0.01f);
        EXPECT_LT(std::abs(clip->Sample(clip->Frames() - 1, channel)), 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Library, OneShotClipTest, ::testing::ValuesIn(OneShotSounds()), NameOf);

TEST(MusicLoopTest, IsAStereoLoopWhoseEndJoinsItsStart) {
    const engine::ClipHandle music = SoundLibrary::Get(SoundId::MusicLoop);
    EXPECT_EQ(music->Channels(), 2);
    EXPECT_GE(music->Length(), 8.0f);
    EXPECT_LE(music->Length(), 16.0f);

    // A loop with its tails cut off at the end jumps at the seam. Played
    // round, the waveform must bend there no more than it does just either side.
    const int window = engine::AudioClip::kSampleRate / 100;
    const int last = music->Frames() - 1;
    for (int channel = 0; channel < 2; ++channel) {
        float nearby = 0.0f;
        for (int offset = 1; offset <= window; ++offset) {
            // Takes the sharpest bend on both sides of the seam as the limit. Offsets start at 1
            // so that the seam's own frames, 0 and last, don't raise the limit they are held to.
            nearby = std::max({nearby, Bend(*music, channel, offset), Bend(*music, channel, last - offset)});
        }
        EXPECT_LE(std::max(Bend(*music, channel, 0), Bend(*music, channel, last)), nearby) << "channel " << channel;
    }
}

}  // namespace
