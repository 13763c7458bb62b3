// The game can be killed at any instant (the phone reclaims it, the player
// pulls the plug on the process). A save interrupted that way must reopen as a
// valid store in which every key holds a value it really had: the one before
// the interrupted write or the one after it; and the writes of an interrupted
// transaction are all there or none of them.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/prefs/OpenPreferenceStore.h"

namespace engine {
namespace {

// The writer sets ten keys in a fixed order, each to the value of its round:
// eight ints, a float and a string. Every value encodes its round and its key,
// so a torn or misplaced value is recognisable.
constexpr int kIntKeys = 8;
constexpr int kKeys = kIntKeys + 2;

std::string KeyName(int index) {
    if (index < kIntKeys)
        return "int" + std::to_string(index);
    return index == kIntKeys ? "float" : "string";
}

int IntValue(int round, int index) { return round * 16 + index; }
float FloatValue(int round) { return static_cast<float>(round) + 0.25f; }

std::string StringValue(int round) {
    std::string body(200 + round % 97, static_cast<char>('a' + round % 26));
    return std::to_string(round) + "|" + body + "|" + std::to_string(body.size());
}

// The round a stored value belongs to, 0 for absent, -1 for a value the writer never produces.
int RoundOf(const PreferenceStore& store, int index) {
    const std::string key = KeyName(index);
    if (!store.HasKey(key))
        return 0;
    if (index < kIntKeys) {
        int value = store.GetInt(key, -1);
        return value >= 16 && value % 16 == index ? value / 16 : -1;
    }
    if (index == kIntKeys) {
        float value = store.GetFloat(key, -1.0f);
        int round = static_cast<int>(value);
        return round >= 1 && value == FloatValue(round) ? round : -1;
    }
    std::string value = store.GetString(key);
    int round = std::atoi(value.c_str());
    return round >= 1 && value == StringValue(round) ? round : -1;
}

void Write(PreferenceStore& store, int index, int round) {
    if (index < kIntKeys) {
        store.SetInt(KeyName(index), IntValue(round, index));
    } else if (index == kIntKeys) {
        store.SetFloat(KeyName(index), FloatValue(round));
    } else {
        store.SetString(KeyName(index), StringValue(round));
    }
}

// Runs in the child until it is killed; it only ever leaves through _exit.
// After its first full round it tells the parent through `ready`, so a busy
// machine cannot make the parent kill a writer that never wrote. A batched
// writer makes each round one transaction.
[[noreturn]] void WriteForever(const std::filesystem::path& file, int ready, bool batched) {
    OpenedPreferenceStore opened = OpenPreferenceStore(file);
    if (!opened.persistent)
        _exit(3);
    PreferenceStore& store = *opened.store;
    // Finish the round the last writer was killed in, then carry on.
    int round = RoundOf(store, 0);
    for (int index = 1; index < kKeys; ++index) {
        if (RoundOf(store, index) != round)
            Write(store, index, round);
    }
    for (bool told = false;; told = true) {
        ++round;
        if (batched)
            store.BeginTransaction();
        for (int index = 0; index < kKeys; ++index)
            Write(store, index, round);
        if (batched)
            store.CommitTransaction();
        if (!told) {
            const char byte = 1;
            if (::write(ready, &byte, 1) != 1)
                _exit(4);
        }
    }
}

class PrefsCrashSafetyTest : public ::testing::TestWithParam<bool> {};

TEST_P(PrefsCrashSafetyTest, KilledWriterLeavesEveryKeyAtItsOldOrNewValue) {
    const bool batched = GetParam();
    testsupport::TempDir dir;
    const std::filesystem::path file = dir / "prefs.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(2000, 12000);

    int previousRound = 0;
    for (int kill = 0; kill < 60; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            WriteForever(file, ready[1], batched);
        ::close(ready[1]);
        char byte = 0;
        const bool wrote = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(wrote) << "the writer stopped before its first round";
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited by itself with " << WEXITSTATUS(status);

        LogCapture log;
        OpenedPreferenceStore opened = OpenPreferenceStore(file);
        ASSERT_TRUE(opened.persistent);
        ASSERT_TRUE(log.Lines().empty()) << log.Lines()[0];
        ASSERT_TRUE(dir.NamesContaining(".corrupt-").empty());

        // Writes land in key order, so the keys read as a run of round n
        // followed by a run of round n - 1, and n never goes back.
        int round = RoundOf(*opened.store, 0);
        ASSERT_GE(round, previousRound);
        for (int index = 0; index < kKeys; ++index) {
            int keyRound = RoundOf(*opened.store, index);
            ASSERT_NE(keyRound, -1) << KeyName(index) << " holds a value the writer never wrote";
            if (batched) {
                ASSERT_EQ(keyRound, round) << KeyName(index) << ": a transaction was saved in part";
            }
            ASSERT_TRUE(keyRound == round || keyRound == round - 1) << KeyName(index) << " is at " << keyRound;
            if (index > 0) {
                ASSERT_LE(keyRound, RoundOf(*opened.store, index - 1)) << KeyName(index);
            }
        }
        previousRound = round;
    }
    // Guards against a writer that never got to write: the checks above would all pass.
    EXPECT_GT(previousRound, 60);
}

INSTANTIATE_TEST_SUITE_P(Writes, PrefsCrashSafetyTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Transactions" : "OneByOne"; });

}  // namespace
}  // namespace engine
