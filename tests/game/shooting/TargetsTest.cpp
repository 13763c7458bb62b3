/*
 * Plays out what happens to targets when they are shot, blasted, hidden or shown again. Targets
 * are built through BuildTarget, a frame is run so that they have started, and then damage is
 * given directly or by firing the gun of the scene fixture. Tests of falling and rising advance
 * the harness clock and look at the board, while scoring tests use ScoredScene, whose LevelManager
 * receives the hit reports. Several of the counters read here are static members of LevelControl
 * and LevelManager, so the expected values assume that each scene starts them from zero.
 */
#include <gtest/gtest.h>

#include "ShootingFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/catalogue/GameData.h"
#include "game/level/LevelManager.h"
#include "game/shooting/LevelControl.h"
#include "game/shooting/TargetBehaviorDerivedExplosives.h"
#include "game/shooting/TargetBehaviorDerivedTarget.h"
#include "game/shooting/TargetFactory.h"

namespace game {
namespace {

using testing::ScoredScene;
using testing::ShootingScene;

// Hiding a paper target switches off this child and not the root, so the tests read its active
// flag to tell whether the target is showing.
engine::GameObject* Board(engine::GameObject* paperTarget) { return paperTarget->Find("Stand/Board"); }

TargetBehaviorDerivedTarget* PaperOf(engine::GameObject* object) {
    return object->GetComponent<TargetBehaviorDerivedTarget>();
}

engine::GameObject* BuildPaper(engine::Vector3 at, bool counted = true) {
    TargetPlan plan;
    plan.kind = TargetKind::PaperTarget;
    plan.position = at;
    plan.isTargetHealth = counted;
    return BuildTarget(plan, nullptr);
}

// The hit starts a fall that would hide the board about a second later. ShowNow comes at 0.5 s and
// the clock then runs to 2.5 s, well past that moment, so a hide left pending would switch the
// board off again and fail the test.
TEST(PaperTarget, ShowNowCancelsTheHidePendingFromItsFall) {
    ShootingScene scene;
    engine::GameObject* object = BuildPaper({0.0f, 0.0f, 5.0f});
    scene.harness.Frame();
    PaperOf(object)->TakeDamage(10.0f, "TargetBody");
    EXPECT_TRUE(PaperOf(object)->isDead);

    scene.harness.RunFor(0.5);
    PaperOf(object)->ShowNow();
    scene.harness.RunFor(2.0);

    EXPECT_TRUE(Board(object)->ActiveSelf());
    EXPECT_FALSE(PaperOf(object)->isDead);
    ASSERT_FALSE(PaperOf(object)->m_Colliders.empty());
    // The fall turned the ring colliders off; a board that is visible but still has a disabled
    // ring could not be hit there.
    for (engine::Collider* ring : PaperOf(object)->m_Colliders) {
        EXPECT_TRUE(ring->Enabled());
    }
}

TEST(PaperTarget, FallsAndVanishesAfterAWholeSecond) {
    ShootingScene scene;
    engine::GameObject* object = BuildPaper({0.0f, 0.0f, 5.0f});
    scene.harness.Frame();
    // The delay loses its fraction: 1.7 acts as 1, so the board is still there at 0.9 s and gone
    // by 1.1 s. The colliders do not wait for it and are off as soon as the call returns.
    PaperOf(object)->HideTarget(1.7f);
    EXPECT_FALSE(PaperOf(object)->m_Colliders.front()->Enabled());
    scene.harness.RunFor(0.9);
    EXPECT_TRUE(Board(object)->ActiveSelf());
    scene.harness.RunFor(0.2);
    EXPECT_FALSE(Board(object)->ActiveSelf());
}

TEST(PaperTarget, AShotBoardFoldsBackWithItsPostAboutTheFootAndRisesToWhereItStood) {
    ShootingScene scene;
    engine::GameObject* object = BuildPaper({0.0f, 1.7f, 5.0f});
    scene.harness.Frame();
    scene.harness.RunFor(0.5);
    engine::GameObject* post = object->Find("Stand/Post");
    // Foot and centre are recorded while the board stands, since the later checks compare against
    // them: the foot must not move during the fall, and the centre must come back to the same
    // point after the rise.
    const engine::Vector3 foot = object->Find("Stand")->GetTransform().Position();
    const engine::Vector3 centre = Board(object)->GetTransform().Position();
    ASSERT_NEAR(Board(object)->GetTransform().Up().y, 1.0f, 1e-4f) << "standing to begin with";

    PaperOf(object)->TakeDamage(10.0f, "TargetBody");
    scene.harness.RunFor(0.5);
    // The board's top and the post both point away from the shooter, who looks along +z; the foot stays put.
    for (engine::GameObject* part : {Board(object), post}) {
        SCOPED_TRACE(part->Name());
        EXPECT_NEAR(part->GetTransform().Up().z, 1.0f, 1e-3f);
    }
    EXPECT_LT(Board(object)->GetTransform().Position().y, foot.y + 0.1f) << "lying on the ground";
    EXPECT_NEAR((object->Find("Stand")->GetTransform().Position() - foot).Length(), 0.0f, 1e-5f);

    PaperOf(object)->ShowNow();
    scene.harness.RunFor(0.5);
    EXPECT_NEAR(Board(object)->GetTransform().Up().y, 1.0f, 1e-4f);
    EXPECT_NEAR((Board(object)->GetTransform().Position() - centre).Length(), 0.0f, 1e-4f)
        << "the rings are back where they are aimed at";
}

// Once hidden, a target built with counted false ignores ShowTarget, even with no delay. The two
// shots then go through the place where it stood and must leave the count of downed targets at
// zero.
TEST(PaperTarget, UncountedTargetNeverStandsUpAndNeverCounts) {
    ShootingScene scene;
    engine::GameObject* object = BuildPaper({0.0f, 0.0f, 5.0f}, false);
    scene.harness.Frame();
    PaperOf(object)->HideNow();
    PaperOf(object)->ShowTarget(0.0f);
    scene.harness.RunFor(0.5);
    EXPECT_FALSE(Board(object)->ActiveSelf());

    scene.Shoot();
    scene.Shoot();
    EXPECT_EQ(LevelControl::currentTargetsCount.Get(), 0);
}

// Everything stands in a row along x with a blast radius of 1: crate at -0.8, first barrel at 0,
// second at 0.5, paper at 1. The second barrel is 1.3 from the crate, so only the first blast can
// reach it. The barrels lie within each other's reach, so without a guard against exploding twice
// they would set each other off for ever.
TEST(Explosives, ChainExplodesEachOnceAndEveryTargetTakesOneBlast) {
    ShootingScene scene;
    auto barrel = [](float x) {
        TargetPlan plan;
        plan.kind = TargetKind::Explosive;
        plan.position = {x, 0.0f, 5.0f};
        plan.blastRadius = 1.0f;
        auto* explosive = BuildTarget(plan, nullptr)->GetComponent<TargetBehaviorDerivedExplosives>();
        // Layer 0 in the mask too: each would find the other again after moving there.
        explosive->layer = engine::Physics::kAllLayers;
        return explosive;
    };
    TargetBehaviorDerivedExplosives* first = barrel(0.0f);
    TargetBehaviorDerivedExplosives* second = barrel(0.5f);
    // A counted paper target whose five rings all lie inside the second blast.
    engine::GameObject* paper = BuildPaper({1.0f, 0.0f, 5.0f});
    // Three colliders of one sturdy target inside the first blast only.
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->GetTransform().SetPosition({-0.8f, 0.0f, 5.0f});
    // The behaviour sits on the parent and the colliders on its children, so one blast finds the
    // same target three times and has to recognise it as one.
    auto* crateTarget = crate->AddComponent<TargetBehaviorBase>();
    crateTarget->Health = 30.0f;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* part = engine::GameObject::Create("Part", crate);
        part->SetTag("Crate");
        part->GetTransform().SetLocalPosition({0.0f, 0.1f * static_cast<float>(i), 0.0f});
        part->AddComponent<engine::BoxCollider>()->SetSize({0.05f, 0.05f, 0.05f});
    }
    scene.harness.Frame();

    // The whole chain runs inside this call; the checks below follow without another frame.
    first->TakeDamage(20.0f, "Explosive");

    EXPECT_TRUE(first->HasExploded());
    EXPECT_TRUE(second->HasExploded());
    EXPECT_TRUE(PaperOf(paper)->isDead);
    EXPECT_EQ(LevelControl::currentTargetsCount.Get(), 1);
    // One blast takes 20 from 30 and leaves 10. Counted once per collider it would take 60 and
    // kill the crate.
    EXPECT_FLOAT_EQ(crateTarget->Health, 10.0f);
    EXPECT_FALSE(crateTarget->isDead);
}

TEST(Effects, AShotPropBreaksIntoTheParticlesAndBiggerPiecesTheEffectsDataAsksFor) {
    ShootingScene scene;
    // This is a reference to the shared game data, so the values must be set before the coin
    // breaks. Sizes of 0.01 and 0.5 are far apart to show which one a prop uses, and equal lower
    // and upper limits take chance out of the result.
    ShatterTuning& shatter = GameData::Current().effects.shatter;
    shatter.burst.count = 5;
    shatter.burst.lifetimeMin = shatter.burst.lifetimeMax = 1.0f;
    shatter.pieces = 3;
    shatter.pieceSize = 0.01f;
    shatter.propPieceSize = 0.5f;
    shatter.pieceScale = {1.0f, 1.0f};
    shatter.lifeTime = 2.0f;
    TargetPlan plan;
    plan.kind = TargetKind::Coin;
    plan.position = {0.0f, 0.0f, 5.0f};
    engine::GameObject* coin = BuildTarget(plan, nullptr);
    scene.harness.Frame();

    coin->GetComponent<TargetBehaviorBase>()->Die("Coin");
    scene.harness.Frame();

    engine::GameObject* broken = scene.harness.Find("BrokenPieces");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->GetComponent<engine::ParticleSystem>()->AliveCount(), 5);
    ASSERT_EQ(broken->ChildCount(), 3);
    // The prop size of 0.5 times a scale fixed at 1 gives 0.5; the ordinary piece size would have
    // given 0.01.
    EXPECT_FLOAT_EQ(broken->GetChild(0)->GetTransform().LocalScale().x, 0.5f);
}

// The gun fires along x = 0, so moving the board sideways chooses the ring. Rings are 0.1 wide and
// lose a point each outwards: an offset of 0.25 strikes the third, worth 8, and 0.45 the fifth,
// worth 6. If the hit were reported before the ring set tempScore, the total would miss this
// shot's score. A bullseye also raises NeckShotsCount by 10, not by 1.
TEST(PaperTarget, RingStruckSetsTheScoreBeforeTheHitIsReported) {
    struct Case {
        float aimOffset;
        int score;
        int neck;
    };
    for (const Case& shot : {Case{0.0f, 10, 10}, Case{0.45f, 6, 0}, Case{0.25f, 8, 0}}) {
        ScoredScene scene;
        BuildPaper({shot.aimOffset, 0.0f, 5.0f});
        scene.harness.Frame();
        scene.Shoot();
        EXPECT_EQ(scene.level->tempScore, shot.score) << "offset " << shot.aimOffset;
        EXPECT_EQ(LevelManager::NeckShotsCount.Get(), shot.neck) << "offset " << shot.aimOffset;
        EXPECT_EQ(LevelManager::currentScoreCount.Get(), shot.score) << "offset " << shot.aimOffset;
    }
}

TEST(PaperTarget, RingOfNoEntryLeavesThePreviousScore) {
    ScoredScene scene;
    engine::GameObject* object = BuildPaper({0.0f, 0.0f, 5.0f});
    scene.harness.Frame();
    // Seeded with a value that no ring struck in these tests gives, so a reset or a wrongly
    // matched ring would show.
    scene.level->tempScore = 4;
    auto* stray = engine::GameObject::Create("Stray")->AddComponent<engine::BoxCollider>();
    PaperOf(object)->GetHitData(stray);
    EXPECT_EQ(scene.level->tempScore, 4);
}

// One shot ends the level at once with the hostage failure code, and the hostage is not added to
// the count of downed targets.
TEST(Hostage, HitIsReportedAndLosesTheLevel) {
    ScoredScene scene;
    TargetPlan plan;
    plan.kind = TargetKind::Hostage;
    plan.position = {0.0f, 0.0f, 4.0f};
    engine::GameObject* hostage = BuildTarget(plan, nullptr);
    scene.harness.Frame();
    scene.Shoot();
    EXPECT_TRUE(scene.level->HasEnded());
    EXPECT_EQ(scene.level->FailureCode(), "HKd");
    EXPECT_EQ(LevelControl::currentTargetsCount.Get(), 0);
    // Down, but never dead: it stands again with the next wave.
    EXPECT_FALSE(hostage->GetComponent<TargetBehaviorBase>()->isDead);
}

}  // namespace
}  // namespace game
