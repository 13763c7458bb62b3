#include "game/menu/LevelSelectionRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MenuHarness.h"
#include "RecordingAnalyticsService.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/catalogue/GameData.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/menu/MainMenuControl.h"
#include "game/scenes/GameScenes.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;

int CountOf(GameMode mode) { return static_cast<int>(GameData::Current().catalogue.LevelsOf(mode).size()); }

// The level row as a player sees it: which buttons there are, which respond, where the marker is.
struct RowSeen {
    int buttons = 0;
    std::vector<int> pressable;
    std::vector<int> marked;
};

RowSeen Look(MenuHarness& menu) {
    RowSeen seen;
    engine::GameObject* content = menu.Control().levelRow->Content();
    for (int i = 0; i < content->ChildCount(); ++i) {
        engine::GameObject* child = content->GetChild(i);
        auto* button = child->GetComponent<engine::Button>();
        if (button == nullptr || !child->ActiveInHierarchy()) {
            continue;
        }
        ++seen.buttons;
        const int level = std::stoi(child->Name().substr(5));
        if (button->IsInteractable()) {
            seen.pressable.push_back(level);
        }
        if (child->Find("Marker") != nullptr) {
            seen.marked.push_back(level);
        }
    }
    return seen;
}

std::vector<int> Upto(int last) {
    std::vector<int> levels;
    for (int level = 1; level <= last; ++level) {
        levels.push_back(level);
    }
    return levels;
}

void OpenLevels(MenuHarness& menu, GameMode mode) {
    menu.Control().onMainPlayBtn();
    menu.Control().Main_To_Modes();
    menu.Control().SelectMode(mode);
    menu.harness.Frame();
}

// Progress decides the looks: finished and current levels respond, the current one carries the marker, and a save
// holding more progress than the list has levels shows every level finished instead of a row left half refreshed.
TEST(LevelSelectionRowTest, ProgressDecidesWhichLevelsRespondAndWhereTheMarkerIs) {
    // Progress and what it shows, from the length of the shipped classic list.
    struct Case {
        const char* name;
        int (*progress)(int count);
        std::vector<int> (*pressable)(int count);
        std::vector<int> (*marked)(int count);
    };
    const Case cases[] = {
        {"a fresh save", [](int) { return 0; }, [](int) { return Upto(1); }, [](int) { return Upto(1); }},
        {"three levels finished", [](int) { return 3; }, [](int) { return Upto(4); },
         [](int) { return std::vector<int>{4}; }},
        {"every level finished", [](int count) { return count; }, Upto, [](int) { return std::vector<int>{}; }},
        {"more progress than levels", [](int count) { return count + 30; }, Upto,
         [](int) { return std::vector<int>{}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuHarness menu;
        ASSERT_TRUE(menu.Start());
        const int count = CountOf(GameMode::C);
        engine::Preferences::Get().SetInt(pk::pk_modeClassicLevelsUnlocked, c.progress(count));
        OpenLevels(menu, GameMode::C);
        const RowSeen seen = Look(menu);
        EXPECT_EQ(seen.buttons, count);
        EXPECT_EQ(seen.pressable, c.pressable(count));
        EXPECT_EQ(seen.marked, c.marked(count));
    }
}

// The row is shared by the modes: after a long classic row, the floating row has its own length and nothing of the
// classic row can be pressed past its end.
TEST(LevelSelectionRowTest, SwitchingFromClassicToFloatingLeavesNoStaleButton) {
    MenuHarness menu;
    auto& prefs = engine::Preferences::Get();
    prefs.SetInt(pk::pk_modeClassicLevelsUnlocked, CountOf(GameMode::C));
    prefs.SetInt(pk::pk_modeFloatUnlocked, 1);
    ASSERT_TRUE(menu.Start());
    OpenLevels(menu, GameMode::C);
    ASSERT_EQ(static_cast<int>(Look(menu).pressable.size()), CountOf(GameMode::C));
    menu.Control().BackLevelSelection();
    menu.Control().SelectMode(GameMode::F);
    menu.harness.Frame();

    const RowSeen seen = Look(menu);
    EXPECT_EQ(seen.buttons, CountOf(GameMode::F));
    EXPECT_EQ(seen.pressable, std::vector<int>{1});
    EXPECT_EQ(seen.marked, std::vector<int>{1});
}

// The first press rings its level, fills the link into it, reports "Level_N" ahead of the level's own start and
// loads that level; a second press while it loads changes nothing.
TEST(LevelSelectionRowTest, OnlyTheFirstPressCountsAndItIsReportedBeforeTheLevelStarts) {
    auto analytics = std::make_shared<engine::RecordingAnalyticsService>();
    MenuHarness menu;
    engine::Services::UseAnalytics(analytics);
    engine::Preferences::Get().SetInt(pk::pk_modeClassicLevelsUnlocked, 4);
    ASSERT_TRUE(menu.Start());
    OpenLevels(menu, GameMode::C);
    LevelSelectionRow& row = *menu.Control().levelRow;
    const std::vector<engine::Image*> link = row.LinksOutOf(4);
    ASSERT_FALSE(link.empty());
    ASSERT_EQ(link.front()->FillAmount(), 0.0f) << "the link into the current level waits for the press";

    ASSERT_TRUE(menu.Press("LevelSelection", "Level5"));
    EXPECT_TRUE(menu.Control().isClicked);
    ASSERT_TRUE(menu.Press("LevelSelection", "Level2"));
    menu.harness.RunFor(0.9);
    EXPECT_GE(row.Ring()->FillAmount(), 0.85f);
    EXPECT_EQ(link.front()->FillAmount(), 1.0f);
    EXPECT_TRUE(menu.harness.RunUntil([] { return TopCanvas::LevelIndex.Get() == 5; }, 1.0));
    const int levelScene = GetBuildIndex(GameData::Current().catalogue.LevelsOf(GameMode::C)[4].mapIndex);
    EXPECT_TRUE(
        menu.harness.RunUntil([&] { return menu.harness.Runtime().Scenes().ActiveSceneIndex() == levelScene; }, 6.0));
    menu.harness.RunFor(1.0);

    const std::vector<std::string> names = analytics->Names();
    const auto press = std::find(names.begin(), names.end(), "Level_5");
    const auto start = std::find(names.begin(), names.end(), "Level_Start5");
    ASSERT_NE(press, names.end());
    ASSERT_NE(start, names.end());
    EXPECT_LT(press, start);
    EXPECT_EQ(std::find(names.begin(), names.end(), "Level_2"), names.end());
    EXPECT_EQ(TopCanvas::LevelIndex.Get(), 5);
}

}  // namespace
}  // namespace game
