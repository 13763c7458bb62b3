/*
 * Pins the spelling, numbering and lookup results of the game's enumerations, because other code
 * and saved data depend on them. Each test compares ToString, Parse, Count, IsDefined or a value
 * lookup against literals written out here, not against the enumerations themselves. The tables
 * are checked against Count, so a new enumerator has to be given a row before its test can pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameMode.h"
#include "game/core/GunNames.h"
#include "game/core/PanelTypes.h"
#include "game/core/RewardTypes.h"
#include "game/core/TimedRewardTypes.h"

namespace game {
namespace {

// The names below leave the program: printed into the log, shown to the player or stored as keys or values.
TEST(VocabularyTest, NamesThatAreVisibleOrStoredAreSpelledExactly) {
    EXPECT_EQ(ToString(GameMode::M), "M");
    EXPECT_EQ(ToString(GameMode::F), "F");
    // The numbers are pinned as well as the names: 3 must print as M and 4 as F, so renumbering
    // fails here even if the spelling stays the same.
    EXPECT_EQ(ToString(static_cast<GameMode>(3)), "M");
    EXPECT_EQ(ToString(static_cast<GameMode>(4)), "F");

    std::vector<std::string> guns;
    // Walking from 0 to Count - 1 also demands that the guns are numbered without gaps, in the
    // order listed below; an added gun makes the lists differ in length.
    for (int n = 0; n < Count<GunNames>; ++n) {
        guns.push_back(ToString(static_cast<GunNames>(n)));
    }
    EXPECT_EQ(guns, (std::vector<std::string>{"Pistol", "Revolver", "Blaster", "Carbine", "CQ16", "ScarL", "Shotgun",
                                              "Sniper", "HMG", "PDR"}));

    EXPECT_EQ(ToString(static_cast<PowerUpState>(0)), "PORT_OPEN");
    EXPECT_EQ(ToString(static_cast<PowerUpState>(1)), "OFFLINE");
    EXPECT_EQ(ToString(static_cast<PowerUpState>(2)), "ONLINE");
}

TEST(VocabularyTest, DailyTasksKeepTheirNamesAndGoals) {
    struct Case {
        int value;
        std::string_view name;
        int goal;
    };
    const Case cases[] = {
        {0, "BottleNecks5", 5},        {1, "PlayLevelsShootingRange3", 3}, {2, "PlayLevelSniper5", 5},
        {3, "SpinWheelOfFortune3", 3}, {4, "CoinsSpend5000", 5000},        {5, "PlayLevelsMultiPlayer3", 3},
        {6, "BullseyeCenter3", 3},
    };
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(Count<DailyTaskType>));
    for (const Case& c : cases) {
        const auto task = static_cast<DailyTaskType>(c.value);
        EXPECT_EQ(ToString(task), c.name);
        EXPECT_EQ(DailyTaskGoal(task), c.goal) << c.name;
    }
    // One past the last task (6) and one before the first both give a goal of 0.
    EXPECT_EQ(DailyTaskGoal(static_cast<DailyTaskType>(7)), 0);
    EXPECT_EQ(DailyTaskGoal(static_cast<DailyTaskType>(-1)), 0);
}

TEST(VocabularyTest, EveryMapHasTheBuildIndexOfItsScene) {
    struct Case {
        GameMap map;
        int buildIndex;
    };
    const Case cases[] = {{GameMap::Splash, 0}, {GameMap::MainMenu, 1}, {GameMap::SY, 2},
                          {GameMap::SR, 3},     {GameMap::TC, 4},       {GameMap::TB, 5}};
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(Count<GameMap>));
    for (const Case& c : cases) {
        EXPECT_EQ(GetBuildIndex(c.map), c.buildIndex) << ToString(c.map);
    }
    // Evaluated by the compiler, so GetBuildIndex has to stay usable in constant expressions.
    static_assert(GetBuildIndex(GameMap::Splash) == 0);
}

// The panel placer receives editor data: noUI is a real value that selects nothing, and anything above the last
// template must be recognisable as no template without reading past the table.
TEST(VocabularyTest, PanelTemplateValuesOutsideTheTableAreRecognised) {
    EXPECT_TRUE(IsDefined(UIPanelPrefab::noUI));
    EXPECT_EQ(ToString(UIPanelPrefab::noUI), "noUI");
    EXPECT_EQ(ToString(static_cast<UIPanelPrefab>(15)), "GameComplete_UIP");
    // 15 is the last template, so 16 is the nearest value past the end. Such values print as their
    // plain number, 16 as "16". noUI is not -1, since it counts as defined and -1 does not.
    for (const int value : {16, 17, 100, -1}) {
        EXPECT_FALSE(IsDefined(static_cast<UIPanelPrefab>(value))) << value;
        EXPECT_EQ(ToString(static_cast<UIPanelPrefab>(value)), std::to_string(value));
    }
}

TEST(VocabularyTest, NamesSharedBetweenEnumerationsParseToEachOwnValue) {
    EXPECT_EQ(Parse<GunNames>("Shotgun"), GunNames::Shotgun);
    EXPECT_EQ(Parse<GunCategory>("Shotgun"), GunCategory::Shotgun);
    EXPECT_EQ(Parse<RewardedVideo>("none"), RewardedVideo::none);
    EXPECT_EQ(Parse<FreeSpinRewardType>("none"), FreeSpinRewardType::none);
    EXPECT_EQ(Parse<GameMap>("MainMenu"), GameMap::MainMenu);
    // Splash is stored as -2 although its build index is 0, so a cast of the map is no substitute
    // for GetBuildIndex.
    EXPECT_EQ(static_cast<int>(*Parse<GameMap>("Splash")), -2);
}

}  // namespace
}  // namespace game
