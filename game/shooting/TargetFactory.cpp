#include "game/shooting/TargetFactory.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/BottleMeshes.h"
#include "game/art/SoundLibrary.h"
#include "game/shooting/PositionHandler.h"
#include "game/shooting/ShatterBurst.h"
#include "game/shooting/TargetBehaviorDerivedBottle.h"
#include "game/shooting/TargetBehaviorDerivedHostage.h"
#include "game/shooting/TargetBehaviorDerivedTarget.h"
#include "game/shooting/TargetParts.h"
#include "game/shooting/TutorialTargetIndex.h"
#include "game/shooting/Way.h"

namespace game {
namespace {

constexpr float kBoardRadius = 0.5f;
constexpr float kRingDepth = 0.01f;
constexpr float kPostHeight = 1.2f;
// A shot board falls backwards, away from the shooter, about the foot of its post; a board put up again rises
// faster, so it is soon there to be shot.
constexpr float kFoldedDegrees = 90.0f;
constexpr float kFallSeconds = 0.35f;
constexpr float kRiseSeconds = 0.25f;

// A stand that folds down and up about its own origin with the flag "show"; what it shows is its first child.
engine::Animator* AddStand(engine::GameObject* stand) {
    auto* animator = stand->AddComponent<engine::Animator>();
    engine::AnimatorController controller;
    // A board built standing starts at rest; only one that was put down rises.
    controller.AddBool("show", true)
        .AddState("Up")
        .AddState("Down", engine::AnimationClip().Rotate(
                              "", {{0.0f, {}}, {kFallSeconds, {kFoldedDegrees, 0.0f, 0.0f}, engine::Ease::InQuad}}))
        .AddState("Rise", engine::AnimationClip().Rotate(
                              "", {{0.0f, {kFoldedDegrees, 0.0f, 0.0f}}, {kRiseSeconds, {}, engine::Ease::OutCubic}}))
        .AddTransition("Up", "Down", {engine::AnimatorCondition::IfNot("show")})
        .AddTransition("Rise", "Down", {engine::AnimatorCondition::IfNot("show")})
        .AddTransition("Down", "Rise", {engine::AnimatorCondition::If("show")});
    animator->SetController(std::move(controller));
    animator->SetKeepStateOnDisable(true);
    return animator;
}

// Where the body ends and the neck begins, and their radii, for each bottle silhouette.
struct BottleFrame {
    float bodyHeight;
    float bodyRadius;
    float neckTop;
    float neckRadius;
};

BottleFrame FrameOf(BottleProfile shape) {
    switch (shape) {
        case BottleProfile::Wine:
            return {0.2f, 0.04f, 0.315f, 0.02f};
        case BottleProfile::Beer:
            return {0.14f, 0.039f, 0.225f, 0.018f};
        case BottleProfile::Flask:
            return {0.12f, 0.044f, 0.205f, 0.02f};
    }
    return {0.2f, 0.04f, 0.315f, 0.02f};
}

void BuildBottle(const TargetPlan& plan, engine::GameObject* root) {
    const auto shape = static_cast<BottleProfile>(plan.bottleShape);
    const BottleFrame frame = FrameOf(shape);
    auto* bottle = root->AddComponent<TargetBehaviorDerivedBottle>();
    bottle->replaceDefaultBottle = plan.replaceDefaultBottle;
    bottle->isTargetHealth = plan.isTargetHealth;
    bottle->Health = plan.health.value_or(10.0f);
    const engine::Color glass = plan.color.value_or(DefaultColor(plan.kind));
    engine::Material look;
    look.color = glass;
    look.transparent = true;
    // Glass lets the grass, sand or dark lane behind it show through and would melt into it; the map's rim light
    // keeps every bottle's outline.
    look.rimLit = true;
    TargetPart("Model", root)->AddComponent<engine::MeshRenderer>(BottleMesh(shape), look);

    engine::GameObject* body = TargetPart("Body", root);
    auto* bodyShape = body->AddComponent<engine::CylinderCollider>();
    bodyShape->SetRadius(frame.bodyRadius);
    bodyShape->SetHeight(frame.bodyHeight);
    bodyShape->SetCenter({0.0f, frame.bodyHeight * 0.5f, 0.0f});
    Mark(bodyShape, "BottleBody", "Glass");

    engine::GameObject* neck = TargetPart("Neck", root);
    const float neckLength = frame.neckTop - frame.bodyHeight;
    auto* neckShape = neck->AddComponent<engine::CylinderCollider>();
    neckShape->SetRadius(frame.neckRadius);
    neckShape->SetHeight(neckLength);
    neckShape->SetCenter({0.0f, frame.bodyHeight + neckLength * 0.5f, 0.0f});
    Mark(neckShape, "BottleNeck", "Glass");

    bottle->breakableBottle = engine::Template("BrokenBottle", [glass](engine::GameObject& shards) {
        auto* burst = shards.AddComponent<ShatterBurst>();
        burst->color = glass;
        burst->sound = SoundLibrary::Get(SoundId::GlassBreak);
    });
}

void BuildPaperTarget(const TargetPlan& plan, engine::GameObject* root) {
    const std::vector<RingPlan> rings = plan.rings.empty() ? StandardRings() : plan.rings;
    const float outer = rings.back().radius;
    // The stand's origin is the hinge at the foot of the post, so the board and the post fold down together.
    const engine::Vector3 hinge{0.0f, -outer - kPostHeight, 0.02f};
    engine::GameObject* stand = TargetPart("Stand", root);
    stand->GetTransform().SetLocalPosition(hinge);
    AddStand(stand);
    engine::GameObject* board = TargetPart("Board", stand);
    board->GetTransform().SetLocalPosition(-hinge);

    std::vector<engine::Color> colours;
    static const engine::Color palette[] = {{1.0f, 0.85f, 0.1f, 1.0f},
                                            {0.9f, 0.15f, 0.1f, 1.0f},
                                            {0.15f, 0.4f, 0.9f, 1.0f},
                                            {0.1f, 0.1f, 0.1f, 1.0f},
                                            {0.95f, 0.95f, 0.92f, 1.0f}};
    for (std::size_t i = 0; i < rings.size(); ++i) {
        colours.push_back(palette[std::min<std::size_t>(i, std::size(palette) - 1)]);
    }
    // The board is printed on both faces in one plane; culling the back face is what keeps them apart.
    engine::Material paper;
    board->AddComponent<engine::MeshRenderer>(
        std::make_shared<const engine::Mesh>(engine::MeshBuilder::RingDisc(outer, colours)), paper);

    auto* target = root->AddComponent<TargetBehaviorDerivedTarget>();
    target->isTargetHealth = plan.isTargetHealth;
    target->hideOnStart = plan.hideOnStart;
    const int count = static_cast<int>(rings.size());
    for (int i = 0; i < count; ++i) {
        const RingPlan& ring = rings[static_cast<std::size_t>(i)];
        // Inner rings stand a hair proud of the outer ones, so a ray through the centre meets the centre first.
        const float depth = kRingDepth * static_cast<float>(count - i);
        engine::GameObject* part = TargetPart("Ring" + std::to_string(ring.score), board);
        auto* shape = part->AddComponent<engine::CylinderCollider>();
        shape->SetAxis(engine::CylinderCollider::Direction::Z);
        shape->SetRadius(ring.radius);
        shape->SetHeight(depth);
        shape->SetCenter({0.0f, 0.0f, -depth * 0.5f});
        Mark(shape, ring.neck ? "TargetNeck" : "TargetBody", "Paper");
        target->targetRanges.push_back(TargetRanges{shape, ring.score});
    }

    engine::GameObject* post = TargetPart("Post", stand);
    post->GetTransform().SetLocalPosition({0.0f, kPostHeight * 0.5f, 0.0f});
    AddMesh(post, std::make_shared<const engine::Mesh>(engine::MeshBuilder::Cylinder(0.03f, kPostHeight, 8)),
            engine::Color{0.45f, 0.32f, 0.2f, 1.0f});
}

void BuildHostage(const TargetPlan& plan, engine::GameObject* root) {
    engine::GameObject* stand = TargetPart("Stand", root);
    AddStand(stand);
    engine::GameObject* figure = TargetPart("Figure", stand);
    AddMesh(figure, std::make_shared<const engine::Mesh>(engine::MeshBuilder::Capsule(0.2f, 1.1f)),
            plan.color.value_or(DefaultColor(plan.kind)));
    auto* body = figure->AddComponent<engine::CapsuleCollider>();
    body->SetRadius(0.2f);
    body->SetHeight(1.1f);
    Mark(body, "Hostage", "Cloth");
    engine::GameObject* head = TargetPart("Head", figure);
    head->GetTransform().SetLocalPosition({0.0f, 0.75f, 0.0f});
    AddMesh(head, std::make_shared<const engine::Mesh>(engine::MeshBuilder::Sphere(0.15f)),
            engine::Color{0.95f, 0.78f, 0.62f, 1.0f});
    auto* skull = head->AddComponent<engine::SphereCollider>();
    skull->SetRadius(0.15f);
    Mark(skull, "Hostage", "Cloth");
    root->AddComponent<TargetBehaviorDerivedHostage>();
}

// Two points make a back-and-forth mover that starts at the first; more make a walker through all of them.
void AddMover(const TargetPlan& plan, engine::GameObject* root) {
    if (plan.waypoints.size() == 2) {
        root->GetTransform().SetLocalPosition(plan.waypoints.front());
        auto* mover = root->AddComponent<PositionHandler>();
        mover->position2 = plan.waypoints.back();
        mover->speed = plan.moveSpeed;
        mover->delay1 = plan.movePause;
        mover->delay2 = plan.movePause;
    } else if (plan.waypoints.size() > 2) {
        root->GetTransform().SetLocalPosition(plan.waypoints.front());
        auto* walker = root->AddComponent<Way>();
        walker->WayPoint = plan.waypoints;
        walker->speed = plan.moveSpeed;
    }
}

}  // namespace

std::vector<RingPlan> StandardRings() {
    std::vector<RingPlan> rings;
    for (int i = 0; i < 5; ++i) {
        rings.push_back(RingPlan{kBoardRadius * static_cast<float>(i + 1) / 5.0f, 10 - i, i == 0});
    }
    return rings;
}

engine::GameObject* BuildTarget(const TargetPlan& plan, engine::GameObject* parent) {
    engine::Runtime* runtime = engine::Runtime::Current();
    // The target component wakes only once its colliders and stand exist, so it finds them all.
    runtime->BeginConstruction();
    engine::GameObject* root = TargetPart(plan.name.empty() ? TargetKindName(plan.kind) : plan.name, parent);
    root->GetTransform().SetLocalPosition(plan.position);
    root->GetTransform().SetLocalRotation(engine::Quaternion::Euler({0.0f, plan.yaw, 0.0f}));
    root->GetTransform().SetLocalScale(engine::Vector3::One() * plan.scale);
    switch (plan.kind) {
        case TargetKind::Bottle:
            BuildBottle(plan, root);
            break;
        case TargetKind::PaperTarget:
            BuildPaperTarget(plan, root);
            break;
        case TargetKind::Hostage:
            BuildHostage(plan, root);
            break;
        case TargetKind::Explosive:
            BuildExplosive(plan, root);
            break;
        default:
            BuildProp(plan, root);
            break;
    }
    AddMover(plan, root);
    if (plan.tutorialIndex >= 0) {
        root->AddComponent<TutorialTargetIndex>()->number = plan.tutorialIndex;
    }
    runtime->EndConstruction(*root);
    return root;
}

}  // namespace game
