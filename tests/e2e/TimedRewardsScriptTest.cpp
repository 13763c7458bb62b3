// The daily tasks and the reward calendar as a player meets them over several days: each run starts the game
// with its wall clock set, on one save, and walks the menu's panels with a script.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "SharpshotRun.h"
#include "TempDir.h"

namespace {

using e2e::Outcome;
using e2e::Sharpshot;

class TimedRewardsScript : public ::testing::Test {
protected:
    testsupport::TempDir folder;
    const std::string prefs = (folder / "prefs.db").string();

    Outcome Run(const std::string& now, const std::string& lines, const std::string& options = "--headless") {
        const std::string script = (folder / "flow.txt").string();
        std::ofstream(script) << lines;
        return Sharpshot(options + " --now " + now + " --script " + script + " --prefs " + prefs);
    }

    // Opens the calendar and lists its buttons; claims the day when `claim` is set.
    Outcome OpenCalendar(const std::string& now, bool claim) {
        return Run(now,
                   "press daily rewards\n"
                   "wait 0.5\n"
                   "buttons\n" +
                       std::string(claim ? "press ButtonClaim\nexpect you got\npress great!\n" : ""));
    }

    std::string Get(const std::string& key) { return Sharpshot("prefs get " + key + " --prefs " + prefs).output; }
    // Writes one value into the save before a run, as a damaged or older save would hold it.
    int Set(const std::string& key, const std::string& typeAndValue) {
        return Sharpshot("prefs set " + key + " " + typeAndValue + " --prefs " + prefs).exitCode;
    }
};

int CountOf(const Outcome& run, const std::string& text) {
    int count = 0;
    for (std::size_t at = run.output.find(text); at != std::string::npos; at = run.output.find(text, at + 1)) {
        ++count;
    }
    return count;
}

const std::string kNotClaimable = "SCRIPT 3: button \"CLAIM\" name=\"ButtonClaim\" interactable=no\n";

// Day 1 at once, nothing a second before a day has passed, day 2 a day after, day 1 again after a streak is
// lost, and no extra claim from a clock set back a day. Every run takes the same frames to reach the panel, so
// the claims land exactly the given spans apart; a look without a claim comes a few frames earlier still.
TEST_F(TimedRewardsScript, TheCalendarPaysOneDayEvery24HoursAndStartsAgainAfterAMissedDay) {
    struct Visit {
        const char* now;
        bool claim;
        int paidDay;  // 0: nothing can be claimed
    };
    const Visit visits[] = {
        {"2026-12-26T08:00:00Z", true, 1}, {"2026-12-27T07:59:59Z", false, 0}, {"2026-12-27T08:00:00Z", true, 2},
        {"2026-12-30T08:00:00Z", true, 1}, {"2026-12-29T07:00:00Z", false, 0},
    };
    for (const Visit& visit : visits) {
        const Outcome run = OpenCalendar(visit.now, visit.claim);
        ASSERT_EQ(run.exitCode, 0) << visit.now << "\n" << run.output;
        if (visit.paidDay == 0) {
            EXPECT_TRUE(Has(run, kNotClaimable)) << visit.now << "\n" << run.output;
            EXPECT_FALSE(Has(run, "claimed")) << visit.now << "\n" << run.output;
        } else {
            EXPECT_TRUE(Has(run, "Reward calendar: day " + std::to_string(visit.paidDay) + " claimed"))
                << visit.now << "\n"
                << run.output;
        }
    }
    EXPECT_EQ(Get("LastRewardMZK"), "1\n");
}

// A day later the bonus level of the day has moved on, and the bot walking the menu plays that one.
TEST_F(TimedRewardsScript, ADayLaterTheBonusModePlaysTheNextBonusLevel) {
    const Outcome first = Sharpshot("--headless --autoplay --mode B --now 2026-12-26T08:00:00Z --prefs " + prefs);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(Has(first, "RESULT mode=B level=1 ")) << first.output;

    const Outcome later = Sharpshot("--headless --autoplay --mode B --now 2026-12-27T08:05:00Z --prefs " + prefs);
    ASSERT_EQ(later.exitCode, 0) << later.output;
    EXPECT_TRUE(Has(later, "RESULT mode=B level=2 ")) << later.output;
    EXPECT_EQ(Get("bonusDay"), "1\n");
}

// Today's bonus level played, the mode's button counts down to the next one; when the cycle runs out with the
// menu open, the button offers the new level without leaving the menu.
TEST_F(TimedRewardsScript, TheBonusButtonCountsDownAndOffersTheNextLevelWhenTheDayTurns) {
    ASSERT_EQ(Set("theLastTimePrefsKey", "string 2026:12:25:08:00:20"), 0);
    ASSERT_EQ(Set("bonusLevelPlayed", "int 1"), 0);
    const Outcome run = Run("2026-12-26T08:00:00Z",
                            "press play\n"
                            "press next\n"
                            "expect next bonus in 00:00:\n"
                            "wait 20\n"
                            "expect today's bonus level\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "Daily tasks: a new cycle, bonus day 1")) << run.output;
    EXPECT_EQ(Get("bonusLevelPlayed"), "0\n");
}

// Damaged stored times are replaced, each reported once; both panels open and the calendar pays day 1.
TEST_F(TimedRewardsScript, ASaveWithGarbageTimesStillShowsThePanelsAndPays) {
    ASSERT_EQ(Set("theLastTimePrefsKey", "string 2026:13:99:xx"), 0);
    ASSERT_EQ(Set("LastRewardTimeMZK", "string yesterday-ish"), 0);
    ASSERT_EQ(Set("LastRewardMZK", "int 99"), 0);
    const Outcome run = Run("2026-12-26T08:00:00Z",
                            "press daily tasks\n"
                            "expect new tasks in\n"
                            "press back\n"
                            "press daily rewards\n"
                            "expect today's reward is ready\n"
                            "press ButtonClaim\n"
                            "expect you got\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "Reward calendar: day 1 claimed")) << run.output;
    EXPECT_EQ(CountOf(run, "cycle start \"2026:13:99:xx\" cannot be read"), 1) << run.output;
    EXPECT_EQ(CountOf(run, "last claim time \"yesterday-ish\" cannot be read"), 1) << run.output;
    EXPECT_EQ(Get("LastRewardMZK"), "1\n");
}

// A finished task shows its CLAIM on the panel, pays into the coins once, and is then marked claimed.
TEST_F(TimedRewardsScript, AFinishedTaskIsClaimedOnceFromItsRow) {
    ASSERT_EQ(Run("2026-12-26T08:00:00Z", "wait 1\n").exitCode, 0);
    ASSERT_EQ(Set("DTHPKey_BottleNecks5", "int 7"), 0);
    const Outcome run = Run("2026-12-26T09:00:00Z",
                            "press daily tasks\n"
                            "expect (5/5)\n"
                            "press claim\n"
                            "expect you got\n"
                            "press great!\n"
                            "expect claimed\n"
                            "buttons\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(Has(run, "SCRIPT 7: button \"CLAIM\"")) << run.output;
    EXPECT_EQ(Get("GameScore"), "250\n");
    EXPECT_EQ(Get("DTSPKey_BottleNecks5"), "1\n");
}

}  // namespace
