/*
 * Checks when a frame is worth drawing again. ShouldDraw gets the time, a number standing for the
 * picture, and flags for input, a wanted full rate and a lost window picture; it skips an
 * unchanged picture and thins out mere decoration. The pacer remembers earlier calls, so the tests
 * feed it one steadily advancing clock.
 */
#include "engine/render/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using engine::FramePacer;

constexpr double kFrame = 1.0 / 60.0;

// Runs `seconds` of frames whose picture changes every frame, as a menu with a
// looping decoration does, and counts the frames drawn.
int DrawnWhileDecorationLoops(FramePacer& pacer, double& now, double seconds, bool input, bool fullRate) {
    int drawn = 0;
    // Static, so the numbers keep rising across calls and no picture repeats, not even between two
    // runs on the same pacer.
    static std::uint64_t picture = 100;
    for (double end = now + seconds; now < end; now += kFrame) {
        drawn += pacer.ShouldDraw(now, ++picture, input, fullRate, false) ? 1 : 0;
    }
    return drawn;
}

TEST(FramePacerTest, AStillPictureIsDrawnOnceUnlessTheWindowLostIt) {
    FramePacer pacer;
    EXPECT_TRUE(pacer.ShouldDraw(0.0, 7, false, false, false));
    int redrawn = 0;
    for (double now = kFrame; now < 10.0; now += kFrame) {
        redrawn += pacer.ShouldDraw(now, 7, true, true, false) ? 1 : 0;
    }
    EXPECT_EQ(redrawn, 0) << "neither input nor a full-rate request repaints the same picture";
    EXPECT_TRUE(pacer.ShouldDraw(10.0, 7, false, false, true)) << "an uncovered window needs its picture back";
}

TEST(FramePacerTest, AChangingPictureIsDrawnAtTheFullRateOnlyWhileSomeoneIsBusyWithIt) {
    struct Case {
        const char* what;
        bool input;
        bool fullRate;
        int leastDrawn;
        int mostDrawn;
    };
    const Case cases[] = {
        {"the player touches the screen", true, false, 119, 121},
        {"a level or a spinning wheel asks for every frame", false, true, 119, 121},
        {"only decoration loops, nobody touches anything", false, false, 7, 9},
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        double now = 10.0;
        // Five seconds let the pacer settle, so that only its steady rate is counted below. Two
        // seconds at 60 frames give 120, with one frame of slack for rounding in now; the quiet 7
        // to 9 mean about four a second.
        DrawnWhileDecorationLoops(pacer, now, 5.0, c.input, c.fullRate);
        const int drawn = DrawnWhileDecorationLoops(pacer, now, 2.0, c.input, c.fullRate);
        EXPECT_GE(drawn, c.leastDrawn) << c.what;
        EXPECT_LE(drawn, c.mostDrawn) << c.what;
        EXPECT_EQ(pacer.Quiet(), !c.input && !c.fullRate) << c.what << ": the game itself may run slower too";
    }
}

TEST(FramePacerTest, TheFirstInputAfterAQuietSpellIsAnsweredOnTheSameFrameAndTheFullRateStaysAWhile) {
    FramePacer pacer;
    double now = 0.0;
    DrawnWhileDecorationLoops(pacer, now, 5.0, false, false);
    // Picture 1 is new to this pacer, as the helper counts upwards from 101.
    EXPECT_TRUE(pacer.ShouldDraw(now, 1, true, false, false));
    now += kFrame;
    const int drawn = DrawnWhileDecorationLoops(pacer, now, 1.0, false, false);
    EXPECT_GE(drawn, 59) << "the screen still counts as touched for a moment after the input";
}

}  // namespace
