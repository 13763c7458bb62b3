#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "PrefsTestSupport.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/prefs/OpenPreferenceStore.h"

namespace engine {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;
using testsupport::TempDir;

// Writes a genuine store with enough rows to span many pages and returns its bytes.
std::string GenuineStoreBytes(const std::filesystem::path& file) {
    {
        auto opened = OpenPreferenceStore(file);
        for (int i = 0; i < 400; ++i) {
            opened.store->SetString("key" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
        }
    }
    return ReadBytes(file);
}

// The same bytes with the value column renamed, as an incompatible version would leave them.
std::string IncompatibleLayout(const std::filesystem::path& file) {
    std::string bytes = GenuineStoreBytes(file);
    size_t at = bytes.find("value ANY");
    if (at != std::string::npos)
        bytes.replace(at, 5, "worth");
    return bytes;
}

// Bytes 18 and 19 of the header say which journal a file uses; most programs
// leave SQLite's default rollback journal, and a first write in WAL mode would
// change them, so these cases show that nothing is written before the move.
std::string InRollbackMode(std::string bytes) {
    bytes[18] = bytes[19] = '\x01';
    return bytes;
}

std::string IncompatibleLayoutOfAnOlderFile(const std::filesystem::path& file) {
    return InRollbackMode(IncompatibleLayout(file));
}

// A genuine file whose one table is renamed in its schema page: a database of
// some other program, which must not have our table added to it.
std::string AnotherProgramsDatabase(const std::filesystem::path& file) {
    std::string bytes = GenuineStoreBytes(file);
    constexpr size_t kSchemaPage = 4096;
    for (size_t at = bytes.find("prefs"); at < kSchemaPage; at = bytes.find("prefs", at)) {
        bytes.replace(at, 5, "other");
    }
    return InRollbackMode(bytes);
}

std::string Truncated(const std::filesystem::path& file) {
    std::string bytes = GenuineStoreBytes(file);
    return bytes.substr(0, bytes.size() / 2);
}

struct DamagedCase {
    const char* name;
    std::string (*make)(const std::filesystem::path& scratch);
};

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

class PrefsDamagedFileTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(PrefsDamagedFileTest, IsKeptAsideAndAFreshStoreTakesItsPlace) {
    TempDir dir;
    std::filesystem::path file = dir / "prefs.db";
    std::filesystem::create_directory(dir / "scratch");
    const std::string old = GetParam().make(dir / "scratch" / "prefs.db");
    ASSERT_FALSE(old.empty());
    WriteBytes(file, old);

    LogCapture log;
    OpenedPreferenceStore opened = OpenPreferenceStore(file);

    ASSERT_TRUE(opened.persistent);
    EXPECT_TRUE(opened.store->Entries().empty());
    std::vector<std::string> kept = dir.NamesContaining(".corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].rfind("prefs.db.corrupt-", 0), 0u) << kept[0];
    EXPECT_EQ(ReadBytes(dir / kept[0]), old);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Save file prefs.db was damaged")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains(kept[0])) << log.Lines()[0];

    opened.store->SetInt("GameScore", 40);
    opened.store.reset();
    log.Clear();
    OpenedPreferenceStore again = OpenPreferenceStore(file);
    EXPECT_EQ(again.store->GetInt("GameScore"), 40);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(dir.NamesContaining(".corrupt-").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsDamagedFileTest,
    ::testing::Values(DamagedCase{"GarbageBytes",
                                  [](const std::filesystem::path&) {
                                      static constexpr char kBytes[] = "\x01\xfe garbage\0\x7f";
                                      return std::string(kBytes, sizeof kBytes - 1);
                                  }},
                      DamagedCase{"TextFile", [](const std::filesystem::path&) { return std::string(5000, 'z'); }},
                      DamagedCase{"TruncatedStore", Truncated}, DamagedCase{"IncompatibleLayout", IncompatibleLayout},
                      DamagedCase{"IncompatibleLayoutOfAnOlderFile", IncompatibleLayoutOfAnOlderFile},
                      DamagedCase{"AnotherProgramsDatabase", AnotherProgramsDatabase}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// A stale log left beside the fresh store would be replayed into it, so the
// companions move with the damaged file, under its new name.
TEST(OpenPreferenceStoreTest, DamagedFileTakesItsLogFilesAlong) {
    TempDir dir;
    std::filesystem::path file = dir / "prefs.db";
    WriteBytes(file, std::string(4096, '\x55'));
    WriteBytes(dir / "prefs.db-wal", "old log");
    WriteBytes(dir / "prefs.db-shm", "old index");

    OpenedPreferenceStore opened = OpenPreferenceStore(file);
    ASSERT_TRUE(opened.persistent);
    std::vector<std::string> kept = dir.NamesContaining(".corrupt-");
    ASSERT_EQ(kept.size(), 3u);
    std::sort(kept.begin(), kept.end());
    const std::string& base = kept[0];
    EXPECT_EQ(ReadBytes(dir / (base + "-wal")), "old log");
    EXPECT_EQ(ReadBytes(dir / (base + "-shm")), "old index");
}

TEST(OpenPreferenceStoreTest, CreatesMissingFolders) {
    TempDir dir;
    std::filesystem::path file = dir / "a" / "b" / "prefs.db";
    LogCapture log;
    OpenedPreferenceStore opened = OpenPreferenceStore(file);
    EXPECT_TRUE(opened.persistent);
    EXPECT_TRUE(opened.store->IsPersistent());
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_TRUE(log.Lines().empty());
}

void ExpectWorkingMemoryStore(OpenedPreferenceStore& opened, const LogCapture& log) {
    ASSERT_NE(opened.store, nullptr);
    EXPECT_FALSE(opened.persistent);
    EXPECT_FALSE(opened.store->IsPersistent());
    opened.store->SetInt("GameScore", 7);
    EXPECT_EQ(opened.store->GetInt("GameScore"), 7);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Cannot open the save file")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("progress will not be saved")) << log.Lines()[0];
}

struct UnwritableCase {
    const char* name;
    std::filesystem::path (*place)(const TempDir& dir);
};

void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }

class PrefsUnwritableLocationTest : public ::testing::TestWithParam<UnwritableCase> {};

// Root ignores permissions, so these places are unwritable for everyone.
TEST_P(PrefsUnwritableLocationTest, FallsBackToMemoryAndSaysSoOnce) {
    TempDir dir;
    WriteBytes(dir / "file", "a regular file");
    std::filesystem::create_directories(dir / "folder" / "inside");
    std::filesystem::path place = GetParam().place(dir);

    LogCapture log;
    OpenedPreferenceStore opened = OpenPreferenceStore(place);
    ExpectWorkingMemoryStore(opened, log);
    // Nothing here was a damaged store, so nothing may be moved.
    EXPECT_TRUE(dir.NamesContaining(".corrupt-").empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder" / "inside"));
}

INSTANTIATE_TEST_SUITE_P(
    Places, PrefsUnwritableLocationTest,
    ::testing::Values(UnwritableCase{"ParentIsAFile", [](const TempDir& d) { return d / "file" / "prefs.db"; }},
                      UnwritableCase{"FolderCannotBeCreated",
                                     [](const TempDir& d) { return d / "file" / "sub" / "prefs.db"; }},
                      UnwritableCase{"PathIsAFolder", [](const TempDir& d) { return d / "folder" / "inside"; }}),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) { return std::string(info.param.name); });

// Root writes through any file mode because it holds the capabilities that override
// them; the guard sets those aside on this thread, so a read-only folder refuses root
// the way it refuses a player.
class ModesBindRoot {
public:
    ModesBindRoot() {
        if (syscall(SYS_capget, &header_, saved_) != 0) {
            return;
        }
        __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(saved_), std::end(saved_), lowered);
        lowered[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~ModesBindRoot() {
        if (lowered_) {
            syscall(SYS_capset, &header_, saved_);
        }
    }
    ModesBindRoot(const ModesBindRoot&) = delete;
    ModesBindRoot& operator=(const ModesBindRoot&) = delete;

    bool Lowered() const { return lowered_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
    bool lowered_ = false;
};

TEST(OpenPreferenceStoreTest, ReadOnlyFolderFallsBackToMemory) {
    TempDir dir;
    const std::filesystem::path locked = dir / "locked";
    std::filesystem::create_directory(locked);
    using std::filesystem::perms;
    std::filesystem::permissions(locked, perms::owner_read | perms::owner_exec);
    ModesBindRoot modesBind;
    ASSERT_TRUE(modesBind.Lowered());
    ASSERT_FALSE(std::ofstream(locked / "probe")) << "the folder must refuse writes for this test to mean anything";

    LogCapture log;
    OpenedPreferenceStore opened = OpenPreferenceStore(locked / "prefs.db");
    ExpectWorkingMemoryStore(opened, log);
    std::filesystem::permissions(locked, perms::owner_all);
}

}  // namespace
}  // namespace engine
