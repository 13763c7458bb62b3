/*
 * Assembles bonus props and explosives as trees of objects under a root the caller supplies.
 * BuildProp puts the behaviour on the root and hangs three children below it: the visible body, a
 * separate hit sphere, and a holder for the template the prop bursts into. BuildExplosive places
 * mesh, collider and behaviour on the root itself, with a painted band as a child. Both lean on
 * the shared helpers for child parts, meshes and collider labels. The tag set on a collider's
 * object here is what a blast later hands to the target's Die.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/SoundLibrary.h"
#include "game/catalogue/GameData.h"
#include "game/shooting/ShatterBurst.h"
#include "game/shooting/TargetBehaviorBonusProps.h"
#include "game/shooting/TargetBehaviorDerivedExplosives.h"
#include "game/shooting/TargetFactory.h"
#include "game/shooting/TargetParts.h"

namespace game {
namespace {

std::shared_ptr<const engine::Mesh> Share(engine::Mesh mesh) {
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

// Ten corners a tenth of a turn (pi/5) apart, starting straight up at pi/2 and alternating between
// the two radii. With outer 0.13 and inner 0.055, i = 0 gives the top tip at (0, 0.13) and i = 1
// an inner corner at 126 degrees, 0.055 from the centre, so the even corners form the five tips.
std::vector<engine::Vector2> StarOutline(float outer, float inner) {
    std::vector<engine::Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = 1.5707964f + static_cast<float>(i) * 0.62831855f;
        const float radius = i % 2 == 0 ? outer : inner;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

// The prop's look and its hit volume, a sphere of `radius` unless the shape says otherwise.
float AddPropBody(TargetKind kind, engine::GameObject* body, engine::Color color) {
    // The radius returned is chosen per shape and need not equal the mesh: the star's tips reach
    // 0.13 but its sphere is 0.11, while the piggy bank's 0.14 ball gets 0.15. Kinds without a
    // case of their own, fruit among them, become a plain ball of 0.08.
    switch (kind) {
        case TargetKind::Coin: {
            AddMesh(body, Share(engine::MeshBuilder::Cylinder(0.1f, 0.02f, 20)), color);
            // The turn affects the body alone; the hit sphere is a sibling under the root and
            // keeps its own transform.
            body->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
            return 0.1f;
        }
        case TargetKind::Star:
            AddMesh(body, Share(engine::MeshBuilder::Extrude(StarOutline(0.13f, 0.055f), 0.03f)), color);
            return 0.11f;
        case TargetKind::PiggyBank: {
            AddMesh(body, Share(engine::MeshBuilder::Sphere(0.14f)), color);
            engine::GameObject* snout = TargetPart("Snout", body);
            // Placed at the ball's own radius, so the snout's origin sits on the surface instead
            // of inside the body.
            snout->GetTransform().SetLocalPosition({0.0f, 0.0f, -0.14f});
            snout->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
            AddMesh(snout, Share(engine::MeshBuilder::Cylinder(0.05f, 0.04f, 12)), color);
            return 0.15f;
        }
        case TargetKind::GiftBox: {
            AddMesh(body, Share(engine::MeshBuilder::Box({0.2f, 0.2f, 0.2f})), color);
            engine::GameObject* ribbon = TargetPart("Ribbon", body);
            // A hundredth larger than the box across two axes, so the ribbon stands 0.005 proud on
            // each side and its faces do not coincide with the box's.
            AddMesh(ribbon, Share(engine::MeshBuilder::Box({0.21f, 0.21f, 0.05f})),
                    engine::Color{1.0f, 0.9f, 0.2f, 1.0f});
            return 0.12f;
        }
        case TargetKind::CoinPouch:
            AddMesh(body, Share(engine::MeshBuilder::Sphere(0.12f)), color);
            return 0.12f;
        default:
            AddMesh(body, Share(engine::MeshBuilder::Sphere(0.08f)), color);
            return 0.08f;
    }
}

const char* PropMaterial(TargetKind kind) {
    switch (kind) {
        case TargetKind::Coin:
        case TargetKind::Star:
            return "Metal";
        case TargetKind::GiftBox:
            return "Paper";
        case TargetKind::CoinPouch:
            return "Cloth";
        case TargetKind::Fruit:
            return "Fruit";
        default:
            return "Ceramic";
    }
}

}  // namespace

// Parts do not rely on the parent for their layer. An explosive from BuildExplosive searches with
// a mask of this one layer, so a hit volume created without it would be missed by the blast.
engine::GameObject* TargetPart(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* part = engine::GameObject::Create(name, parent);
    part->SetLayer(kTargetLayer);
    return part;
}

void AddMesh(engine::GameObject* object, std::shared_ptr<const engine::Mesh> mesh, engine::Color color,
             bool transparent) {
    engine::Material material;
    material.color = color;
    // A see-through colour turns blending on even if the caller did not ask for it: alpha 0.5 with
    // `transparent` false still gives a transparent material.
    material.transparent = transparent || color.a < 1.0f;
    object->AddComponent<engine::MeshRenderer>(std::move(mesh), material);
}

// The tag goes on the object and the material name on the collider, so two colliders on one object
// share a tag but can differ in material.
void Mark(engine::Collider* collider, const std::string& tag, const std::string& material) {
    collider->Owner().SetTag(tag);
    collider->SetPhysicMaterialName(material);
}

engine::GameObject* BuildProp(const TargetPlan& plan, engine::GameObject* root) {
    const engine::Color color = plan.color.value_or(DefaultColor(plan.kind));
    auto* prop = root->AddComponent<TargetBehaviorBonusProps>();
    prop->isTargetHealth = plan.isTargetHealth;
    prop->Health = plan.health.value_or(10.0f);
    engine::GameObject* body = TargetPart("Body", root);
    const float radius = AddPropBody(plan.kind, body, color);
    // The volume carries the prop's tag while the behaviour stays on the root. A blast that
    // overlaps it finds no behaviour here and climbs to the parents, which it does just for
    // objects whose tag is not "Untagged".
    engine::GameObject* volume = TargetPart("Hit", root);
    auto* sphere = volume->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    Mark(sphere, PropTag(plan.kind), PropMaterial(plan.kind));

    engine::GameObject* pieces = TargetPart("BrokenPieces", root);
    // Die looks this component up among the children and copies its colour onto the burst, so the
    // recipe below need not set one.
    auto* bonus = pieces->AddComponent<BonusTargets>();
    bonus->color = color;
    const bool coins =
        plan.kind == TargetKind::Coin || plan.kind == TargetKind::CoinPouch || plan.kind == TargetKind::PiggyBank;
    const bool fruit = plan.kind == TargetKind::Fruit;
    // The two flags are captured by value, so the recipe stays valid after `plan` is gone.
    bonus->brokenPieces = engine::Template("BrokenPieces", [coins, fruit](engine::GameObject& out) {
        auto* burst = out.AddComponent<ShatterBurst>();
        // These lines override what the ShatterBurst constructor took from the effects data;
        // turning transparency off also drops the glints.
        burst->transparent = false;
        burst->shape = fruit ? engine::ParticleShape::Puff : engine::ParticleShape::Shard;
        burst->pieceSize = GameData::Current().effects.shatter.propPieceSize;
        burst->sound = SoundLibrary::Get(coins ? SoundId::Coins : SoundId::WoodHit);
    });
    return root;
}

engine::GameObject* BuildExplosive(const TargetPlan& plan, engine::GameObject* root) {
    AddMesh(root, Share(engine::MeshBuilder::Cylinder(0.25f, 0.8f, 16)), plan.color.value_or(DefaultColor(plan.kind)));
    engine::GameObject* band = TargetPart("Band", root);
    // Slightly wider than the 0.25 barrel so the band shows on the outside. It has no collider;
    // the barrel's own cylinder takes the hits.
    AddMesh(band, Share(engine::MeshBuilder::Cylinder(0.255f, 0.12f, 16)), engine::Color{0.95f, 0.85f, 0.1f, 1.0f});
    auto* shape = root->AddComponent<engine::CylinderCollider>();
    shape->SetRadius(0.25f);
    shape->SetHeight(0.8f);
    Mark(shape, "Explosive", "Metal");
    auto* explosive = root->AddComponent<TargetBehaviorDerivedExplosives>();
    explosive->isTargetHealth = plan.isTargetHealth;
    // The behaviour expects a bit mask, not a layer number: layer 3, for instance, would become 8.
    explosive->layer = 1 << kTargetLayer;
    explosive->Damage = plan.blastDamage;
    explosive->blastRadius = plan.blastRadius;
    // Without a planned health the value is left alone, so the explosive keeps the full health its
    // Awake sets.
    if (plan.health) {
        explosive->Health = *plan.health;
    }
    return root;
}

}  // namespace game
