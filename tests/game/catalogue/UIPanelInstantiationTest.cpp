/*
 * Tests the component that picks a panel template from the catalogue and places a copy of it under
 * its own object. The choice depends on the component's panel value and on the static
 * TopCanvas::gameMode. The fixture fills the current GameData with templates named after their
 * fields, so a result can be checked by its name. The later tests follow a placed copy through
 * replacement, hiding and delayed removal by running frames on the harness.
 */
#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/UIPanelInstantiation.h"
#include "game/core/TopCanvas.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Template;

// The Content child shows that the template's builder really ran, not just that an object with the
// right name exists.
Template Named(const std::string& name) {
    return Template(name, [](GameObject& root) { GameObject::Create("Content", &root); });
}

class UIPanelInstantiationTest : public ::testing::Test {
protected:
    UIPanelInstantiationTest() {
        // Every panel field gets a template of its own name, so a wrong lookup shows which field it read.
        PrefabManagerSO& c = GameData::Current().catalogue;
        // Pairs a pointer to a catalogue member with its name, so one loop can fill the fields. A
        // panel field left out of this table would not get its own name and could not be told
        // apart in the tests.
        for (auto [field, name] : std::initializer_list<std::pair<Template PrefabManagerSO::*, const char*>>{
                 {&PrefabManagerSO::mainMenu_UIP, "mainMenu_UIP"},
                 {&PrefabManagerSO::gunSelection_UIP, "gunSelection_UIP"},
                 {&PrefabManagerSO::modeSelection_UIP, "modeSelection_UIP"},
                 {&PrefabManagerSO::levelSelection_UIP, "levelSelection_UIP"},
                 {&PrefabManagerSO::storePanel_UIP, "storePanel_UIP"},
                 {&PrefabManagerSO::storeTabCoins_UIP, "storeTabCoins_UIP"},
                 {&PrefabManagerSO::storeTabGuns_UIP, "storeTabGuns_UIP"},
                 {&PrefabManagerSO::storeTabOffers_UIP, "storeTabOffers_UIP"},
                 {&PrefabManagerSO::LevelInstructions_UIP, "LevelInstructions_UIP"},
                 {&PrefabManagerSO::LevelPause_UIP, "LevelPause_UIP"},
                 {&PrefabManagerSO::LevelFail_UIP, "LevelFail_UIP"},
                 {&PrefabManagerSO::LevelComplete_UIP, "LevelComplete_UIP"},
                 {&PrefabManagerSO::LevelResults_UIP, "LevelResults_UIP"},
                 {&PrefabManagerSO::RewardedVideo_UIP, "RewardedVideo_UIP"},
                 {&PrefabManagerSO::GameComplete_UIP, "GameComplete_UIP"},
                 {&PrefabManagerSO::LevelPauseMultiPlayer_UIP, "LevelPauseMultiPlayer_UIP"},
                 {&PrefabManagerSO::LevelFailMultiPlayer_UIP, "LevelFailMultiPlayer_UIP"},
                 {&PrefabManagerSO::LevelCompleteMultiPlayer_UIP, "LevelCompleteMultiPlayer_UIP"},
             }) {
            c.*field = Named(name);
        }
        slot = GameObject::Create("PanelSlot");
        // Gives the slot a child of its own before anything is placed. The child counts below
        // therefore start from 1, and it can be seen whether the panel goes in front.
        GameObject::Create("Background", slot);
        placer = slot->AddComponent<UIPanelInstantiation>();
    }

    // Takes a plain int so that values outside the enum can be tried as well. It looks the
    // template up without placing anything.
    std::string PanelFor(int value) {
        placer->uIPanelPrefabTyp = static_cast<UIPanelPrefab>(value);
        return placer->GetUIPrefabPanel().Name();
    }

    testsupport::SceneHarness harness;
    GameObject* slot = nullptr;
    UIPanelInstantiation* placer = nullptr;
};

TEST_F(UIPanelInstantiationTest, EachValueGivesItsTemplateAndTheLevelEndPanelsHaveMatchVariants) {
    struct Case {
        int value;
        const char* outsideMatch;
        const char* inMatch;
    };
    // Values 10, 11, 12 and 15 change in a match, and 13 does not. 15 gives the same templates as
    // 12. The last four rows lie outside the known values and give an empty template, whose name
    // is empty.
    const Case cases[] = {
        {1, "mainMenu_UIP", "mainMenu_UIP"},
        {2, "gunSelection_UIP", "gunSelection_UIP"},
        {8, "storeTabOffers_UIP", "storeTabOffers_UIP"},
        {9, "LevelInstructions_UIP", "LevelInstructions_UIP"},
        {10, "LevelPause_UIP", "LevelPauseMultiPlayer_UIP"},
        {11, "LevelFail_UIP", "LevelFailMultiPlayer_UIP"},
        {12, "LevelComplete_UIP", "LevelCompleteMultiPlayer_UIP"},
        {13, "LevelResults_UIP", "LevelResults_UIP"},
        {14, "RewardedVideo_UIP", "RewardedVideo_UIP"},
        {15, "LevelComplete_UIP", "LevelCompleteMultiPlayer_UIP"},
        {0, "", ""},
        {16, "", ""},
        {-1, "", ""},
        {1000, "", ""},
    };
    for (const Case& c : cases) {
        // The mode is static and keeps its value from one row to the next, so it is set before
        // both lookups.
        TopCanvas::gameMode = GameMode::C;
        EXPECT_EQ(PanelFor(c.value), c.outsideMatch) << c.value;
        TopCanvas::gameMode = GameMode::M;
        EXPECT_EQ(PanelFor(c.value), c.inMatch) << c.value;
    }
}

TEST_F(UIPanelInstantiationTest, PlacingTwiceKeepsOneActiveCopyAsTheFirstChild) {
    placer->uIPanelPrefabTyp = UIPanelPrefab::LevelPause_UIP;
    placer->InstantiatePanel();
    placer->InstantiatePanel();
    harness.Frame();
    // Background and one panel make 2; a leftover first copy would make 3. The frame before this
    // gives a removed copy time to go.
    ASSERT_EQ(slot->ChildCount(), 2);
    // The panel is expected at index 0 although Background was added earlier, so it has to be
    // moved to the front and not just appended.
    GameObject* panel = slot->GetChild(0);
    EXPECT_EQ(placer->instUIPanel.Get(), panel);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_NE(panel->Find("Content"), nullptr);
    EXPECT_EQ(placer->UI_PanelPrefab.Name(), "LevelPause_UIP");
}

TEST_F(UIPanelInstantiationTest, NothingIsPlacedForAValueWithoutATemplate) {
    for (const int value : {0, 16}) {
        placer->uIPanelPrefabTyp = static_cast<UIPanelPrefab>(value);
        placer->InstantiatePanel();
        EXPECT_FALSE(placer->instUIPanel);
        // Background is the one child left.
        EXPECT_EQ(slot->ChildCount(), 1);
    }
    // A known value whose template is empty must be treated like an unknown one. The fixture fills
    // the field again for the next test.
    GameData::Current().catalogue.LevelPause_UIP = {};
    placer->uIPanelPrefabTyp = UIPanelPrefab::LevelPause_UIP;
    placer->InstantiatePanel();
    EXPECT_EQ(slot->ChildCount(), 1);
}

TEST_F(UIPanelInstantiationTest, DestroyHidesAtOnceRemovesAfterTheDelayAndAllowsANewCopy) {
    placer->uIPanelPrefabTyp = UIPanelPrefab::LevelFail_UIP;
    placer->InstantiatePanel();
    // A Ref turns false once its object is destroyed, so it can still be asked after the removal,
    // where a plain pointer would dangle.
    engine::Ref<GameObject> first = placer->instUIPanel;
    placer->DestroyPanel(0.5f);
    // Checked before a frame has run: the panel is hidden by the call itself, not by the later
    // removal.
    EXPECT_FALSE(first->ActiveSelf());
    // 0.3 seconds is still short of the 0.5 delay, so the hidden object exists. Another 0.4 brings
    // the total to 0.7, past the delay, and it must be gone.
    harness.RunFor(0.3);
    EXPECT_TRUE(first);
    harness.RunFor(0.4);
    EXPECT_FALSE(first);
    placer->InstantiatePanel();
    EXPECT_TRUE(placer->instUIPanel);
    EXPECT_EQ(slot->ChildCount(), 2);
    placer->DestroyPanel(0.0f);
    // A second call for a panel that is already on its way out must do no harm. Background has to
    // survive, which leaves a count of 1.
    placer->DestroyPanel(0.0f);
    harness.Frame();
    EXPECT_EQ(slot->ChildCount(), 1);
}

}  // namespace
}  // namespace game
