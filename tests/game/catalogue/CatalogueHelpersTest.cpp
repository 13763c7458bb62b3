/*
 * Tries the small catalogue helpers on object trees built by hand: tag searches, components that
 * name children or write texts, one that changes its own parent, a delayed release and a delayed
 * sound. The fixture brings the SceneHarness that runs frames and game time, and a short way to
 * make tagged children. Components that do their work on activation are added to an object that is
 * switched off, given their settings and then switched on. The timed tests stop just before the
 * expected moment and again just after it.
 */
#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/catalogue/AudioHelpers.h"
#include "game/catalogue/LevelIndexing.h"
#include "game/catalogue/LevelNames.h"
#include "game/catalogue/MemoryGen.h"
#include "game/catalogue/StringSplitter.h"
#include "game/catalogue/TagSearch.h"
#include "game/catalogue/setparent.h"

namespace game {
namespace {

using engine::GameObject;

class CatalogueHelpersTest : public ::testing::Test {
protected:
    GameObject* Child(GameObject* parent, const char* name, const char* tag = "Untagged") {
        GameObject* child = GameObject::Create(name, parent);
        child->SetTag(tag);
        return child;
    }

    testsupport::SceneHarness harness;
};

TEST_F(CatalogueHelpersTest, TagSearchesFindTaggedComponentsAndInactiveOnesOnlyWhenAsked) {
    GameObject* root = GameObject::Create("Root");
    GameObject* first = Child(root, "A", "Target");
    first->AddComponent<engine::Text>();
    GameObject* deep = Child(Child(root, "B"), "Deep", "Target");
    deep->AddComponent<engine::Text>();
    GameObject* hidden = Child(root, "Hidden", "Target");
    hidden->AddComponent<engine::Text>();
    hidden->SetActive(false);

    EXPECT_EQ(FindComponentInChildWithTag<engine::Text>(*root, "Target"), first->GetComponent<engine::Text>());
    EXPECT_EQ(FindComponentInChildWithTag<engine::Text>(*root, "Other"), nullptr);
    // A and Deep make two, so the search goes down through B, which has another tag. Hidden brings
    // the count to three once inactive objects are asked for.
    EXPECT_EQ(FindComponentsInChildrenWithTag<engine::Text>(root, "Target").size(), 2u);
    EXPECT_EQ(FindComponentsInChildrenWithTag<engine::Text>(root, "Target", true).size(), 3u);
    EXPECT_TRUE(FindComponentsInChildrenWithTag<engine::Text>(root, "Nobody").empty());
}

TEST_F(CatalogueHelpersTest, TagSearchWithoutParentOrTagFindsNothingAndSaysWhy) {
    GameObject* root = GameObject::Create("Root");
    // The child really has an empty tag, so an empty search that was treated like any other would
    // find it and fail the test.
    Child(root, "A", "")->AddComponent<engine::Text>();
    engine::LogCapture log;
    EXPECT_TRUE(FindComponentsInChildrenWithTag<engine::Text>(nullptr, "Target").empty());
    EXPECT_TRUE(FindComponentsInChildrenWithTag<engine::Text>(root, "").empty());
    EXPECT_TRUE(log.Contains("no parent given for tag \"Target\""));
    EXPECT_TRUE(log.Contains("no tag given below Root"));
}

TEST_F(CatalogueHelpersTest, EditorHelpersNumberChildrenAndTexts) {
    GameObject* row = GameObject::Create("Row");
    // Off until both components are in place, so the row first wakes with the prefix and start
    // index set below and not with the defaults.
    row->SetActive(false);
    for (const char* name : {"x", "y", "z"}) {
        Child(Child(row, name), "Label")->AddComponent<engine::Text>();
    }
    auto* names = row->AddComponent<LevelNames>();
    names->_preName = "Level_";
    names->startIndex = 0;
    names->_postName = "";
    row->AddComponent<LevelIndexing>();
    row->SetActive(true);
    harness.Frame();
    // The two helpers count differently: names run from startIndex, so the third child is 0 + 2 =
    // Level_2, while labels run from 1, so the same child reads 3.
    EXPECT_EQ(row->GetChild(2)->Name(), "Level_2");
    EXPECT_EQ(row->GetChild(0)->Find("Label")->GetComponent<engine::Text>()->GetText(), "1");
    EXPECT_EQ(row->GetChild(2)->Find("Label")->GetComponent<engine::Text>()->GetText(), "3");
}

TEST_F(CatalogueHelpersTest, StringSplitterListsEveryGlyphUpToTheCount) {
    GameObject* object = GameObject::Create("Glyphs");
    object->SetActive(false);
    auto* text = object->AddComponent<engine::Text>();
    text->SetText("old");
    object->AddComponent<StringSplitter>()->glyphCount = 2;
    object->SetActive(true);
    // The count is inclusive, so 2 gives three lines, 0 to 2. The old text is replaced, and no
    // frame has run, so the text must be ready as soon as the object is switched on.
    EXPECT_EQ(text->GetText(), "0]<sprite=0>[\n1]<sprite=1>[\n2]<sprite=2>[\n");
}

TEST_F(CatalogueHelpersTest, SetparentMovesUnderTheParentsFirstChild) {
    GameObject* parent = GameObject::Create("Parent");
    // Container has to be made before Mover, since the first child is the new parent; in the other
    // order Mover itself would be first.
    GameObject* container = Child(parent, "Container");
    GameObject* mover = Child(parent, "Mover");
    mover->SetActive(false);
    mover->AddComponent<setparent>();
    mover->SetActive(true);
    EXPECT_EQ(mover->Parent(), container);
}

TEST_F(CatalogueHelpersTest, MemoryGenFreesTheHeldObjectThreeSecondsAfterLoadStarts) {
    GameObject* level = GameObject::Create("Level");
    auto* memory = GameObject::Create("Memory")->AddComponent<MemoryGen>();
    memory->LevelGo = level;
    // A raw pointer would dangle after the release, whereas the Ref reads empty.
    engine::Ref<GameObject> watched = level;
    harness.Frame();
    memory->StartLoad();
    // 2.9 seconds and then 3.1 leave a tenth on either side of the three seconds, room for the
    // length of a frame.
    harness.RunFor(2.9);
    EXPECT_TRUE(watched);
    harness.RunFor(0.2);
    EXPECT_FALSE(watched);
}

TEST_F(CatalogueHelpersTest, PlayAudioSourceSetsTheClipAndStartsAfterTheDelay) {
    auto* source = GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    const engine::ClipHandle clip = std::make_shared<engine::AudioClip>("beep", 1, std::vector<float>(44100, 0.1f));
    harness.Frame();
    PlayAudioSource(*source, clip, 0.5f);
    EXPECT_EQ(source->Clip(), clip);
    // IsPlaying is already true during the delay, so only the playback time tells whether the
    // sound has begun: still 0 after 0.4 seconds, above 0 after 0.6.
    EXPECT_TRUE(source->IsPlaying());
    harness.RunFor(0.4);
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.0f) << "still waiting out the delay";
    harness.RunFor(0.2);
    EXPECT_GT(source->PlaybackTime(), 0.0f);
}

}  // namespace
}  // namespace game
