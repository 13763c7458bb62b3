/*
 * Checks a size-limited log file by appending short lines and reading the results back from disk,
 * covering both moments at which the current file can become the backup: during an append and on
 * opening.
 */
#include "engine/core/RotatingFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempDir.h"

namespace engine {
namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(RotatingFile, PastTheLimitTheOlderLinesMoveToOneBackupAndTheNewestStay) {
    testsupport::TempDir dir;
    const auto path = dir / "game.log";
    // Every line is 10 bytes, so two fill the limit exactly. The third and fifth each start a new
    // file, and the second move replaces the backup that held lines one and two.
    RotatingFile file(path, 20);
    ASSERT_TRUE(file.Open());
    for (const char* line : {"one 12345\n", "two 12345\n", "three 123\n", "four 1234\n", "five 1234\n"}) {
        EXPECT_TRUE(file.Append(line));
    }
    // The file is still open here, so Append may not keep bytes in a buffer.
    EXPECT_EQ(Read(path), "five 1234\n");
    EXPECT_EQ(Read(dir / "game.log.1"), "three 123\nfour 1234\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "game.log.2"));
}

TEST(RotatingFile, AFileAlreadyAtTheLimitIsMovedAsideWhenOpenedAndAShortOneIsAppendedTo) {
    testsupport::TempDir dir;
    const auto path = dir / "analytics.jsonl";
    // 31 bytes with the line break, against a limit of 30.
    std::ofstream(path) << std::string(30, 'x') << '\n';
    RotatingFile full(path, 30);
    ASSERT_TRUE(full.Open());
    EXPECT_TRUE(full.Append("new\n"));
    full.Close();
    EXPECT_EQ(Read(path), "new\n");
    EXPECT_EQ(Read(full.BackupPath()), std::string(30, 'x') + '\n');

    RotatingFile again(path, 30);
    ASSERT_TRUE(again.Open());
    EXPECT_TRUE(again.Append("more\n"));
    EXPECT_EQ(Read(path), "new\nmore\n");
}

}  // namespace
}  // namespace engine
