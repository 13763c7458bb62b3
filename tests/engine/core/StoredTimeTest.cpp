/*
 * Checks the text forms in which times are stored: colon-separated date stamps, time spans with or
 * without a day field, and ISO-style times with a zone. Good values are formatted and parsed back,
 * and malformed ones must give an empty result instead of a guess. Each parser has to consume the
 * whole text, so stray characters at either end are refused.
 */
#include "engine/core/StoredTime.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using std::chrono::seconds;

TEST(StoredTimeTest, DateStampsReadBackWhatWasWrittenAndNothingElse) {
    // 2028 is a leap year; the same day in 2026 is among the refused stamps below.
    const DateTime leapDay{2028, 2, 29, 23, 59, 59};
    EXPECT_EQ(FormatDateStamp(leapDay), "2028:02:29:23:59:59");
    EXPECT_EQ(ParseDateStamp(FormatDateStamp(leapDay)), leapDay);
    for (const char* bad :
         {"", "garbage", "2026:12:26:08:16", "2026:12:26:08:16:55:00", "2026:12:26:08:16:5", "2026-12-26:08:16:55",
          "2026:13:01:00:00:00", "2026:02:29:00:00:00", "2026:12:00:00:00:00", "2026:12:26:24:00:00",
          "2026:12:26:08:60:00", "2026:12:26:08:16:60", " 2026:12:26:08:16:55", "2026:12:26:08:16:55 ",
          "+026:12:26:08:16:55", "0000:01:01:00:00:00", "7027:12:26:08:16:55"}) {
        EXPECT_FALSE(ParseDateStamp(bad)) << bad;
    }
}

TEST(StoredTimeTest, SpansKeepTheirFieldsInRange) {
    struct Case {
        const char* text;
        // Picks the parser: true reads a leading day field, false expects hours, minutes and
        // seconds alone.
        bool days;
        std::optional<seconds> span;
    };
    // Hours need exactly two digits and stop at 23, while days may run to three digits, as in 123.
    // A day count of 999999999 is refused although it is well formed. In the row with two days,
    // 3605 is one hour and five seconds.
    const Case cases[] = {
        {"00:00:00", false, seconds{0}},
        {"23:59:59", false, seconds{86399}},
        {"24:00:00", false, std::nullopt},
        {"01:60:00", false, std::nullopt},
        {"1:00:00", false, std::nullopt},
        {"00:00:00:00", false, std::nullopt},
        {"02:01:00:05", true, seconds{2 * 86400 + 3605}},
        {"123:00:00:00", true, seconds{123 * 86400}},
        {"01:00:00", true, std::nullopt},
        {":01:00:00", true, std::nullopt},
        {"999999999:00:00:00", true, std::nullopt},
        {"-1:00:00:00", true, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.days ? ParseDaySpan(c.text) : ParseSpan(c.text), c.span) << c.text;
    }
    EXPECT_EQ(FormatSpan(seconds{3 * 3600 + 4 * 60 + 5}), "03:04:05");
    EXPECT_EQ(FormatDaySpan(seconds{86400 + 59}), "01:00:00:59");
    EXPECT_EQ(FormatSpan(seconds{-5}), "00:00:00") << "a span past its end shows as none left";
}

TEST(StoredTimeTest, RoundTripTimesAreReadInEveryZoneFormAndWrittenInUtc) {
    const Clock::TimePoint noon = Clock::FromDateTime({2026, 12, 26, 12, 0, 0});
    // A quarter second is written with seven fraction digits, as .2500000.
    const std::chrono::milliseconds quarter{250};
    EXPECT_EQ(FormatRoundTrip(noon + quarter), "2026-12-26T12:00:00.2500000Z");
    EXPECT_EQ(ParseRoundTrip(FormatRoundTrip(noon + quarter)), noon + quarter);
    // The offset is subtracted to reach UTC: 13:00 at +01:00 is 12:00, and 07:30 at -04:30 is
    // 12:00 as well.
    EXPECT_EQ(ParseRoundTrip("2026-12-26T13:00:00.0000000+01:00"), noon);
    EXPECT_EQ(ParseRoundTrip("2026-12-26T07:30:00-04:30"), noon);
    EXPECT_EQ(ParseRoundTrip("2026-12-26T12:00:00"), noon) << "no zone reads as UTC";
    EXPECT_EQ(ParseRoundTrip("2026-12-26T12:00:00.5Z"), noon + std::chrono::milliseconds{500});
    // A fraction needs one to seven digits after its dot, and an offset needs two-digit hours;
    // +15:00 is out of range.
    for (const char* bad :
         {"", "now", "2026-12-26", "2026-12-26T12:00", "2026-12-26 12:00:00Z", "2026-12-26T12:00:00.Z",
          "2026-12-26T12:00:00.12345678Z", "2026-12-26T12:00:00ZZ", "2026-12-26T12:00:00+1:00",
          "2026-12-26T12:00:00+15:00", "2026-02-30T12:00:00Z", "2026-12-26T25:00:00Z", "7027-12-26T08:16:55.9"}) {
        EXPECT_FALSE(ParseRoundTrip(bad)) << bad;
    }
}

}  // namespace
}  // namespace engine
