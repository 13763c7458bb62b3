/*
 * Splits instants into calendar fields and back, both in UTC, and holds the shared clock that
 * Current hands out. Local time comes from adding the zone's offset to the instant before the same
 * split, so ToDateTime itself knows no zone. The clocks differ only in where they get the instant,
 * the offset and the monotonic seconds.
 */
#include "engine/core/Clock.h"

#include <ctime>

#include "engine/core/ProcessStatics.h"

namespace engine {
namespace {

ProcessStatic<std::shared_ptr<Clock>, StaticScope::Program> current{std::make_shared<SystemClock>()};

}  // namespace

DateTime Clock::LocalNow() const {
    const TimePoint now = UtcNow();
    return ToDateTime(now + UtcOffset(now));
}

DateTime Clock::UtcDateTimeNow() const { return ToDateTime(UtcNow()); }

DateTime Clock::ToDateTime(TimePoint when) {
    using namespace std::chrono;
    // Floor rather than truncation keeps instants before 1970 right: one second before the epoch
    // falls on 1969-12-31 at 23:59:59, where rounding towards zero would give 1970-01-01 and a
    // negative time.
    const auto days = floor<std::chrono::days>(when);
    const year_month_day date{days};
    const hh_mm_ss time{floor<seconds>(when - days)};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

Clock::TimePoint Clock::FromDateTime(const DateTime& utc) {
    using namespace std::chrono;
    const sys_days days =
        year{utc.year} / month{static_cast<unsigned>(utc.month)} / day{static_cast<unsigned>(utc.day)};
    return days + hours{utc.hour} + minutes{utc.minute} + seconds{utc.second};
}

Clock& Clock::Current() { return *current.Get(); }

// Null installs a fresh SystemClock, so Current still has a clock to dereference. A reference
// taken before the swap lasts only while something else owns the old clock.
void Clock::Use(std::shared_ptr<Clock> clock) { current = clock ? std::move(clock) : std::make_shared<SystemClock>(); }

Clock::TimePoint SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SystemClock::UtcOffset(TimePoint when) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::seconds{local.tm_gmtoff};
}

double SystemClock::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// system_ is declared before shift_, so it is already built when the shift is measured from it.
ShiftedClock::ShiftedClock(TimePoint start) : shift_(start - system_.UtcNow()) {}

FakeClock::FakeClock(TimePoint start, std::chrono::seconds utcOffset) : now_(start), offset_(utcOffset) {}

void FakeClock::Advance(std::chrono::duration<double> by) {
    if (by.count() <= 0.0) {
        return;
    }
    now_ += std::chrono::duration_cast<TimePoint::duration>(by);
    monotonic_ += by.count();
}

}  // namespace engine
