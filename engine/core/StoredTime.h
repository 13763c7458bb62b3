#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace engine {

// The text forms in which the timed rewards keep their moments and spans in the save store. Every reader is
// strict: the whole text must be the form, every field in range (years 1900-2200), or the result is empty, so a damaged
// or hand-edited value is told apart from a real one instead of being read as some other time.

// "yyyy:MM:dd:HH:mm:ss", e.g. "2026:12:26:08:16:55".
std::optional<DateTime> ParseDateStamp(std::string_view text);
std::string FormatDateStamp(const DateTime& when);

// "hh:mm:ss" (hours 00-23) or, with days in front, "dd:hh:mm:ss" (days of one or more digits).
std::optional<std::chrono::seconds> ParseSpan(std::string_view text);
std::optional<std::chrono::seconds> ParseDaySpan(std::string_view text);
// "hh:mm:ss" of the part below a day, or "dd:hh:mm:ss" whole; negative spans count as none.
std::string FormatSpan(std::chrono::seconds span);
std::string FormatDaySpan(std::chrono::seconds span);

// The round-trip ISO 8601 form: "2026-12-26T08:16:55.0000000Z", or with an offset ("+01:00") instead of the
// "Z", or with neither (a moment of no stated zone, read as UTC). One to seven digits of fraction.
std::optional<Clock::TimePoint> ParseRoundTrip(std::string_view text);
// Always written in UTC with seven digits of fraction, the form the reader above takes back exactly.
std::string FormatRoundTrip(Clock::TimePoint when);

}  // namespace engine
