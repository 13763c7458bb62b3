/*
 * Tests the file-backed store mainly through a second opening of the same file, so that what is
 * compared was really saved and not just remembered. The disk-failure tests fork a child that
 * limits its own file size, checks what it can still read and log, and reports by exit code: 0 for
 * success, another number for the step that failed. The parent then opens the file to see what
 * survived. The transaction tests rely on scope: a PreferenceTransaction ends with its block, and
 * only the outermost one saves.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceTransaction.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace engine {
namespace {

// Fails the test with the store's own reason if the file does not open. It uses EXPECT because
// ASSERT returns without a value and so cannot stand in a function that returns one; the test
// carries on after a failure.
std::unique_ptr<SqlitePreferenceStore> OpenStore(const std::filesystem::path& file) {
    auto opening = SqlitePreferenceStore::Open(file);
    EXPECT_EQ(opening.status, SqlitePreferenceStore::OpenStatus::Opened) << opening.reason;
    return std::move(opening.store);
}

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    testsupport::TempDir dir_;
    // Built from dir_, so it must stay declared after it.
    std::filesystem::path file_ = dir_ / "prefs.db";
};

TEST_F(SqlitePreferenceStoreTest, EveryValueSurvivesAReopenExactly) {
    const std::string unicode = "Øyvind 名前 🎯";
    // The explicit length keeps the zero byte and the b; built from the pointer alone, the string
    // would end after "a".
    const std::string withNul("a\0b", 3);
    const std::vector<float> floats = {0.1f,
                                       1.0f / 3.0f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity()};
    {
        // The inner block destroys this store before the second opening, so the reads below cannot
        // be served from its memory.
        auto store = OpenStore(file_);
        store->SetInt("GameScore", 123456);
        store->SetInt("RemoveAdsCounter", -3);
        store->SetInt("min", INT_MIN);
        store->SetInt("max", INT_MAX);
        for (size_t i = 0; i < floats.size(); ++i)
            store->SetFloat("f" + std::to_string(i), floats[i]);
        // Kept out of the list because only its being NaN is checked, not its exact bits.
        store->SetFloat("nan", std::nanf(""));
        store->SetString("playerName", unicode);
        store->SetString("nul", withNul);
        store->SetString("empty", "");
        store->SetString("retyped", "was a string");
        store->SetInt("retyped", 7);
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
    }
    LogCapture log;
    auto store = OpenStore(file_);
    EXPECT_EQ(store->GetInt("GameScore"), 123456);
    EXPECT_EQ(store->GetInt("RemoveAdsCounter"), -3);
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    for (size_t i = 0; i < floats.size(); ++i) {
        // 42 is not among the written values, so a lost key cannot pass for a stored one. The bits
        // are compared because -0.0f == 0.0f is true and would hide a lost sign.
        float read = store->GetFloat("f" + std::to_string(i), 42.0f);
        EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(floats[i])) << floats[i] << " read " << read;
    }
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_EQ(store->GetString("playerName"), unicode);
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("retyped", "absent"), "absent");
    EXPECT_EQ(store->GetInt("retyped"), 7);
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SqlitePreferenceStoreTest, DeleteAllEmptiesTheFile) {
    {
        auto store = OpenStore(file_);
        store->SetInt("GameScore", 5);
        store->SetString("playerName", "Ann");
        store->DeleteAll();
        store->SetInt("TutorialComplete", 1);
    }
    auto store = OpenStore(file_);
    EXPECT_EQ(store->Entries(), (std::vector<PreferenceEntry>{{"TutorialComplete", PreferenceType::Int, "1"}}));
}

// A write the disk refuses (here: a file-size limit, which fails writes the way
// a full disk does) is reported once, the value stays readable for the rest of
// the session, and what was saved before is intact. Runs in a child process so
// the limit cannot leak into other tests.
TEST_F(SqlitePreferenceStoreTest, RefusedWriteIsReportedOnceAndKeptInMemory) {
    {
        // Saved and closed before the fork: an SQLite connection must not be carried into a child
        // process, so parent and child each open their own.
        auto store = OpenStore(file_);
        store->SetInt("GameScore", 100);
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal kills a process that writes past its file-size limit. Ignored, it
        // lets the write fail with an error that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        auto store = SqlitePreferenceStore::Open(file_).store;
        if (!store)
            _exit(10);
        LogCapture log;
        // Set after opening, so only the writes below meet it. The limit is 64 KiB and the string
        // 1 MiB, so the string cannot fit.
        rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string big(1 << 20, 'x');
        store->SetString("big", big);
        // A second refused write, to show that the log still holds one line and that this value
        // stays readable too.
        store->SetString("big2", big);
        store->SetInt("GameScore", 200);
        if (store->GetString("big") != big || store->GetString("big2") != big)
            _exit(11);
        if (store->GetInt("GameScore") != 200)
            _exit(12);
        if (log.Count("Cannot write the save file") != 1 || log.Lines().size() != 1)
            _exit(13);
        // Leaves without running destructors or returning into GoogleTest, where the child would
        // go on with the parent's remaining tests.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    auto store = OpenStore(file_);
    EXPECT_FALSE(store->HasKey("big"));
    // Either 100 or 200 is accepted: the small write came after the refused ones, and the test
    // asks only that the earlier score was not lost.
    EXPECT_GE(store->GetInt("GameScore"), 100);
}

// Another process opening the file sees only what has been committed.
std::vector<PreferenceEntry> SavedEntries(const std::filesystem::path& file) { return OpenStore(file)->Entries(); }

// While the outer block is open, its own store reads the new values and a second opening still
// reads the old ones. Once it closes, the file holds the final state: the delete-all removed
// "stale" and the early playerName, and BGMVolume was set and deleted inside the transaction.
TEST_F(SqlitePreferenceStoreTest, ATransactionSavesItsWritesTogetherAtTheOutermostCommit) {
    auto store = OpenStore(file_);
    store->SetInt("GameScore", 100);
    store->SetInt("stale", 1);
    {
        PreferenceTransaction outer(*store);
        store->SetString("playerName", "gone before the delete-all");
        store->DeleteAll();
        {
            PreferenceTransaction inner(*store);
            store->SetInt("GameScore", 860);
            store->SetFloat("BGMVolume", 0.5f);
            store->SetInt("modeClassicLevelsUnlocked", 12);
        }
        // The inner transaction has ended by now, yet the file check below must still find the old
        // entries, so an inner end saves nothing by itself.
        store->DeleteKey("BGMVolume");
        EXPECT_EQ(store->GetInt("GameScore"), 860) << "reads see a write at once";
        EXPECT_EQ(SavedEntries(file_), (std::vector<PreferenceEntry>{{"GameScore", PreferenceType::Int, "100"},
                                                                     {"stale", PreferenceType::Int, "1"}}));
    }
    EXPECT_EQ(SavedEntries(file_),
              (std::vector<PreferenceEntry>{{"GameScore", PreferenceType::Int, "860"},
                                            {"modeClassicLevelsUnlocked", PreferenceType::Int, "12"}}));
}

// The disk refuses the middle write of a transaction (a file-size limit, as above): the file keeps every value it
// had, so no payout is saved without what it pays for, while the game reads all of them until it closes.
TEST_F(SqlitePreferenceStoreTest, ATransactionThatFailsMidwayLeavesTheFileAsItWas) {
    {
        auto store = OpenStore(file_);
        store->SetInt("GameScore", 100);
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        auto store = SqlitePreferenceStore::Open(file_).store;
        if (!store)
            _exit(10);
        LogCapture log;
        rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string big(1 << 20, 'x');
        {
            // The refused string sits between two small writes, so the test covers a write made
            // before the failure and one made after it. The save is due when this block ends.
            PreferenceTransaction payout(*store);
            store->SetInt("GameScore", 200);
            store->SetString("big", big);
            store->SetInt("modeClassicLevelsUnlocked", 3);
        }
        // All three values must read back, including those the file will not keep.
        if (store->GetInt("GameScore") != 200 || store->GetString("big") != big ||
            store->GetInt("modeClassicLevelsUnlocked") != 3)
            _exit(11);
        if (log.Count("Cannot write the save file") != 1 || log.Lines().size() != 1)
            _exit(12);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    // The score is still 100 although 200 was written before the refused string: one failure
    // discards the whole transaction from the file.
    EXPECT_EQ(SavedEntries(file_), (std::vector<PreferenceEntry>{{"GameScore", PreferenceType::Int, "100"}}));
}

}  // namespace
}  // namespace engine
