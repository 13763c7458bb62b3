#pragma once

#include <string>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/shooting/GunMechanics.h"
#include "game/shooting/TargetBehaviorBase.h"

namespace game::testing {

// A camera at the origin looking down +z with a pistol in hand and plenty of bullets; the world is whatever a
// test puts in front of it.
struct ShootingScene {
    testsupport::SceneHarness harness;
    GunMechanics* gun = nullptr;

    ShootingScene() {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->AddComponent<engine::Camera>();
        gun = engine::GameObject::Create("Gun")->AddComponent<GunMechanics>();
        LevelManager::BulletsCount = 100;
        harness.Frame();
        gun->MagazineBullets = 1000;
    }

    // A slab across the line of fire at depth `z`, optionally a target of its own with the given health.
    engine::GameObject* Slab(float z, const std::string& material, bool target = true, float health = 100.0f) {
        engine::GameObject* slab = engine::GameObject::Create("Slab" + std::to_string(z));
        slab->GetTransform().SetPosition({0.0f, 0.0f, z});
        auto* box = slab->AddComponent<engine::BoxCollider>();
        box->SetSize({2.0f, 2.0f, 0.1f});
        box->SetPhysicMaterialName(material);
        if (target) {
            slab->AddComponent<TargetBehaviorBase>()->Health = health;
        }
        return slab;
    }

    // Shoots once now, with the colliders where the test just put them.
    void Shoot() {
        engine::Physics::SyncTransforms();
        gun->timer = gun->fireRate;
        gun->Fire();
    }
};

// The level controller wired as a level scene has it, so reports are scored the way play scores them.
struct ScoredScene : ShootingScene {
    LevelManager* level = nullptr;
    ScoredScene() {
        TopCanvas::hasGameStarted = true;
        level = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        harness.Frame();
        LevelManager::BulletsCount = 100;
    }
};

}  // namespace game::testing
