/*
 * Checks the analytics file by logging events through the service and reading the file back line
 * by line. A fake clock fixes the time stamps, a temporary folder holds the files and a log
 * capture collects warnings. Events are queued, so a test calls Flush or ends the service's life
 * before it looks at the results.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/services/FileAnalyticsService.h"

namespace engine {
namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

class FileAnalyticsTest : public ::testing::Test {
protected:
    // The clock is shared by the whole program, so it is replaced for one test and given back in
    // the destructor; otherwise later tests would see the fake time.
    FileAnalyticsTest() { Clock::Use(clock); }
    ~FileAnalyticsTest() override { Clock::Use(nullptr); }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(Clock::FromDateTime({2026, 3, 4, 5, 6, 7}));
    testsupport::TempDir dir;
    LogCapture log;
};

TEST_F(FileAnalyticsTest, EachEventIsAppendedAsOneJsonLineWithItsExactName) {
    const std::filesystem::path path = FileAnalyticsService::BesideSaveFile(dir / "prefs.db");
    // The temporary stream closes at the end of this statement, so the earlier line is in the file
    // before the service starts. Finding it again below shows that the service appends.
    std::ofstream(path) << "{\"earlier\":\"run\"}\n";
    FileAnalyticsService analytics(path);
    analytics.LogEvent("Level_Start12", {});
    clock->Advance(std::chrono::seconds(75));
    // 75 seconds after 05:06:07 is 05:07:22. The parameters go in as stars, coins and are expected
    // back in order of name.
    analytics.LogEvent("Level_Comp12", {{"stars", 3}, {"coins", 40}});
    analytics.LogEvent("say \"hi\"", {});
    analytics.Flush();

    EXPECT_EQ(ReadLines(dir / "analytics.jsonl"),
              (std::vector<std::string>{
                  "{\"earlier\":\"run\"}",
                  R"({"time":"2026-03-04T05:06:07Z","event":"Level_Start12","params":{}})",
                  R"({"time":"2026-03-04T05:07:22Z","event":"Level_Comp12","params":{"coins":40,"stars":3}})",
                  R"({"time":"2026-03-04T05:07:22Z","event":"say \"hi\"","params":{}})",
              }));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileAnalyticsTest, PastItsSizeLimitTheFileIsMovedAsideAndBegunAgain) {
    const std::filesystem::path path = dir / "analytics.jsonl";
    const std::string line = R"({"time":"2026-03-04T05:06:07Z","event":"Level_Start1","params":{}})";
    // Room for exactly two lines with their newlines. The third event would pass the limit, so the
    // two move to the .1 file and the third begins a new one.
    FileAnalyticsService analytics(path, 2 * (line.size() + 1));
    for (int i = 0; i < 3; ++i) {
        analytics.LogEvent("Level_Start1", {});
    }
    analytics.Flush();
    EXPECT_EQ(ReadLines(path), (std::vector<std::string>{line}));
    EXPECT_EQ(ReadLines(dir / "analytics.jsonl.1"), (std::vector<std::string>{line, line}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileAnalyticsTest, AFileThatCannotBeWrittenIsReportedOnceAndEventsAreDropped) {
    // The first path lies in a folder that does not exist and must not be created; the second is
    // itself a folder.
    const std::vector<std::filesystem::path> unwritable = {dir / "missing" / "analytics.jsonl", dir.Path()};
    for (const std::filesystem::path& path : unwritable) {
        log.Clear();
        FileAnalyticsService analytics(path);
        analytics.LogEvent("Level_Start1", {});
        analytics.LogEvent("Level_Fail1", {});
        analytics.Flush();
        ASSERT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_EQ(log.Lines()[0], "warning: analytics: cannot write " + path.string() + "; events are not kept");
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// The game quits right after its last events; the service's end writes what is still queued.
TEST_F(FileAnalyticsTest, EventsStillQueuedAtTheEndAreWritten) {
    const std::filesystem::path path = dir / "analytics.jsonl";
    {
        // There is no Flush here: the closing brace destroys the service, which must write all 200
        // events before the file is read.
        FileAnalyticsService analytics(path);
        for (int i = 1; i <= 200; ++i) {
            analytics.LogEvent("Level_Start" + std::to_string(i), {});
        }
    }
    const std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines.back(), R"({"time":"2026-03-04T05:06:07Z","event":"Level_Start200","params":{}})");
}

}  // namespace
}  // namespace engine
