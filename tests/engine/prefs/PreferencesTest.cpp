/*
 * Checks which store the static Preferences calls hand out: an in-memory one at first, then the
 * one given to Use, and an empty one again after Reset or Use(nullptr). The choice outlives a
 * single test, so the fixture resets it after each.
 */
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void TearDown() override { Preferences::Reset(); }
};

TEST_F(PreferencesTest, GivesAnInMemoryStoreUntilOneIsSet) {
    PreferenceStore& store = Preferences::Get();
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("GameScore", 5);
    EXPECT_EQ(Preferences::Get().GetInt("GameScore"), 5);
}

TEST_F(PreferencesTest, UseMakesTheStoreCurrentAndResetForgetsIt) {
    auto owned = std::make_unique<MemoryPreferenceStore>();
    owned->SetInt("GameScore", 900);
    // Taken before the move, which leaves the unique_ptr null.
    PreferenceStore* chosen = owned.get();
    Preferences::Use(std::move(owned));
    EXPECT_EQ(&Preferences::Get(), chosen);
    EXPECT_EQ(Preferences::Get().GetInt("GameScore"), 900);

    Preferences::Reset();
    EXPECT_FALSE(Preferences::Get().HasKey("GameScore"));

    Preferences::Get().SetInt("GameScore", 1);
    // Passing null drops the current store as Reset does, so the score of 1 is gone.
    Preferences::Use(nullptr);
    EXPECT_FALSE(Preferences::Get().HasKey("GameScore"));
}

}  // namespace
}  // namespace engine
