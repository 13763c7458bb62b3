// The key-value rules the game relies on, checked against both stores so the
// file store cannot drift from the in-memory one that tests use.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TempDir.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace engine {
namespace {

// One store under test: a label for the test name and a factory that gets the path a file-backed
// store should use.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PreferenceStore>(const std::filesystem::path&)> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the label; without it, a failure
// would show the parameter as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

// Each TEST_P below runs once per StoreKind, on a fresh store in a fresh folder. A rule that holds
// for one store and not the other therefore fails under that store's name.
class PreferenceStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        store_ = GetParam().make(dir_ / "prefs.db");
        // A fatal failure in SetUp keeps the test body from running, so the bodies can dereference
        // store_ without a check of their own.
        ASSERT_NE(store_, nullptr);
    }
    // Members are destroyed in reverse order, so the store goes before the folder that holds its
    // file.
    testsupport::TempDir dir_;
    std::unique_ptr<PreferenceStore> store_;
};

// The one-argument getters fall back to 0, 0.0f and an empty string, the two-argument ones to the
// value passed in. The closing checks show that none of these reads created an entry.
TEST_P(PreferenceStoreTest, AbsentKeysReadAsTheAbsentValue) {
    PreferenceStore& store = *store_;
    EXPECT_EQ(store.GetInt("GameScore"), 0);
    EXPECT_EQ(store.GetInt("GameScore", 3), 3);
    EXPECT_EQ(store.GetFloat("BGMVolume"), 0.0f);
    EXPECT_EQ(store.GetFloat("BGMVolume", 1.0f), 1.0f);
    EXPECT_EQ(store.GetString("playerName"), "");
    EXPECT_EQ(store.GetString("playerName", "Guest 7"), "Guest 7");
    EXPECT_FALSE(store.HasKey("GameScore"));
    EXPECT_TRUE(store.Entries().empty());
}

// Values are never converted between types: the string "12" does not read as the int 12, nor the
// int 5 as 5.0f. Each fallback differs from the stored value, so a conversion would show.
TEST_P(PreferenceStoreTest, ReadingAnotherTypeGivesTheAbsentValue) {
    PreferenceStore& store = *store_;
    store.SetInt("i", 5);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "12");

    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "none"), "none");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("f", "none"), "none");
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
    // A mismatched read must not disturb the stored value.
    EXPECT_EQ(store.GetInt("i"), 5);
    EXPECT_EQ(store.GetFloat("f"), 2.5f);
    EXPECT_EQ(store.GetString("s"), "12");
}

// A key has one value and one type at a time. The key goes from int to string to float, and after
// each change a read of the previous type must give its fallback, so no older value lingers under
// another type.
TEST_P(PreferenceStoreTest, WritingAnotherTypeReplacesValueAndType) {
    PreferenceStore& store = *store_;
    store.SetInt("k", 3);
    store.SetString("k", "three");
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "three");
    store.SetFloat("k", 0.5f);
    EXPECT_EQ(store.GetString("k", "gone"), "gone");
    EXPECT_EQ(store.GetFloat("k"), 0.5f);
    // Comparing the whole list shows a single row for the key, where a leftover int or string row
    // would make it longer.
    EXPECT_EQ(store.Entries(), (std::vector<PreferenceEntry>{{"k", PreferenceType::Float, "0.5"}}));
}

TEST_P(PreferenceStoreTest, KeysAreCaseSensitive) {
    PreferenceStore& store = *store_;
    store.SetInt("PLAYERNAME", 1);
    store.SetString("playerName", "Ann");
    EXPECT_FALSE(store.HasKey("PlayerName"));
    EXPECT_EQ(store.GetInt("PLAYERNAME"), 1);
    EXPECT_EQ(store.GetString("playerName"), "Ann");
    // This spelling matches neither stored key, so both entries must still be there afterwards.
    store.DeleteKey("playername");
    EXPECT_EQ(store.Entries().size(), 2u);
}

TEST_P(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllEverything) {
    PreferenceStore& store = *store_;
    store.SetInt("TutorialComplete", 1);
    store.SetInt("GameScore", 250);
    store.SetString("playerName", "Ann");

    store.DeleteKey("TutorialComplete");
    // Deleting a key that was never set does nothing, so callers need not ask HasKey first.
    store.DeleteKey("NeverWritten");
    EXPECT_FALSE(store.HasKey("TutorialComplete"));
    EXPECT_EQ(store.GetInt("TutorialComplete", -1), -1);
    EXPECT_TRUE(store.HasKey("GameScore"));
    EXPECT_TRUE(store.HasKey("playerName"));

    store.DeleteAll();
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_FALSE(store.HasKey("GameScore"));
    // The store stays usable after it is emptied, with no need to reopen it.
    store.SetInt("GameScore", 10);
    EXPECT_EQ(store.GetInt("GameScore"), 10);
}

TEST_P(PreferenceStoreTest, EntriesAreSortedByKeyAndPrintedAsTools) {
    PreferenceStore& store = *store_;
    store.SetString("playerName", "Guest 12");
    store.SetFloat("SoundVolume", 0.5f);
    store.SetFloat("BGMVolume", 1.0f);
    store.SetFloat("tiny", 0.1f);
    store.SetInt("RemoveAdsCounter", -3);
    store.SetInt("9", 9);
    store.SetInt("GameScore", 1);
    store.SetInt("GameScore", 1500);
    store.SetString("empty", "");

    // Keys sort by character code, not alphabetically: digits, then capitals, then small letters,
    // which puts "SoundVolume" before "empty". GameScore was set twice yet appears once, with the
    // later 1500.
    std::vector<PreferenceEntry> expected = {
        {"9", PreferenceType::Int, "9"},
        {"BGMVolume", PreferenceType::Float, "1"},
        {"GameScore", PreferenceType::Int, "1500"},
        {"RemoveAdsCounter", PreferenceType::Int, "-3"},
        {"SoundVolume", PreferenceType::Float, "0.5"},
        {"empty", PreferenceType::String, ""},
        {"playerName", PreferenceType::String, "Guest 12"},
        {"tiny", PreferenceType::Float, "0.1"},
    };
    EXPECT_EQ(store.Entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreTest,
    ::testing::Values(StoreKind{"Memory",
                                [](const std::filesystem::path&) -> std::unique_ptr<PreferenceStore> {
                                    return std::make_unique<MemoryPreferenceStore>();
                                }},
                      StoreKind{"Sqlite",
                                [](const std::filesystem::path& file) -> std::unique_ptr<PreferenceStore> {
                                    // Only the store is kept from the result and the status is
                                    // dropped, so a null store comes to light in SetUp.
                                    return SqlitePreferenceStore::Open(file).store;
                                }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

// Each text must match exactly and also parse back to the same float. 0.1f must print as "0.1",
// not with the extra digits of its binary value, while 16777216 needs all eight digits: six would
// give 1.67772e+07, a different number.
TEST(PreferenceEntryTest, FloatsPrintInTheShortestFormThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    for (Case c : {Case{1.0f, "1"}, Case{0.5f, "0.5"}, Case{0.1f, "0.1"}, Case{-2.25f, "-2.25"}, Case{0.0f, "0"},
                   Case{16777216.0f, "16777216"}, Case{3.4028235e38f, "3.4028235e+38"}}) {
        std::string text = FormatPreferenceFloat(c.value);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), c.value) << text;
    }
}

}  // namespace
}  // namespace engine
