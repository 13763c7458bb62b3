/*
 * Checks the object tree: lookups by path, tag and component type, sibling order and reparenting,
 * and world placement through parents. Two counters that tell holders of cached results when to
 * look again are covered as well, the world stamp of a transform and the version of the tree. The
 * counter tests run a table of changes, each on a newly built tree, so one change cannot colour
 * the result of the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"

namespace {

using engine::GameObject;

class Marker : public engine::Component {};
class Other : public engine::Component {};

TEST(Hierarchy, QueriesFollowTheTreeAndHonourInactiveFlags) {
    testsupport::SceneHarness harness;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    GameObject* deep = GameObject::Create("deep", a);
    deep->SetTag("Bottle");
    b->SetTag("Bottle");
    root->AddComponent<Marker>();
    deep->AddComponent<Marker>();
    b->AddComponent<Marker>();
    // From here b and its Marker are left out of the searches that skip inactive objects, but not
    // of those asked to include them.
    b->SetActive(false);

    EXPECT_EQ(root->Find("a/deep"), deep);
    EXPECT_EQ(root->Find("a/missing"), nullptr);
    // deep has the tag too and comes earlier in the tree, but it is a grandchild: only direct
    // children count here, and an inactive one is still returned.
    EXPECT_EQ(root->FindChildWithTag("Bottle"), b);
    EXPECT_EQ(root->FindDescendantsWithTag("Bottle", false), (std::vector<GameObject*>{deep}));
    // Depth first: deep, under a, comes before a's sibling b. Going level by level would give b
    // first.
    EXPECT_EQ(root->FindDescendantsWithTag("Bottle", true), (std::vector<GameObject*>{deep, b}));
    // The search starts at the object itself, so deep finds its own Marker, while a has none and
    // gets root's.
    EXPECT_EQ(deep->GetComponentInParent<Marker>(), deep->GetComponent<Marker>());
    EXPECT_EQ(a->GetComponentInParent<Marker>(), root->GetComponent<Marker>());
    EXPECT_EQ(deep->GetComponentInParent<Other>(), nullptr);
    // The root counts as well: root and deep make two, and the inactive b makes three.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u);
    EXPECT_FALSE(deep->IsChildOf(b));
    EXPECT_TRUE(deep->IsChildOf(root));
}

TEST(Hierarchy, SiblingOrderAndReparenting) {
    testsupport::SceneHarness harness;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    GameObject* c = GameObject::Create("c", root);

    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    // The order is now c, a, b. Moving a to the end below makes it c, b, a, so index 2 holds a.
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(root->GetChild(9), nullptr);

    GameObject* other = GameObject::Create("other");
    other->SetActive(false);
    b->SetParent(other);
    // Only c and a are left; b has gone from the old parent's list as well as gaining a new
    // parent.
    EXPECT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(b->Parent(), other);
    EXPECT_FALSE(b->ActiveInHierarchy()) << "moving under an inactive parent deactivates";
    // b has no children, so GetChild(0) is null, and a null parent leaves root at the top level
    // where it already was.
    root->SetParent(b->GetChild(0));  // no-op: not a child
    other->SetParent(b);              // refused: would make a cycle
    EXPECT_EQ(other->Parent(), nullptr);
}

TEST(Hierarchy, WorldPlacementComposesParents) {
    testsupport::SceneHarness harness;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    child->GetTransform().SetLocalPosition({0, 0, 1});

    // The child's (0, 0, 1) is scaled by 2 to (0, 0, 2), turned by 90 degrees about y to (2, 0,
    // 0), then moved by the parent's (10, 0, 0) to (12, 0, 0). Another order of these steps would
    // give another point.
    const engine::Vector3 world = child->GetTransform().Position();
    EXPECT_NEAR(world.x, 12.0f, 1e-4f);
    EXPECT_NEAR(world.z, 0.0f, 1e-4f);
    child->GetTransform().SetPosition({10, 5, 0});
    // Setting a world position goes back through the parent: the turn about y leaves height alone,
    // and 5 divided by the scale of 2 is 2.5.
    EXPECT_NEAR(child->GetTransform().LocalPosition().y, 2.5f, 1e-4f);
    // The child has no turn of its own, so its forward is +z turned by the parent, which is +x.
    EXPECT_NEAR(child->GetTransform().Forward().x, 1.0f, 1e-4f);
}

// What keeps world values (the physics world) trusts the stamp: a change above an object that left its stamp where
// it was would leave a collider behind where it was drawn.
TEST(Hierarchy, TheWorldStampMovesWithEveryChangeAboveAnObjectAndOnlyThen) {
    struct Case {
        const char* what;
        std::function<void(GameObject& grandparent, GameObject& parent, GameObject& object, GameObject& aside)> change;
        // Whether the object's stamp must pass the time noted before the change. The last two rows
        // must leave it: aside is no ancestor of the object, and switching the parent off changes
        // no placement.
        bool moves;
    };
    const Case cases[] = {
        {"own position",
         [](GameObject&, GameObject&, GameObject& o, GameObject&) {
             o.GetTransform().SetPosition({1, 0, 0});
         },
         true},
        {"parent rotation",
         [](GameObject&, GameObject& p, GameObject&, GameObject&) {
             p.GetTransform().SetLocalEulerAngles({0, 30, 0});
         },
         true},
        {"grandparent scale",
         [](GameObject& g, GameObject&, GameObject&, GameObject&) {
             g.GetTransform().SetLocalScale({2, 2, 2});
         },
         true},
        {"grandparent turned",
         [](GameObject& g, GameObject&, GameObject&, GameObject&) {
             g.GetTransform().Rotate({0, 10, 0});
         },
         true},
        {"moved under another parent", [](GameObject&, GameObject&, GameObject& o, GameObject& a) { o.SetParent(&a); },
         true},
        {"parent moved under another", [](GameObject&, GameObject& p, GameObject&, GameObject& a) { p.SetParent(&a); },
         true},
        {"an object aside moved",
         [](GameObject&, GameObject&, GameObject&, GameObject& a) {
             a.GetTransform().SetPosition({5, 0, 0});
         },
         false},
        {"parent switched off", [](GameObject&, GameObject& p, GameObject&, GameObject&) { p.SetActive(false); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::SceneHarness harness;
        GameObject* grandparent = GameObject::Create("grandparent");
        GameObject* parent = GameObject::Create("parent", grandparent);
        GameObject* object = GameObject::Create("object", parent);
        GameObject* aside = GameObject::Create("aside");
        // Off the origin, so that moving the object or its parent under it really changes where
        // the object is in the world.
        aside->GetTransform().SetPosition({0, 3, 0});
        // Read after the setup. The object's stamp is at or below it, so a higher stamp afterwards
        // can only come from the change.
        const std::uint64_t seen = engine::Transform::Now();
        ASSERT_LE(object->GetTransform().WorldStamp(), seen);
        c.change(*grandparent, *parent, *object, *aside);
        EXPECT_EQ(object->GetTransform().WorldStamp() > seen, c.moves);
    }
}

// Searches may be kept while the tree keeps its shape, so every change of shape must show.
TEST(Hierarchy, TheTreeVersionMovesWithTheShapeOfTheTree) {
    struct Case {
        const char* what;
        std::function<void(GameObject& root, GameObject& child, testsupport::SceneHarness& harness)> change;
        bool moves;
    };
    // Destruction waits for the end of a frame, so the two destroying rows run one before the
    // version is read. The last row shows that a frame by itself leaves the version alone, which
    // pins their difference on the destruction.
    const Case cases[] = {
        {"object made", [](GameObject& r, GameObject&, auto&) { GameObject::Create("new", &r); }, true},
        {"component added", [](GameObject&, GameObject& c, auto&) { c.AddComponent<Other>(); }, true},
        {"object destroyed",
         [](GameObject&, GameObject& c, auto& h) {
             engine::Destroy(&c);
             h.Frame();
         },
         true},
        {"component destroyed",
         [](GameObject&, GameObject& c, auto& h) {
             engine::Destroy(c.GetComponent<Marker>());
             h.Frame();
         },
         true},
        {"reparented", [](GameObject&, GameObject& c, auto&) { c.SetParent(nullptr); }, true},
        {"reordered", [](GameObject&, GameObject& c, auto&) { c.SetAsFirstSibling(); }, true},
        {"switched off", [](GameObject&, GameObject& c, auto&) { c.SetActive(false); }, false},
        {"moved",
         [](GameObject&, GameObject& c, auto&) {
             c.GetTransform().SetPosition({1, 2, 3});
         },
         false},
        {"a frame", [](GameObject&, GameObject&, auto& h) { h.Frame(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::SceneHarness harness;
        GameObject* root = GameObject::Create("root");
        // Stands ahead of child, so that SetAsFirstSibling in the reordering row has an order to
        // change.
        GameObject::Create("first", root);
        GameObject* child = GameObject::Create("child", root);
        // The component destroyed row looks this up and needs it to be there.
        child->AddComponent<Marker>();
        harness.Frame();
        // Read after the tree is built and a frame has run, so that neither is taken for the
        // effect of the change.
        const std::uint64_t before = GameObject::TreeVersion();
        c.change(*root, *child, harness);
        // Only a difference is asked for; how far the version moves, or which way, is left open.
        EXPECT_EQ(GameObject::TreeVersion() != before, c.moves);
    }
}

// Unrelated to Component, so a component can only be found as a Shout by going across from one
// base to the other.
class Shout {
public:
    virtual ~Shout() = default;
    virtual int Loudness() const = 0;
};
// With two polymorphic bases, the Shout part normally lies at another address than the Component
// part. A remembered answer therefore has to give the adjusted pointer and not just a yes.
class Speaker : public engine::Component, public Shout {
public:
    int Loudness() const override { return 7; }
};
// Adds nothing but a type of its own, so a search for Speaker that compared exact types would miss
// it.
class LoudSpeaker : public Speaker {};

// The remembered answers of the component searches must stay those of dynamic_cast: found as the types a
// component is, through an interface beside Component too, and never as the types it is not.
TEST(Hierarchy, ComponentSearchesFindEveryTypeAComponentIsAndNoOther) {
    testsupport::SceneHarness harness;
    GameObject* object = GameObject::Create("object");
    auto* loud = object->AddComponent<LoudSpeaker>();
    // A Speaker that is no LoudSpeaker, asked the same questions as the object above. An answer
    // remembered by the wanted type alone, without the component's own type, would be wrong for
    // one of the two.
    GameObject* plain = GameObject::Create("plain");
    auto* speaker = plain->AddComponent<Speaker>();
    for (int round = 0; round < 2; ++round) {  // the second round answers from what the first remembered
        SCOPED_TRACE(round);
        EXPECT_EQ(object->GetComponent<LoudSpeaker>(), loud);
        EXPECT_EQ(object->GetComponent<Speaker>(), loud);
        // The static_cast is worked out by the compiler, so it gives the right address to compare
        // with, independent of the search.
        EXPECT_EQ(object->GetComponent<Shout>(), static_cast<Shout*>(loud));
        EXPECT_EQ(object->GetComponent<Shout>()->Loudness(), 7);
        // A miss is asked for in both rounds as well, since a remembered "no" has to stay null.
        EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
        EXPECT_EQ(plain->GetComponent<LoudSpeaker>(), nullptr);
        EXPECT_EQ(plain->GetComponent<Shout>(), static_cast<Shout*>(speaker));
    }
}

}  // namespace
