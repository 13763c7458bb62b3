/*
 * Converts dates, spans and instants to fixed text forms and back. The readers walk the text with
 * a cursor, `at`, which Digits and Literal move forward only when they succeed. A text is accepted
 * only if the cursor ends exactly at its end and the fields are in range; otherwise the result is
 * empty. The span readers and ParseRoundTrip share TimeOfDayToEnd for their clock part, and the
 * writers pad with zeros to the widths the readers ask for.
 */
#include "engine/core/StoredTime.h"

#include <cstdio>

namespace engine {
namespace {

// Reads exactly `digits` decimal digits at `at`, moving past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t digits) {
    // Checked before any character is read, so the indexing in the loop stays inside the text.
    if (at + digits > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    // Moved only once the whole group has been read, so a failed call leaves the cursor where it
    // was.
    at += digits;
    return value;
}

// Steps over one separator; at the end of the text, or on another character, it returns false and
// the cursor stays put.
bool Literal(std::string_view text, std::size_t& at, char expected) {
    if (at >= text.size() || text[at] != expected) {
        return false;
    }
    ++at;
    return true;
}

// A year outside these can only be damage, and would not fit the clock's nanosecond time points.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2200;

bool ValidDate(int year, int month, int day) {
    using namespace std::chrono;
    // The range checks run first because the chrono month and day are built from unsigned values,
    // so a negative field must be out by then. ok() then refuses days the month lacks, such as 29
    // February 2023.
    return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
           year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                          std::chrono::day{static_cast<unsigned>(day)}}
               .ok();
}

// Second 60 is refused, so a leap second does not parse.
bool ValidTimeOfDay(int hour, int minute, int second) {
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

// "hh:mm:ss" from `at` to the end of the text.
std::optional<std::chrono::seconds> TimeOfDayToEnd(std::string_view text, std::size_t at) {
    const auto hours = Digits(text, at, 2);
    if (!hours || !Literal(text, at, ':')) {
        return std::nullopt;
    }
    const auto minutes = Digits(text, at, 2);
    if (!minutes || !Literal(text, at, ':')) {
        return std::nullopt;
    }
    const auto seconds = Digits(text, at, 2);
    if (!seconds || at != text.size() || !ValidTimeOfDay(*hours, *minutes, *seconds)) {
        return std::nullopt;
    }
    // "01:02:03" gives 3600 + 120 + 3 = 3723 seconds.
    return std::chrono::seconds{*hours * 3600 + *minutes * 60 + *seconds};
}

}  // namespace

std::optional<DateTime> ParseDateStamp(std::string_view text) {
    std::size_t at = 0;
    DateTime when;
    // In the order of the text, so one loop can fill all six fields.
    int* fields[] = {&when.year, &when.month, &when.day, &when.hour, &when.minute, &when.second};
    for (std::size_t i = 0; i < 6; ++i) {
        if (i > 0 && !Literal(text, at, ':')) {
            return std::nullopt;
        }
        const auto value = Digits(text, at, i == 0 ? 4 : 2);
        if (!value) {
            return std::nullopt;
        }
        *fields[i] = *value;
    }
    if (at != text.size() || !ValidDate(when.year, when.month, when.day) ||
        !ValidTimeOfDay(when.hour, when.minute, when.second)) {
        return std::nullopt;
    }
    return when;
}

std::string FormatDateStamp(const DateTime& when) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d:%02d:%02d:%02d:%02d:%02d", when.year, when.month, when.day, when.hour,
                  when.minute, when.second);
    return text;
}

std::optional<std::chrono::seconds> ParseSpan(std::string_view text) { return TimeOfDayToEnd(text, 0); }

// Digits needs an exact width, so the leading digits are counted first. "1:02:03:04" has one, and
// gives 86400 + 7384 = 93784 seconds.
std::optional<std::chrono::seconds> ParseDaySpan(std::string_view text) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        ++digits;
    }
    // Eight digits of days is already far past any span a reward waits; more could overflow.
    if (digits == 0 || digits > 8) {
        return std::nullopt;
    }
    std::size_t at = 0;
    const auto days = Digits(text, at, digits);
    if (!days || !Literal(text, at, ':')) {
        return std::nullopt;
    }
    const auto rest = TimeOfDayToEnd(text, at);
    if (!rest) {
        return std::nullopt;
    }
    // Widened before multiplying: 99999999 days in seconds would not fit a 32-bit int.
    return std::chrono::seconds{static_cast<long long>(*days) * 86400} + *rest;
}

std::string FormatSpan(std::chrono::seconds span) {
    // Whole days are dropped, so 90000 seconds becomes 3600 and prints as "01:00:00".
    const long long total = span.count() > 0 ? span.count() % 86400 : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

std::string FormatDaySpan(std::chrono::seconds span) {
    const long long total = span.count() > 0 ? span.count() : 0;
    char text[40];
    // FormatSpan takes the days off by itself, so it gets the full total: 90000 seconds prints as
    // "01:01:00:00".
    std::snprintf(text, sizeof text, "%02lld:%s", total / 86400, FormatSpan(std::chrono::seconds{total}).c_str());
    return text;
}

std::optional<Clock::TimePoint> ParseRoundTrip(std::string_view text) {
    std::size_t at = 0;
    const auto year = Digits(text, at, 4);
    if (!year || !Literal(text, at, '-')) {
        return std::nullopt;
    }
    const auto month = Digits(text, at, 2);
    if (!month || !Literal(text, at, '-')) {
        return std::nullopt;
    }
    const auto day = Digits(text, at, 2);
    if (!day || !Literal(text, at, 'T')) {
        return std::nullopt;
    }
    const std::size_t timeStart = at;
    // TimeOfDayToEnd reads up to the end of its text, so it is handed the text cut off after the
    // eight characters of "hh:mm:ss". The length check must come before that cut.
    at += 8;
    if (at > text.size()) {
        return std::nullopt;
    }
    const auto timeOfDay = TimeOfDayToEnd(text.substr(0, at), timeStart);
    if (!timeOfDay || !ValidDate(*year, *month, *day)) {
        return std::nullopt;
    }
    std::chrono::nanoseconds fraction{0};
    if (Literal(text, at, '.')) {
        std::size_t digits = 0;
        long long value = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (++digits > 7) {
                return std::nullopt;
            }
            value = value * 10 + (text[at++] - '0');
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Scales the digits up to nanoseconds: ".5" has one digit, so 5 is multiplied by ten eight
        // times and becomes 500000000.
        for (std::size_t i = digits; i < 9; ++i) {
            value *= 10;
        }
        fraction = std::chrono::nanoseconds{value};
    }
    std::chrono::seconds offset{0};
    if (at < text.size()) {
        if (text[at] == 'Z') {
            ++at;
        } else if (text[at] == '+' || text[at] == '-') {
            const int sign = text[at++] == '-' ? -1 : 1;
            const auto hours = Digits(text, at, 2);
            if (!hours || !Literal(text, at, ':')) {
                return std::nullopt;
            }
            const auto minutes = Digits(text, at, 2);
            if (!minutes || *hours > 14 || *minutes > 59) {
                return std::nullopt;
            }
            offset = std::chrono::seconds{sign * (*hours * 3600 + *minutes * 60)};
        }
    }
    // Catches whatever the zone step did not take, such as an unknown letter or characters after
    // the "Z".
    if (at != text.size()) {
        return std::nullopt;
    }
    const Clock::TimePoint midnight = Clock::FromDateTime({*year, *month, *day, 0, 0, 0});
    // The text holds local time, so the offset is subtracted to reach UTC: 08:16:55 at "+01:00" is
    // 07:16:55 UTC.
    return midnight + *timeOfDay - offset + std::chrono::duration_cast<Clock::TimePoint::duration>(fraction);
}

std::string FormatRoundTrip(Clock::TimePoint when) {
    using namespace std::chrono;
    // floor rounds towards the past, which keeps the remainder from going negative before 1970:
    // half a second before the epoch is second -1 plus 5000000 ticks of 100 ns.
    const auto whole = floor<seconds>(when);
    const long long ticks = duration_cast<nanoseconds>(when - whole).count() / 100;
    const DateTime utc = Clock::ToDateTime(whole);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", utc.year, utc.month, utc.day, utc.hour,
                  utc.minute, utc.second, ticks);
    return text;
}

}  // namespace engine
