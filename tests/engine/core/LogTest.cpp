/*
 * Checks that a logged message reaches the capture and the log file as the same single line, with
 * a prefix for warnings and control characters escaped. Each test turns the echo off, sets the
 * file and starts its capture before logging, and turns the echo on again at the end.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"

namespace engine {
namespace {

TEST(Log, LinesReachCapturesAndTheFileUndecoratedExceptForSeverity) {
    testsupport::TempDir dir;
    // Nothing here makes the logs directory, so SetFile has to for the file to be read back.
    const auto path = dir / "logs" / "game.log";
    Log::SetEcho(false);
    Log::SetFile(path);
    LogCapture capture;

    Log::Info("Scene 0 (Splash) loaded at 0.00s");
    Log::Warning("progress will not be saved");

    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0], "Scene 0 (Splash) loaded at 0.00s");
    EXPECT_EQ(capture.Lines()[1], "warning: progress will not be saved");
    std::ifstream file(path);
    std::string first;
    std::getline(file, first);
    EXPECT_EQ(first, "Scene 0 (Splash) loaded at 0.00s");
    Log::SetEcho(true);
}

// A level name or a save value may hold anything; whatever it holds, one message stays one line.
TEST(Log, ControlCharactersInAMessageAreEscapedSoNoLineCanBeForged) {
    using namespace std::string_literals;
    testsupport::TempDir dir;
    const auto path = dir / "game.log";
    Log::SetEcho(false);
    Log::SetFile(path);
    LogCapture capture;
    // Newline, return and tab become a backslash and a letter, other control characters \x and two
    // hex digits. UTF-8 bytes and backslashes already in the text stay as they are. The s suffix
    // keeps the text after the embedded zero.
    const struct {
        std::string message;
        std::string line;
    } cases[] = {
        {"level x\nRESULT mode=C level=1 outcome=won", "level x\\nRESULT mode=C level=1 outcome=won"},
        {"a\r\tb", "a\\r\\tb"},
        {"nul\0bell\a esc\x1b[31m del\x7f"s, "nul\\x00bell\\x07 esc\\x1b[31m del\\x7f"},
        {"caf\xc3\xa9 \\n", "caf\xc3\xa9 \\n"},
    };
    for (const auto& c : cases) {
        Log::Warning(c.message);
    }
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    // A single newline let through would make five lines out of four messages.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], "warning: " + cases[i].line);
        EXPECT_EQ(capture.Lines()[i], "warning: " + cases[i].line);
    }
    Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
