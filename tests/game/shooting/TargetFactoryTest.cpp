/*
 * Checks the path from a level's JSON entry to a target in the scene. The parsing tests turn text
 * into a TargetPlan, or into a refusal with a message that names the entry and the field. The
 * building tests fill in a plan by hand, pass it to BuildTarget and inspect the components, tags,
 * layers and positions of the object that comes back. They create a SceneHarness first, since the
 * objects are built into its scene, whereas the parsing tests need no scene at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "engine/physics/Collider.h"
#include "game/shooting/PositionHandler.h"
#include "game/shooting/TargetBehaviorBonusProps.h"
#include "game/shooting/TargetBehaviorDerivedBottle.h"
#include "game/shooting/TargetBehaviorDerivedTarget.h"
#include "game/shooting/TargetFactory.h"
#include "game/shooting/Way.h"

namespace game {
namespace {

// JSON errors and plan errors land in the same list. The label passed to ParseTargetPlan is the
// prefix that the refusal test later looks for in the message.
std::optional<TargetPlan> Parse(const std::string& text, engine::DataProblems& problems) {
    const engine::JsonValue value = engine::JsonValue::Parse(text, "level.json", problems);
    return ParseTargetPlan(value, problems, "level.json: target 2");
}

TEST(TargetFactory, ReadsAFullPaperTargetEntry) {
    engine::DataProblems problems;
    const auto plan = Parse(R"({"kind": "PaperTarget", "name": "Lane3", "position": [1, 1.5, 12], "yaw": 15,
        "counted": false, "hideOnStart": true, "color": [1, 0, 0],
        "rings": [{"radius": 0.1, "score": 10, "neck": true}, {"radius": 0.3, "score": 7}],
        "waypoints": [[1, 1.5, 12], [3, 1.5, 12]], "speed": 2, "pause": 0.5, "tutorial": 4})",
                            problems);
    // The plan is dereferenced below, so an empty result has to stop the test here; the first
    // recorded problem is printed as the reason.
    ASSERT_TRUE(plan.has_value()) << (problems.Empty() ? "" : problems.Lines().front());
    EXPECT_EQ(plan->kind, TargetKind::PaperTarget);
    EXPECT_EQ(plan->name, "Lane3");
    EXPECT_FLOAT_EQ(plan->position.z, 12.0f);
    // The entry's "counted": false arrives as isTargetHealth, the flag that says whether the
    // target counts towards the level.
    EXPECT_FALSE(plan->isTargetHealth);
    EXPECT_TRUE(plan->hideOnStart);
    ASSERT_EQ(plan->rings.size(), 2u);
    EXPECT_TRUE(plan->rings[0].neck);
    EXPECT_EQ(plan->rings[1].score, 7);
    ASSERT_EQ(plan->waypoints.size(), 2u);
    EXPECT_FLOAT_EQ(plan->waypoints[1].x, 3.0f);
    EXPECT_EQ(plan->tutorialIndex, 4);
    EXPECT_TRUE(problems.Empty());
}

TEST(TargetFactory, BrokenEntriesAreRefusedNamingEntryAndField) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    // Besides missing or unknown fields, these fix some rules of the format: a bottle takes no
    // rings, ring radii must grow along the list (0.3 followed by 0.2 is refused), a point needs
    // three coordinates and a blast radius may not be negative. The last entry is an array instead
    // of an object, so there is no field to name and only the entry's label is expected.
    const Case cases[] = {
        {R"({"kind": "Cannon", "position": [0, 0, 5]})", "\"kind\""},
        {R"({"kind": "Bottle"})", "\"position\""},
        {R"({"kind": "Bottle", "position": [0, 0]})", "\"position\""},
        {R"({"kind": "Bottle", "position": [0, 0, 5], "rings": [{"radius": 0.1, "score": 10}]})", "\"rings\""},
        {R"({"kind": "PaperTarget", "position": [0, 0, 5], "rings": [{"radius": 0.3, "score": 9},
            {"radius": 0.2, "score": 8}]})",
         "\"rings\""},
        {R"({"kind": "PaperTarget", "position": [0, 0, 5], "rings": [{"radius": 0.3}]})", "\"score\""},
        {R"({"kind": "Coin", "position": [0, 0, 5], "waypoints": [[0, 0, 5], [1, 0]]})", "\"waypoints\""},
        {R"({"kind": "Explosive", "position": [0, 0, 5], "blastRadius": -2})", "\"blastRadius\""},
        {R"(["Bottle"])", "target 2"},
    };
    for (const Case& broken : cases) {
        // A new list for each case, so that the front line is the complaint about this entry and
        // not one left by an earlier case.
        engine::DataProblems problems;
        EXPECT_FALSE(Parse(broken.json, problems).has_value()) << broken.json;
        ASSERT_FALSE(problems.Empty()) << broken.json;
        EXPECT_NE(problems.Lines().front().find("level.json: target 2"), std::string::npos) << problems.Lines().front();
        EXPECT_NE(problems.Lines().front().find(broken.mentions), std::string::npos) << problems.Lines().front();
    }
}

TEST(TargetFactory, BuildsEachKindWithTaggedCollidersOnTheTargetLayer) {
    testsupport::SceneHarness harness;
    struct Case {
        TargetKind kind;
        const char* tag;
    };
    // Bottles and paper targets are looked up by their neck tag, the one that marks the best hit;
    // the other kinds by a tag for the whole prop.
    const Case cases[] = {{TargetKind::Bottle, "BottleNeck"},   {TargetKind::PaperTarget, "TargetNeck"},
                          {TargetKind::Coin, "Coin"},           {TargetKind::Star, "Star"},
                          {TargetKind::PiggyBank, "PiggyBank"}, {TargetKind::GiftBox, "GiftBox"},
                          {TargetKind::CoinPouch, "CoinPouch"}, {TargetKind::Fruit, "fruits"},
                          {TargetKind::Explosive, "Explosive"}, {TargetKind::Hostage, "Hostage"}};
    for (const Case& kind : cases) {
        TargetPlan plan;
        plan.kind = kind.kind;
        engine::GameObject* root = BuildTarget(plan, nullptr);
        EXPECT_NE(root->GetComponent<TargetBehaviorBase>(), nullptr) << TargetKindName(kind.kind);
        bool tagged = false;
        for (engine::Collider* collider : root->GetComponentsInChildren<engine::Collider>(true)) {
            // One collider with the expected tag is enough, as a target may mix body and neck
            // parts, but the layer is checked on every collider found.
            tagged = tagged || collider->Owner().CompareTag(kind.tag);
            EXPECT_EQ(collider->Owner().Layer(), kTargetLayer) << TargetKindName(kind.kind);
        }
        EXPECT_TRUE(tagged) << TargetKindName(kind.kind);
    }
}

// The plan lists rings from the centre outwards, while targetRanges must hold them from the
// largest to the smallest: radii 0.1, 0.2, 0.3 with scores 10, 9, 5 come out with 5 in front and
// 10 at the back. No frame runs before the checks, so both the order and the hidden state must be
// in place when BuildTarget returns.
TEST(TargetFactory, PaperTargetRingsAreSortedAndHideOnStartLaysItDown) {
    testsupport::SceneHarness harness;
    TargetPlan plan;
    plan.kind = TargetKind::PaperTarget;
    plan.hideOnStart = true;
    plan.rings = {{0.1f, 10, true}, {0.2f, 9, false}, {0.3f, 5, false}};
    engine::GameObject* root = BuildTarget(plan, nullptr);
    auto* paper = root->GetComponent<TargetBehaviorDerivedTarget>();
    ASSERT_EQ(paper->targetRanges.size(), 3u);
    EXPECT_EQ(paper->targetRanges.front().score, 5);
    EXPECT_EQ(paper->targetRanges.back().score, 10);
    EXPECT_FALSE(root->Find("Stand/Board")->ActiveSelf());
    EXPECT_FALSE(paper->m_Colliders.front()->Enabled());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The number of waypoints picks the mover: two give a PositionHandler that swings between them,
// three give a Way that walks through them. The plan's own position is left unset, so the starting
// x of -1 can only come from the first waypoint.
TEST(TargetFactory, WaypointsMakeTheTargetMoveFromTheFirstOne) {
    testsupport::SceneHarness harness;
    TargetPlan swing;
    swing.kind = TargetKind::Coin;
    swing.waypoints = {{-1.0f, 1.0f, 8.0f}, {1.0f, 1.0f, 8.0f}};
    engine::GameObject* coin = BuildTarget(swing, nullptr);
    EXPECT_NE(coin->GetComponent<PositionHandler>(), nullptr);
    EXPECT_FLOAT_EQ(coin->GetTransform().LocalPosition().x, -1.0f);

    TargetPlan walk = swing;
    walk.waypoints.push_back({0.0f, 2.0f, 8.0f});
    EXPECT_NE(BuildTarget(walk, nullptr)->GetComponent<Way>(), nullptr);

    // The start was checked before any time passed; half a second later the coin must have left -1
    // towards the second waypoint at +1.
    harness.RunFor(0.5);
    EXPECT_GT(coin->GetTransform().LocalPosition().x, -1.0f);
}

}  // namespace
}  // namespace game
