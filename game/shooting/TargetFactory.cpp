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
#include "game/player/PositionHandler.h"
#include "game/player/Way.h"
#include "game/shooting/ShatterBurst.h"
#include "game/shooting/TargetBehaviorDerivedBottle.h"
#include "game/shooting/TargetBehaviorDerivedHostage.h"
#include "game/shooting/TargetBehaviorDerivedTarget.h"
#include "game/shooting/TargetParts.h"
#include "game/shooting/TutorialTargetIndex.h"

namespace game {
namespace {

constexpr float kBoardRadius = 0.5f;
constexpr float kRingDepth = 0.01f;

// A stand that folds down and up with the flag "show"; what it shows is its first child.
engine::Animator* AddStand(engine::GameObject* stand) {
    auto* animator = stand->AddComponent<engine::Animator>();
    engine::AnimatorController controller;
    controller.AddBool("show", true)
        .AddState("Up")
        .AddState("Down")
        .AddTransition("Up", "Down", {engine::AnimatorCondition::IfNot("show")})
        .AddTransition("Down", "Up", {engine::AnimatorCondition::If("show")});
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

BottleFrame FrameOf(BottleShape shape) {
    switch (shape) {
        case BottleShape::Wine: return {0.2f, 0.04f, 0.315f, 0.02f};
        case BottleShape::Beer: return {0.14f, 0.033f, 0.225f, 0.018f};
        case BottleShape::Flask: return {0.1f, 0.056f, 0.175f, 0.022f};
    }
    return {0.2f, 0.04f, 0.315f, 0.02f};
}

void BuildBottle(const TargetSpec& spec, engine::GameObject* root) {
    const auto shape = static_cast<BottleShape>(spec.bottleShape);
    const BottleFrame frame = FrameOf(shape);
    auto* bottle = root->AddComponent<TargetBehaviorDerivedBottle>();
    bottle->replaceDefaultBottle = spec.replaceDefaultBottle;
    bottle->isTargetHealth = spec.isTargetHealth;
    bottle->Health = spec.health.value_or(10.0f);
    const engine::Color glass = spec.color.value_or(DefaultColor(spec.kind));
    AddMesh(TargetPart("Model", root), BottleMesh(shape), glass, true);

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

void BuildPaperTarget(const TargetSpec& spec, engine::GameObject* root) {
    const std::vector<RingSpec> rings = spec.rings.empty() ? StandardRings() : spec.rings;
    engine::GameObject* stand = TargetPart("Stand", root);
    AddStand(stand);
    engine::GameObject* board = TargetPart("Board", stand);

    std::vector<engine::Color> colours;
    static const engine::Color palette[] = {{1.0f, 0.85f, 0.1f, 1.0f}, {0.9f, 0.15f, 0.1f, 1.0f},
                                            {0.15f, 0.4f, 0.9f, 1.0f}, {0.1f, 0.1f, 0.1f, 1.0f},
                                            {0.95f, 0.95f, 0.92f, 1.0f}};
    for (std::size_t i = 0; i < rings.size(); ++i) {
        colours.push_back(palette[std::min<std::size_t>(i, std::size(palette) - 1)]);
    }
    engine::Material paper;
    paper.doubleSided = true;
    const float outer = rings.back().radius;
    board->AddComponent<engine::MeshRenderer>(
        std::make_shared<const engine::Mesh>(engine::MeshBuilder::RingDisc(outer, colours)), paper);

    auto* target = root->AddComponent<TargetBehaviorDerivedTarget>();
    target->isTargetHealth = spec.isTargetHealth;
    target->hideOnStart = spec.hideOnStart;
    const int count = static_cast<int>(rings.size());
    for (int i = 0; i < count; ++i) {
        const RingSpec& ring = rings[static_cast<std::size_t>(i)];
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
    post->GetTransform().SetLocalPosition({0.0f, -outer - 0.6f, 0.02f});
    AddMesh(post, std::make_shared<const engine::Mesh>(engine::MeshBuilder::Cylinder(0.03f, 1.2f, 8)),
            engine::Color{0.45f, 0.32f, 0.2f, 1.0f});
}

void BuildHostage(const TargetSpec& spec, engine::GameObject* root) {
    engine::GameObject* stand = TargetPart("Stand", root);
    AddStand(stand);
    engine::GameObject* figure = TargetPart("Figure", stand);
    AddMesh(figure, std::make_shared<const engine::Mesh>(engine::MeshBuilder::Capsule(0.2f, 1.1f)),
            spec.color.value_or(DefaultColor(spec.kind)));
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
void AddMover(const TargetSpec& spec, engine::GameObject* root) {
    if (spec.waypoints.size() == 2) {
        root->GetTransform().SetLocalPosition(spec.waypoints.front());
        auto* mover = root->AddComponent<PositionHandler>();
        mover->position2 = spec.waypoints.back();
        mover->speed = spec.moveSpeed;
        mover->delay1 = spec.movePause;
        mover->delay2 = spec.movePause;
    } else if (spec.waypoints.size() > 2) {
        root->GetTransform().SetLocalPosition(spec.waypoints.front());
        auto* walker = root->AddComponent<Way>();
        walker->WayPoint = spec.waypoints;
        walker->speed = spec.moveSpeed;
    }
}

}  // namespace

std::vector<RingSpec> StandardRings() {
    std::vector<RingSpec> rings;
    for (int i = 0; i < 5; ++i) {
        rings.push_back(RingSpec{kBoardRadius * static_cast<float>(i + 1) / 5.0f, 10 - i, i == 0});
    }
    return rings;
}

engine::GameObject* BuildTarget(const TargetSpec& spec, engine::GameObject* parent) {
    engine::Runtime* runtime = engine::Runtime::Current();
    // The target component wakes only once its colliders and stand exist, so it finds them all.
    runtime->BeginConstruction();
    engine::GameObject* root = TargetPart(spec.name.empty() ? TargetKindName(spec.kind) : spec.name, parent);
    root->GetTransform().SetLocalPosition(spec.position);
    root->GetTransform().SetLocalRotation(engine::Quaternion::Euler({0.0f, spec.yaw, 0.0f}));
    root->GetTransform().SetLocalScale(engine::Vector3::One() * spec.scale);
    switch (spec.kind) {
        case TargetKind::Bottle: BuildBottle(spec, root); break;
        case TargetKind::PaperTarget: BuildPaperTarget(spec, root); break;
        case TargetKind::Hostage: BuildHostage(spec, root); break;
        case TargetKind::Explosive: BuildExplosive(spec, root); break;
        default: BuildProp(spec, root); break;
    }
    AddMover(spec, root);
    if (spec.tutorialIndex >= 0) {
        root->AddComponent<TutorialTargetIndex>()->number = spec.tutorialIndex;
    }
    runtime->EndConstruction(*root);
    return root;
}

}  // namespace game
