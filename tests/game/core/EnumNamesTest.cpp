/*
 * Runs the same three checks over each listed enum, using its entry table as the source of truth.
 * Names must convert to values and back, values beyond the table must print as plain numbers, and
 * parsing must accept nothing but an exact name. A new enum joins by being added to the type list,
 * provided it has an EnumTable.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "game/core/EnumNames.h"
#include "game/core/GameMode.h"
#include "game/core/GunNames.h"
#include "game/core/PanelTypes.h"
#include "game/core/RewardTypes.h"
#include "game/core/TimedRewardTypes.h"

namespace game {
namespace {

template <typename E>
class EnumNamesTest : public ::testing::Test {};

using AllEnums =
    ::testing::Types<GameMode, GameMap, GunNames, GunCategory, UpdateLevel, RewardedVideo, FailureType, GamePanels,
                     MainMenuPanels, StoreTabs, UIPanelPrefab, OfferAnimation, DailyTaskType, FreeSpinRewardType,
                     PowerUpState, DailyTaskState, DailyTaskLifeCycle, DailyRewardState>;
TYPED_TEST_SUITE(EnumNamesTest, AllEnums);

TYPED_TEST(EnumNamesTest, EveryValueRoundTripsThroughItsName) {
    using E = TypeParam;
    // Going through the table means that a newly added entry is covered without touching the test.
    for (const EnumEntry<E>& entry : EnumTable<E>::entries) {
        const std::string name = ToString(entry.value);
        EXPECT_EQ(name, entry.name);
        EXPECT_EQ(NameOf(entry.value), entry.name);
        EXPECT_TRUE(IsDefined(entry.value));
        EXPECT_EQ(Parse<E>(name), entry.value) << name;

        E parsed{};
        // Asserted rather than expected, because the comparison of `parsed` means nothing after a
        // failed parse.
        ASSERT_TRUE(TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, entry.value);
    }
}

TYPED_TEST(EnumNamesTest, ValuesJustOutsideTheTablePrintAsNumbersAndHaveNoName) {
    using E = TypeParam;
    // The subtraction and addition need the table's ends to lie inside the int32_t range,
    // otherwise they would overflow.
    for (const int32_t outside : {FirstValue<E> - 1, LastValue<E> + 1, INT32_MIN, INT32_MAX}) {
        const E value = static_cast<E>(outside);
        EXPECT_FALSE(IsDefined(value)) << outside;
        EXPECT_EQ(NameOf(value), "") << outside;
        EXPECT_EQ(ToString(value), std::to_string(outside));
        // Names only: the number text of a value, named or not, does not parse.
        EXPECT_FALSE(Parse<E>(std::to_string(outside)).has_value());
    }
    // The first value does have a name, yet its number is still refused.
    EXPECT_FALSE(Parse<E>(std::to_string(FirstValue<E>)).has_value());
}

TYPED_TEST(EnumNamesTest, ParsingIsExactAndLeavesTheTargetAloneOnFailure) {
    using E = TypeParam;
    // The shortened and case-flipped variants must not themselves be names in the table, which
    // matters when the last entry changes.
    const std::string name(EnumTable<E>::entries.back().name);
    for (const std::string& near : {std::string{}, name + " ", " " + name, name.substr(0, name.size() - 1)}) {
        EXPECT_FALSE(Parse<E>(near).has_value()) << '"' << near << '"';
    }
    std::string flippedCase = name;
    flippedCase[0] =
        static_cast<char>(std::islower(flippedCase[0]) ? std::toupper(flippedCase[0]) : std::tolower(flippedCase[0]));
    // A first character without a case, such as a digit, stays as it was, and the unchanged name
    // would rightly parse.
    if (flippedCase != name) {
        EXPECT_FALSE(Parse<E>(flippedCase).has_value()) << flippedCase;
    }

    const E before = EnumTable<E>::entries.front().value;
    E target = before;
    EXPECT_FALSE(TryParse("no such name", target));
    EXPECT_EQ(target, before);
}

}  // namespace
}  // namespace game
