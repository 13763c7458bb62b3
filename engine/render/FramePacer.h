#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// Decides, frame by frame, whether the window loop draws. A frame whose
// picture would be the same as the one on screen is never drawn. A changed
// one is drawn at once while the player is busy with the game (input in the
// last moments) or something asks for the full rate; otherwise, when only
// looping decoration moves, at a low rate. Input is answered on the very next
// frame, so nobody touching the screen sees the lower rate.
class FramePacer {
public:
    // How long after the last input the screen still counts as touched.
    static constexpr double kQuietAfterSeconds = 1.5;
    // The rate of a screen where only looping decoration moves.
    static constexpr double kIdleFramesPerSecond = 4.0;
    // How often the game itself runs while the screen is quiet: often enough
    // that the first touch after a quiet spell is answered without a lag.
    static constexpr int kQuietTicksPerSecond = 30;

    // `picture` sums up what the frame would show; `mustDraw` is for a
    // window that lost its content (exposed, resized).
    bool ShouldDraw(double now, std::uint64_t picture, bool input, bool fullRateAsked, bool mustDraw);
    // Whether the last frame found nobody busy with the screen and nothing asking for every frame.
    bool Quiet() const { return quiet_; }

private:
    std::optional<std::uint64_t> shown_;
    double lastInput_ = 0.0;
    double lastDraw_ = -1.0e9;
    bool quiet_ = false;
};

}  // namespace engine
