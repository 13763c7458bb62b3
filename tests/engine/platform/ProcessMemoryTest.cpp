#include "engine/platform/ProcessMemory.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The code is let go while this very test runs on it: what it does
// afterwards must come out as before, since the pages come back from the
// file unchanged.
TEST(ProcessMemoryTest, CodeLetGoRunsAsBeforeWhenNextNeeded) {
    const auto work = [] {
        std::vector<std::string> words = {"pear", "apple", "fig"};
        std::sort(words.begin(), words.end());
        return words.front() + std::to_string(words.size());
    };
    const std::string before = work();
#ifdef __linux__
    EXPECT_GT(engine::ReleaseLoadedCode(), 0);
#endif
    EXPECT_EQ(work(), before);
}

}  // namespace
