/*
 * Models a decaying spin: Start sets a speed, each Step shrinks it and then moves the angle by
 * what is left, until one last move falls under the stop speed. The angle stays when the wheel
 * stops, so the next Start goes on from there.
 */
#include "game/timed/WheelSpin.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kStopBelow = 1.0f;
constexpr float kTurn = 360.0f;

float Normalised(float angle) {
    const float wrapped = std::fmod(angle, kTurn);
    return wrapped < 0.0f ? wrapped + kTurn : wrapped;
}

}  // namespace

WheelSpin::WheelSpin(int sectorCount) : sectorCount_(std::max(1, sectorCount)) {}

void WheelSpin::Start(float degreesPerFrame) {
    speed_ = std::max(0.0f, degreesPerFrame);
    turning_ = true;
}

bool WheelSpin::Step(float frameSeconds) {
    if (!turning_) {
        return false;
    }
    speed_ -= speed_ * std::clamp(frameSeconds, 0.0f, 1.0f);
    angle_ = Normalised(angle_ + speed_);
    if (speed_ < kStopBelow) {
        turning_ = false;
        return true;
    }
    return false;
}

// With 8 sectors, an angle of 90 leaves 270 under the pointer, and 270 * 8 / 360 gives sector 6.
int WheelSpin::SectorAt(float angle, int sectorCount) {
    const int count = std::max(1, sectorCount);
    // Turning clockwise by the angle brings the part of the wheel that stood that far anticlockwise under the pointer.
    const double under = std::fmod(kTurn - Normalised(angle), kTurn);
    const int sector = static_cast<int>(std::floor(under * count / kTurn));
    return std::clamp(sector, 0, count - 1);
}

}  // namespace game
