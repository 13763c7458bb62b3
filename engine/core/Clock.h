#pragma once

#include <chrono>
#include <memory>

namespace engine {

// A calendar date and time of day, to the second.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
};

// Wall-clock time for the daily cycles of the game. The real clock reads the
// system; tests install a FakeClock and move it, backwards too, as a player
// changing the phone's date would.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint UtcNow() const = 0;
    // The local zone's offset from UTC at `when`.
    virtual std::chrono::seconds UtcOffset(TimePoint when) const = 0;
    // Seconds since an arbitrary start; never goes backwards.
    virtual double MonotonicSeconds() const = 0;

    DateTime LocalNow() const;
    DateTime UtcDateTimeNow() const;
    static DateTime ToDateTime(TimePoint when);
    static TimePoint FromDateTime(const DateTime& utc);

    static Clock& Current();
    static void Use(std::shared_ptr<Clock> clock);
};

class SystemClock final : public Clock {
public:
    TimePoint UtcNow() const override;
    std::chrono::seconds UtcOffset(TimePoint when) const override;
    double MonotonicSeconds() const override;
};

// The system clock moved to start from another moment and run on from there in real time: for trying the
// daily features on another day without touching the machine's date.
class ShiftedClock final : public Clock {
public:
    explicit ShiftedClock(TimePoint start);

    TimePoint UtcNow() const override { return system_.UtcNow() + shift_; }
    std::chrono::seconds UtcOffset(TimePoint when) const override { return system_.UtcOffset(when); }
    double MonotonicSeconds() const override { return system_.MonotonicSeconds(); }

private:
    SystemClock system_;
    TimePoint::duration shift_;
};

class FakeClock final : public Clock {
public:
    explicit FakeClock(TimePoint start = TimePoint{}, std::chrono::seconds utcOffset = std::chrono::seconds{0});

    TimePoint UtcNow() const override { return now_; }
    std::chrono::seconds UtcOffset(TimePoint) const override { return offset_; }
    double MonotonicSeconds() const override { return monotonic_; }

    // Moves the wall clock only, either way: a change of the device's date.
    void Jump(std::chrono::seconds by) { now_ += by; }
    // Time passing: both clocks move forwards.
    void Advance(std::chrono::duration<double> by);

private:
    TimePoint now_;
    std::chrono::seconds offset_;
    double monotonic_ = 0.0;
};

}  // namespace engine
