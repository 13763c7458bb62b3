/*
 * Turns the plans of a level's scenery into live objects. BuildLevelProp places a prop, gives it
 * its model and adds whatever its plan asks for: floating, turning about a point, launching bombs
 * or carrying targets. Floating and launching take their measures from the PropFrame of the prop's
 * kind. The water's height serves twice, as the level that props float on and as the floor handed
 * to the bombs.
 */
#include "game/shooting/LevelProps.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/art/PropModels.h"
#include "game/art/SoundLibrary.h"
#include "game/shooting/BombImpact.h"
#include "game/shooting/Floater.h"
#include "game/shooting/GunShip.h"
#include "game/shooting/TargetBehaviorDerivedExplosives.h"
#include "game/shooting/TargetFactory.h"
#include "game/shooting/TargetParts.h"
#include "game/shooting/WaterSurface.h"
#include "game/shooting/cameraRotation.h"

namespace game {
namespace {

constexpr float kBombRadius = 0.2f;
// A bomb shot in the air takes down what stands within a stride of it.
constexpr float kBombBlastRadius = 1.6f;
// Water slows a boat as it rocks, so it settles back where it was put instead of wandering off.
constexpr float kFloatingDrag = 0.4f;

void MakeFloat(const FloaterPlan& plan, const PropFrame& frame, float waterLevel, engine::GameObject* prop) {
    prop->AddComponent<engine::Rigidbody>()->SetDrag(kFloatingDrag);
    prop->AddComponent<engine::BoxCollider>()->SetSize(frame.bodySize);
    auto* floater = prop->AddComponent<Floater>();
    floater->waterLevel = waterLevel;
    floater->floatHeight = plan.floatHeight;
    floater->bounceDamp = plan.bounceDamp;
    floater->buoyancyCentreOffset = plan.buoyancyCentreOffset;
}

void MakeTurn(const OrbitPlan& plan, engine::GameObject* prop, engine::GameObject* root) {
    // Created under the level's root and not under the prop, so the centre stays put while the
    // prop goes round it. Its position is therefore local to the root.
    engine::GameObject* centre = engine::GameObject::Create(prop->Name() + " centre", root);
    centre->GetTransform().SetLocalPosition(plan.centre);
    auto* turn = prop->AddComponent<cameraRotation>();
    turn->target = centre;
    turn->speed = plan.speed;
}

void MakeLauncher(const GunShipPlan& plan, const PropFrame& frame, float floorHeight, engine::GameObject* prop) {
    float length = 0.0f;
    // Writes the barrel's length into the second argument, which the muzzle's position needs
    // below.
    engine::GameObject* barrel = BuildBarrelModel(prop, length);
    barrel->GetTransform().SetLocalPosition(frame.mount);
    // Tilted from straight up towards the prop's front, which is where its bombs fly.
    barrel->GetTransform().SetLocalRotation(engine::Quaternion::Euler({plan.pitch, 0.0f, 0.0f}));
    // As a child of the barrel it shares the tilt, so its up axis is the line the bombs leave
    // along. For a barrel of length 1 it sits at 1.25: the bomb's radius of 0.2 and a gap of 0.05.
    engine::GameObject* muzzle = engine::GameObject::Create("MuzzelPoint", barrel);
    // Clear of the barrel's mouth, so a bomb leaves without touching its own launcher.
    muzzle->GetTransform().SetLocalPosition({0.0f, length + kBombRadius + 0.05f, 0.0f});
    prop->AddComponent<engine::AudioSource>();
    auto* gunShip = prop->AddComponent<GunShip>();
    gunShip->bombPrefab = BombTemplate(floorHeight);
    gunShip->MuzzelPoint = muzzle;
    // The prop itself carries the sound source added above.
    gunShip->FS = prop;
    gunShip->FireSound = SoundLibrary::Get(SoundId::ShotShotgun);
}

}  // namespace

engine::GameObject* BuildWater(const WaterPlan& plan, engine::GameObject* root) {
    engine::GameObject* water = BuildWaterModel(root, plan.width, plan.depth);
    water->GetTransform().SetLocalPosition({plan.centreX, plan.height, plan.centreZ});
    auto* surface = water->AddComponent<WaterSurface>();
    // The same height the model was placed at, so the surface and what is seen start out level.
    surface->height = plan.height;
    surface->swell = plan.swell;
    surface->period = plan.period;
    return water;
}

engine::GameObject* BuildLevelProp(const PropPlan& plan, const std::optional<WaterPlan>& water,
                                   engine::GameObject* root) {
    engine::GameObject* prop =
        engine::GameObject::Create(plan.name.empty() ? PropKindName(plan.kind) : plan.name, root);
    prop->GetTransform().SetLocalPosition(plan.position);
    prop->GetTransform().SetLocalRotation(engine::Quaternion::Euler({0.0f, plan.yaw, 0.0f}));
    prop->GetTransform().SetLocalScale(engine::Vector3::One() * plan.scale);
    BuildPropModel(plan.kind, prop);
    const PropFrame frame = FrameOfProp(plan.kind);
    // Without water the bombs' floor is height 0, and a plan that asks for floating is passed over
    // below.
    const float floorHeight = water ? water->height : 0.0f;
    if (plan.floater && water) {
        MakeFloat(*plan.floater, frame, water->height, prop);
    }
    if (plan.orbit) {
        MakeTurn(*plan.orbit, prop, root);
    }
    if (plan.gunShip) {
        MakeLauncher(*plan.gunShip, frame, floorHeight, prop);
    }
    // Built under the prop, so the targets share its scale and move along with it.
    for (const TargetPlan& target : plan.targets) {
        BuildTarget(target, prop);
    }
    return prop;
}

engine::Template BombTemplate(float floorHeight) {
    // The height is captured by value, since the template can build bombs after this call has
    // returned.
    return engine::Template("Bomb", [floorHeight](engine::GameObject& bomb) {
        bomb.SetLayer(kTargetLayer);
        BuildBombModel(&bomb, kBombRadius);
        bomb.AddComponent<engine::Rigidbody>();
        auto* shape = bomb.AddComponent<engine::SphereCollider>();
        // Model, collider and the gap before the muzzle all use kBombRadius, so a change of size
        // belongs in that constant.
        shape->SetRadius(kBombRadius);
        shape->SetPhysicMaterialName("Metal");
        auto* explosive = bomb.AddComponent<TargetBehaviorDerivedExplosives>();
        // Not one of the level's targets: the count of what must be put down never waits for a bomb.
        explosive->isTargetHealth = false;
        // This is a bit mask, whereas SetLayer above takes the layer's number: layer 3 would give
        // 8 here.
        explosive->layer = 1 << kTargetLayer;
        explosive->blastRadius = kBombBlastRadius;
        bomb.AddComponent<BombImpact>()->floorHeight = floorHeight;
    });
}

}  // namespace game
