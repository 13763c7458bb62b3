#pragma once

namespace game {

// The turning of the wheel of fortune, without any picture: it starts at a speed in degrees per frame, loses the
// frame time's share of its speed every frame and stops once under one degree a frame. The prize is read from the
// angle the wheel stands at, so wherever it stops — a sector's edge included — exactly one sector is under the
// pointer.
class WheelSpin {
public:
    // The pointer stands at the top; sector 0 starts there and the sectors follow clockwise, each 360 / count wide.
    explicit WheelSpin(int sectorCount);

    void Start(float degreesPerFrame);
    // One frame of `frameSeconds`; true on the frame the wheel stops.
    bool Step(float frameSeconds);

    bool Turning() const { return turning_; }
    // How far the wheel has turned clockwise, in [0, 360).
    float Angle() const { return angle_; }
    float Speed() const { return speed_; }
    int SectorCount() const { return sectorCount_; }
    int SectorUnderPointer() const { return SectorAt(angle_, sectorCount_); }

    // The sector under the pointer of a wheel turned `angle` degrees clockwise; an edge belongs to the sector that
    // starts at it.
    static int SectorAt(float angle, int sectorCount);

private:
    int sectorCount_;
    float angle_ = 0.0f;
    float speed_ = 0.0f;
    bool turning_ = false;
};

}  // namespace game
