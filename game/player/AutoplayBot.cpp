#include "game/player/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/catalogue/GameData.h"
#include "game/core/EnumNames.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/panels/ControlsPanel.h"
#include "game/player/LookControl.h"
#include "game/player/PlayerController.h"
#include "game/shooting/GunMechanics.h"
#include "game/shooting/LevelControl.h"
#include "game/shooting/TargetBehaviorBase.h"

namespace game {
namespace {

constexpr int kMainMenuScene = 1;
// How fast the bot turns its view, in degrees per second, and how close the crosshair must come.
constexpr float kTurnSpeed = 240.0f;
constexpr float kRadiansToDegrees = 180.0f / std::numbers::pi_v<float>;
// Seconds of real time the bot watches the end of a won level for its payment.
constexpr double kResultPatience = 10.0;
constexpr double kLingerSeconds = 2.5;

const std::vector<ModeDictionary>* LevelsOf(GameMode mode) {
    const PrefabManagerSO& catalogue = GameData::Current().catalogue;
    switch (mode) {
        case GameMode::C:
        case GameMode::R:
            return &catalogue.modeDictionaries;
        case GameMode::B:
            return &catalogue.bonusDictionaries;
        case GameMode::M:
            return &catalogue.multiPlayerDictionaries;
        case GameMode::F:
            return &catalogue.FloatingDictionaries;
        case GameMode::I:
            return &catalogue.infiniteDictionaries;
    }
    return nullptr;
}

engine::Vector3 ColliderCentre(const engine::Collider& collider) {
    engine::Vector3 centre;
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        centre = box->Center();
    } else if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
        centre = sphere->Center();
    } else if (const auto* cylinder = dynamic_cast<const engine::CylinderCollider*>(&collider)) {
        centre = cylinder->Center();
    } else if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
        centre = capsule->Center();
    }
    return collider.GetTransform().TransformPoint(centre);
}

// Lower is better: necks first, then any other scoring part, then the target's own untagged shape.
int Preference(const engine::Collider& collider) {
    const std::string& tag = collider.Owner().Tag();
    if (tag == "BottleNeck" || tag == "TargetNeck") {
        return 0;
    }
    return tag == "Untagged" || tag.empty() ? 2 : 1;
}

float WrapDegrees(float degrees) {
    while (degrees > 180.0f) {
        degrees -= 360.0f;
    }
    while (degrees < -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

float YawOf(const engine::Vector3& direction) { return std::atan2(direction.x, direction.z) * kRadiansToDegrees; }

float PitchOf(const engine::Vector3& direction) {
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    return -std::atan2(direction.y, flat) * kRadiansToDegrees;
}

TargetBehaviorBase* TargetOf(const engine::Collider* collider) {
    return collider != nullptr ? collider->Owner().GetComponentInParent<TargetBehaviorBase>() : nullptr;
}

}  // namespace

AutoplayBot* AutoplayBot::Launch(GameMode mode, int level, int count) {
    engine::GameObject* object = engine::GameObject::Create("Autoplay Bot");
    engine::DontDestroyOnLoad(object);
    auto* bot = object->AddComponent<AutoplayBot>();
    bot->mode = mode;
    bot->level = level;
    bot->count = count < 1 ? 1 : count;
    return bot;
}

void AutoplayBot::Awake() {
    Instance = engine::Ref<AutoplayBot>(this);
    Finished = false;
}

void AutoplayBot::OnDestroy() {
    if (Instance.Get().Get() == this) {
        Instance = engine::Ref<AutoplayBot>();
    }
}

void AutoplayBot::Update() {
    engine::Runtime* runtime = engine::Runtime::Current();
    switch (phase_) {
        case Phase::WaitForMenu:
            // The start-up scene sets the session up and hands over to the menu, as for a player.
            if (TopCanvas::hasGameStarted && runtime->Scenes().ActiveSceneIndex() == kMainMenuScene) {
                StartLevel();
            }
            break;
        case Phase::Loading:
            if (!finishedLevel_ && LevelManager::Instance.Get() && LevelControl::Instance.Get()) {
                phase_ = Phase::Playing;
                playing_ = false;
            }
            break;
        case Phase::Playing:
            Play();
            break;
        case Phase::Result:
            AwaitResult();
            break;
        case Phase::Linger:
            // A moment on the result panel, as a player would take, before going on.
            if (engine::Time::RealtimeSinceStartup() - resultSince_ > kLingerSeconds) {
                GoOn(won_);
            }
            break;
        case Phase::Done:
            break;
    }
}

void AutoplayBot::StartLevel() {
    const std::vector<ModeDictionary>* levels = LevelsOf(mode);
    if (levels == nullptr || level < 1 || level > static_cast<int>(levels->size())) {
        // No such level: nothing can be played, which the run reports as a loss.
        playing_ = false;
        count = played_ + 1;
        Report(false, 0);
        return;
    }
    TopCanvas::gameMode = mode;
    TopCanvas::LevelIndex = level;
    // A match needs a rival of some strength, which the menu would have asked for.
    TopCanvas* root = TopCanvas::Instance.Get().Get();
    if (mode == GameMode::M && root != nullptr &&
        !(root->isEasymMatch || root->isMediumMatch || root->isHardMatch || root->isExpertMatch)) {
        root->isMediumMatch = true;
    }
    TopCanvas::gameMap = (*levels)[static_cast<std::size_t>(level - 1)].mapIndex;
    phase_ = Phase::Loading;
    finishedLevel_ = LevelManager::Instance.Get();
    engine::LoadScene(GetBuildIndex(TopCanvas::gameMap));
}

void AutoplayBot::Play() {
    LevelManager* manager = LevelManager::Instance.Get().Get();
    LevelControl* control = LevelControl::Instance.Get().Get();
    if (manager == nullptr || control == nullptr) {
        return;
    }
    if (LevelControl::isLevelComplete || LevelControl::isLevelFailed) {
        won_ = LevelControl::isLevelComplete;
        playEnd_ = engine::Time::GameTime();
        resultSince_ = engine::Time::RealtimeSinceStartup();
        if (ControlsPanel* controls = engine::Runtime::Current()->FindObjectOfType<ControlsPanel>()) {
            controls->firePressed = false;
        }
        phase_ = Phase::Result;
        return;
    }
    if (!control->isPlayingGame) {
        // The instruction panel is up: close it as a player would.
        if (manager->ModeInstructions != nullptr && manager->ModeInstructions->ActiveInHierarchy()) {
            manager->CloseInstructions();
        }
        return;
    }
    if (!playing_) {
        playing_ = true;
        playStart_ = engine::Time::GameTime();
    }
    AimAndFire();
}

engine::Collider* AutoplayBot::ChooseTarget(bool onScreenOnly) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    const engine::Vector3 eye = camera->GetTransform().Position();
    const engine::Vector3 forward = camera->GetTransform().Forward();
    engine::Collider* best = nullptr;
    int bestPreference = 3;
    float bestAngle = 1e9f;
    // Targets live in the level's own tree; the map around it holds only scenery.
    std::vector<engine::GameObject*> searchRoots;
    if (const LevelControl* level = LevelControl::Instance.Get().Get()) {
        searchRoots.push_back(&level->Owner());
    } else {
        for (const auto& root : engine::Runtime::Current()->Roots()) {
            searchRoots.push_back(root.get());
        }
    }
    for (engine::GameObject* root : searchRoots) {
        for (TargetBehaviorBase* target : root->GetComponentsInChildren<TargetBehaviorBase>()) {
            if (target->isDead || target->Owner().GetComponentInChildren<engine::Collider>() == nullptr) {
                continue;
            }
            for (engine::Collider* collider : target->Owner().GetComponentsInChildren<engine::Collider>()) {
                if (!collider->IsActiveAndEnabled() || collider->Owner().CompareTag("Hostage")) {
                    continue;
                }
                const engine::Vector3 point = ColliderCentre(*collider);
                const engine::Vector3 onScreen = camera->WorldToViewportPoint(point);
                if (onScreenOnly && (onScreen.z <= 0.0f || onScreen.x < 0.0f || onScreen.x > 1.0f ||
                                     onScreen.y < 0.0f || onScreen.y > 1.0f)) {
                    continue;
                }
                const engine::Vector3 toPoint = point - eye;
                const int preference = Preference(*collider);
                const float angle =
                    std::acos(std::clamp(engine::Vector3::Dot(forward, toPoint.Normalized()), -1.0f, 1.0f));
                if (preference > bestPreference || (preference == bestPreference && angle >= bestAngle)) {
                    continue;  // no better than what is already chosen: spare the ray
                }
                // Only what the bullet would reach first: nothing else may stand in the way.
                engine::RaycastHit hit;
                if (!engine::Physics::Raycast(eye, toPoint.Normalized(), toPoint.Length() + 0.5f, hit) ||
                    TargetOf(hit.collider) != target) {
                    continue;
                }
                best = collider;
                bestPreference = preference;
                bestAngle = angle;
            }
        }
    }
    return best;
}

void AutoplayBot::AimAndFire() {
    PlayerController* player = PlayerController::Instance.Get().Get();
    ControlsPanel* controls = engine::Runtime::Current()->FindObjectOfType<ControlsPanel>();
    const engine::Camera* camera = engine::Camera::Main();
    if (player == nullptr || player->lookControl == nullptr || camera == nullptr) {
        return;
    }
    if (controls != nullptr) {
        controls->firePressed = false;
    }
    // Nothing in view: look around towards the nearest target off the edge of the screen, as a player would.
    engine::Collider* target = ChooseTarget(true);
    if (target == nullptr) {
        target = ChooseTarget(false);
    }
    if (target == nullptr) {
        return;
    }
    const engine::Vector3 forward = camera->GetTransform().Forward();
    const engine::Vector3 toTarget = ColliderCentre(*target) - camera->GetTransform().Position();
    const float yawError = WrapDegrees(YawOf(toTarget) - YawOf(forward));
    const float pitchError = PitchOf(toTarget) - PitchOf(forward);
    const float maxTurn = kTurnSpeed * engine::Time::UnscaledDeltaTime();
    LookControl& look = *player->lookControl;
    look.AddLook({std::clamp(yawError, -maxTurn, maxTurn) / look.XSensitivity,
                  -std::clamp(pitchError, -maxTurn, maxTurn) / look.YSensitivity});

    // Fire only once the crosshair itself is on the chosen target and not on anything it must spare.
    engine::RaycastHit hit;
    const engine::Transform& eye = camera->GetTransform();
    if (!engine::Physics::Raycast(eye.Position(), eye.Forward(), GunMechanics::kShotLength, hit) ||
        TargetOf(hit.collider) != TargetOf(target) || hit.collider->Owner().CompareTag("Hostage")) {
        return;
    }
    const GunMechanics* gun = player->CurrentGun();
    if (controls != nullptr && gun != nullptr && !gun->IsReloading()) {
        controls->firePressed = true;
    }
}

void AutoplayBot::AwaitResult() {
    LevelManager* manager = LevelManager::Instance.Get().Get();
    if (!won_ || manager == nullptr) {
        Report(false, 0);
        return;
    }
    // The coins are paid when the complete panel starts counting them; a panel that never comes is not waited for.
    const bool paid = manager->ScoreAnim || (manager->GameEnding != nullptr && manager->GameEnding->ActiveSelf());
    if (paid || engine::Time::RealtimeSinceStartup() - resultSince_ > kResultPatience) {
        Report(true, manager->TotalEarning);
    }
}

void AutoplayBot::Report(bool won, int coins) {
    const LevelManager* manager = LevelManager::Instance.Get().Get();
    const int stars = won && manager != nullptr ? manager->StarsEarned() : 0;
    const double seconds = playing_ ? playEnd_ - playStart_ : 0.0;
    char line[256];
    std::snprintf(line, sizeof line, "RESULT mode=%s level=%d outcome=%s stars=%d score=%d coins=+%d time=%.1fs",
                  std::string(ToString(mode)).c_str(), level, won ? "won" : "lost", stars,
                  static_cast<int>(LevelManager::currentScoreCount), coins, seconds);
    results.emplace_back(line);
    std::printf("%s\n", line);
    std::fflush(stdout);
    ++played_;
    if (played_ >= count) {
        phase_ = Phase::Done;
        Finished = true;
        return;
    }
    won_ = won;
    resultSince_ = engine::Time::RealtimeSinceStartup();
    phase_ = Phase::Linger;
}

void AutoplayBot::GoOn(bool won) {
    LevelManager* manager = LevelManager::Instance.Get().Get();
    const GameMode current = TopCanvas::gameMode;
    const bool hasNext = current == GameMode::C || current == GameMode::R || current == GameMode::F ||
                         current == GameMode::I;
    const std::vector<ModeDictionary>* levels = LevelsOf(mode);
    ++level;
    if (won && hasNext && manager != nullptr && levels != nullptr && level <= static_cast<int>(levels->size())) {
        // As a player on the complete panel: the next button, which loads the following level's scene.
        finishedLevel_ = engine::Ref<LevelManager>(manager);
        manager->Next();
        phase_ = Phase::Loading;
        return;
    }
    // No next button here (a loss, or a mode without one): the player picks the following level from the menu.
    LevelControl::isLevelComplete = false;
    LevelControl::isLevelFailed = false;
    StartLevel();
}

}  // namespace game
