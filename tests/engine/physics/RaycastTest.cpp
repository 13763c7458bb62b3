/*
 * Checks physics queries against colliders at known places: single rays, rays that collect all
 * hits, and sphere overlaps. Most expected distances follow from a collider's centre less its half
 * size along the ray. The later tests move, turn, scale or re-parent objects and check that the
 * colliders follow, either after an explicit sync or after the next frame. Table tests build a new
 * scene for each case, so a change made in one does not reach the next through its objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PhysicsTestScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Physics.h"

namespace {

using engine::BoxCollider;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

class RaycastTest : public ::testing::Test {
protected:
    physicstest::PhysicsScene scene;
};

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(RaycastTest, FindsTheNearestColliderWithinTheDistance) {
    // The far box is made first, so returning the first collider made would not pass for returning
    // the nearest.
    BoxCollider* far = scene.Box("far", {0, 0, 10});
    BoxCollider* near = scene.Box("near", {0, 0, 5});

    RaycastHit hit;
    // The direction has length 2, yet the distance below is in world units: the ray must normalise
    // it.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100.0f, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.gameObject, &near->Owner());
    // The box is centred at 5 and reaches 0.5 towards the ray, so its face is at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    ExpectNear(hit.point, {0, 0, 4.5f});
    ExpectNear(hit.normal, {0, 0, -1});

    // Ends 0.1 short of the near face.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f, hit));
    // Starts past the near box, which ends at 5.5, so only the far one lies ahead.
    ASSERT_TRUE(Physics::Raycast({0, 0, 7}, {0, 0, 1}, 100.0f, hit));
    EXPECT_EQ(hit.collider, far);
}

// Each case takes the near box out of the query some way; the ray must then
// reach the far one behind it.
TEST(RaycastFilterTest, SkipsCollidersTheQueryMustNotSee) {
    struct Case {
        std::string name;
        std::function<void(BoxCollider&)> change;
        // One bit for each layer; a cleared bit hides that layer from the query.
        int mask;
    };
    const Case cases[] = {
        {"layer outside the mask", [](BoxCollider& box) { box.Owner().SetLayer(3); }, ~(1 << 3)},
        {"collider disabled", [](BoxCollider& box) { box.SetEnabled(false); }, Physics::kAllLayers},
        {"object inactive", [](BoxCollider& box) { box.Owner().SetActive(false); }, Physics::kAllLayers},
        {"trigger while queries skip triggers",
         [](BoxCollider& box) {
             // Being a trigger is not enough to hide the box, since queries hit triggers by
             // default; the switch has to be turned off as well.
             box.SetIsTrigger(true);
             Physics::SetQueriesHitTriggers(false);
         },
         Physics::kAllLayers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        physicstest::PhysicsScene fresh;
        BoxCollider* far = fresh.Box("far", {0, 0, 10});
        BoxCollider* near = fresh.Box("near", {0, 0, 5});
        // No frame runs between the change and the ray, so the query must respect the change at
        // once.
        c.change(*near);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit, c.mask));
        EXPECT_EQ(hit.collider, far);
    }
}

TEST_F(RaycastTest, TriggersAreHitUnlessTurnedOff) {
    BoxCollider* trigger = scene.Box("trigger", {0, 0, 5});
    trigger->SetIsTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));
    EXPECT_EQ(hit.collider, trigger);
}

TEST_F(RaycastTest, AllHitsComeNearestFirstAndStopAtTheDistance) {
    // Made out of order so Bullet's own order is not already the right one.
    for (const float z : {7.0f, 3.0f, 9.0f, 1.0f, 5.0f}) {
        scene.Box(std::to_string(z).c_str(), {0, 0, z});
    }
    const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, -1}, {0, 0, 1}, 100.0f);
    ASSERT_EQ(hits.size(), 5u);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // The ray starts at -1 and the first box's face is at 0.5, so the hits lie at 1.5, 3.5,
        // 5.5, 7.5 and 9.5.
        EXPECT_NEAR(hits[i].distance, 1.5f + 2.0f * static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(hits[i].gameObject->GetTransform().Position().z, 1.0f + 2.0f * static_cast<float>(i), 1e-5f);
    }
    // Within 6 only the hits at 1.5, 3.5 and 5.5 remain.
    EXPECT_EQ(Physics::RaycastAll({0, 0, -1}, {0, 0, 1}, 6.0f).size(), 3u);
}

TEST_F(RaycastTest, OverlapSphereFindsCollidersInReachOnTheMaskedLayers) {
    BoxCollider* inside = scene.Box("inside", {1, 0, 0});
    // Its centre is outside the sphere of radius 2, but its lower face is at 1.9: the collider's
    // surface counts, not its centre.
    BoxCollider* touching = scene.Box("touching", {0, 2.4f, 0});
    BoxCollider* otherLayer = scene.Box("other layer", {-1, 0, 0});
    otherLayer->Owner().SetLayer(5);
    // Its nearest face is at 3.5, well beyond the radius.
    scene.Box("out of reach", {0, 0, 4});

    using ::testing::UnorderedElementsAre;
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 2.0f), UnorderedElementsAre(inside, touching, otherLayer));
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 2.0f, ~(1 << 5)), UnorderedElementsAre(inside, touching));
}

TEST(RaycastShapeTest, EachShapeIsHitOnItsSurface) {
    using Direction = engine::CapsuleCollider::Direction;
    struct Case {
        std::string name;
        std::function<void(engine::GameObject&)> add;
        // How far the ray goes before it meets the surface: 5 less the shape's reach towards it.
        // The box reaches 1 and the sphere 1.5; the capsule at its default size reaches 1 along
        // its axis, and the cylinder 0.5 across.
        float distance;
    };
    // Every shape is centred 5 m ahead of a ray along +z.
    const Case cases[] = {
        {"box",
         [](engine::GameObject& o) {
             o.AddComponent<BoxCollider>()->SetSize({2, 2, 2});
         },
         4.0f},
        {"sphere", [](engine::GameObject& o) { o.AddComponent<engine::SphereCollider>()->SetRadius(1.5f); }, 3.5f},
        {"capsule along the ray",
         [](engine::GameObject& o) { o.AddComponent<engine::CapsuleCollider>()->SetAxis(Direction::Z); }, 4.0f},
        {"upright cylinder", [](engine::GameObject& o) { o.AddComponent<engine::CylinderCollider>(); }, 4.5f},
        {"sphere with an offset centre",
         [](engine::GameObject& o) {
             // Moves the sphere's centre from z = 5 to 3, and a radius of 0.5 puts the surface at
             // 2.5.
             o.AddComponent<engine::SphereCollider>()->SetCenter({0, 0, -2});
         },
         2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        physicstest::PhysicsScene scene;
        engine::GameObject* object = engine::GameObject::Create(c.name);
        object->GetTransform().SetPosition({0, 0, 5});
        c.add(*object);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
        ExpectNear(hit.normal, {0, 0, -1}, 2e-3f);
        // The ray starts at the object's position, which is inside each shape but the offset
        // sphere. That one spans 2.5 to 3.5, so the ray starts beyond it and points away.
        EXPECT_FALSE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, 100.0f, hit)) << "a ray starting inside finds nothing";
    }
}

TEST_F(RaycastTest, ARotatedScaledBoxIsHitWhereItIsDrawn) {
    // Four long on x, then turned a quarter about y: it now runs along z, from 8 to 12.
    BoxCollider* box = scene.Box("plank", {0, 0, 10});
    box->GetTransform().SetLocalScale({4, 1, 1});
    box->GetTransform().SetEulerAngles({0, 90, 0});
    // Places the colliders by their changed transforms now, without running a frame.
    Physics::SyncTransforms();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    // Unturned, the plank would reach from -2 to 2 on x and be hit here; turned, it is only 1
    // wide.
    EXPECT_FALSE(Physics::Raycast({1.5f, 0, 0}, {0, 0, 1}, 100.0f, hit));
    // Crosses near the far end at z = 11.5, where an unturned plank, ending at 10.5, would be
    // missed.
    ASSERT_TRUE(Physics::Raycast({-10, 0, 11.5f}, {1, 0, 0}, 100.0f, hit));
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
}

TEST_F(RaycastTest, CollidersFollowTheirObjectsFromFrameToFrame) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    BoxCollider* box = scene.Box("box", {0, 0, 5});
    box->Owner().SetParent(parent);
    // The offset moves the collider but not its object: centred at 6, it has its face at 5.5.
    box->SetCenter({0, 0, 1});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);

    // Only the parent moves; the box's own local position stays as it was, and the hit must still
    // move from 5.5 to 15.5.
    parent->GetTransform().SetPosition({0, 0, 10});
    scene.harness.Frame();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));
    EXPECT_NEAR(hit.distance, 15.5f, 1e-3f);
}

// The world places again only colliders whose transforms changed; a change made anywhere above one must still
// carry it along by the next frame.
TEST(RaycastFollowTest, CollidersFollowEveryChangeAboveThem) {
    struct Case {
        const char* what;
        std::function<void(engine::GameObject& grandparent, engine::GameObject& parent, engine::GameObject& aside)>
            change;
        float distance;  // along +z from the origin, to the box that starts 5 away
    };
    const Case cases[] = {
        {"grandparent moved",
         [](engine::GameObject& g, engine::GameObject&, engine::GameObject&) {
             // The box goes from 5 to 8, with its face at 7.5.
             g.GetTransform().SetPosition({0, 0, 3});
         },
         7.5f},
        {"grandparent turned about the origin",
         [](engine::GameObject& g, engine::GameObject&, engine::GameObject&) {
             // The half turn swings the box to z = -5. The negative distance of this case is no
             // measurement; it tells the loop to expect the hit behind the origin.
             g.GetTransform().Rotate({0, 180, 0});
         },
         -1.0f},
        {"parent scaled",
         [](engine::GameObject&, engine::GameObject& p, engine::GameObject&) {
             // Scaling doubles both the offset and the size: centre at 10, half size 1, face at 9.
             p.GetTransform().SetLocalScale({2, 2, 2});
         },
         9.0f},
        {"parent moved under a displaced object",
         [](engine::GameObject&, engine::GameObject& p, engine::GameObject& a) { p.SetParent(&a); }, 6.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        physicstest::PhysicsScene scene;
        engine::GameObject* grandparent = engine::GameObject::Create("grandparent");
        engine::GameObject* parent = engine::GameObject::Create("parent", grandparent);
        engine::GameObject* aside = engine::GameObject::Create("aside");
        // Parenting under this object keeps local positions, so its offset of 2 is added to the
        // box's 5, which puts the face at 6.5.
        aside->GetTransform().SetPosition({0, 0, 2});
        BoxCollider* box = scene.Box("box", {0, 0, 5});
        box->Owner().SetParent(parent);
        // Lets the world place the collider at its old position first; otherwise the change would
        // be part of the first placement and prove nothing about following.
        scene.harness.Frame();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));
        ASSERT_NEAR(hit.distance, 4.5f, 1e-3f);

        c.change(*grandparent, *parent, *aside);
        scene.harness.Frame();
        if (c.distance < 0.0f) {
            EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));
            EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100.0f, hit));
        } else {
            ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        }
    }
}

}  // namespace
