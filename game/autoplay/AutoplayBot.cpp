#include "game/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Matrix4.h"
#include "game/catalogue/GameData.h"
#include "game/core/EnumNames.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/input/LookControl.h"
#include "game/level/LevelManager.h"
#include "game/menu/GunShop.h"
#include "game/panels/ControlsPanel.h"
#include "game/player/PlayerController.h"
#include "game/shooting/BombImpact.h"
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
// Seconds of real time the bot waits for what a player would see come by itself: the menu after start-up
// (7.5 s) and a level after its scene load. Past them the run is broken.
constexpr double kMenuPatience = 30.0;
constexpr double kStartPatience = 10.0;
// A level chosen in the menu comes after the press's animation and the loading panel, or a match's rival search.
constexpr double kChosenPatience = 30.0;
// Seconds in which nothing in the level changes (no score, no target down, no bullet spent, no round over)
// before the bot takes it that nothing can be shot.
constexpr double kStallPatience = 15.0;

engine::Vector3 ColliderCentre(const engine::Collider& collider) {
    return collider.GetTransform().TransformPoint(collider.Shape().center);
}

// Lower is better: a board's bull's-eye, then bottle necks, then any other scoring part, then the target's own
// untagged shape; and before all of them a bonus target that does not count, while it stands, since its points come
// on top of the level's. Boards go before bottles because a bullet carries on through glass, and a board standing
// behind a bottle would take it on an outer ring.
int Preference(const engine::Collider& collider, const TargetBehaviorBase& target) {
    const std::string& tag = collider.Owner().Tag();
    int preference = tag == "Untagged" || tag.empty() ? 2 : 1;
    if (tag == "TargetNeck") {
        preference = -1;
    } else if (tag == "BottleNeck") {
        preference = 0;
    }
    return target.isTargetHealth ? preference : preference - 3;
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

// The player's gun as the level ends; in a match the rival may be holding his own at that moment. Before the
// player is built, the gun the save would hand over.
GunNames GunInHand() {
    int gun = engine::Preferences::Get().GetInt(PreferenceKeys::pk_GunNo);
    if (const PlayerController* player = InstanceOf<PlayerController>()) {
        gun = TopCanvas::gameMode == GameMode::M ? player->playerGunForMultiPlayer : player->currentGunIndex;
    }
    return gun >= 0 && gun < PlayerController::kGunCount ? static_cast<GunNames>(gun) : GunNames::Pistol;
}

}  // namespace

AutoplayBot* AutoplayBot::Launch(GameMode mode, int level, int count, Route route) {
    engine::GameObject* object = engine::GameObject::Create("Autoplay Bot");
    engine::DontDestroyOnLoad(object);
    auto* bot = object->AddComponent<AutoplayBot>();
    bot->mode = mode;
    bot->level = level;
    bot->count = count < 1 ? 1 : count;
    bot->route = route;
    return bot;
}

void AutoplayBot::BeforeFrame() {
    AutoplayBot* bot = Instance.Get().Get();
    if (bot != nullptr && bot->phase_ == Phase::Walking && bot->walk_) {
        bot->walked_ = bot->walk_->BeforeFrame();
    }
}

void AutoplayBot::Awake() {
    Instance = engine::Ref<AutoplayBot>(this);
    Finished = false;
    AnyLost = false;
    Refused = false;
    phaseSince_ = engine::Time::RealtimeSinceStartup();
}

void AutoplayBot::OnDestroy() {
    if (Instance.Get().Get() == this) {
        Instance = engine::Ref<AutoplayBot>();
    }
}

void AutoplayBot::Update() {
    engine::Runtime* runtime = engine::Runtime::Current();
    const double inPhase = engine::Time::RealtimeSinceStartup() - phaseSince_;
    switch (phase_) {
        case Phase::WaitForMenu:
            // The start-up scene sets the session up and hands over to the menu, as for a player.
            if (TopCanvas::hasGameStarted && runtime->Scenes().ActiveSceneIndex() == kMainMenuScene) {
                if (route == Route::Direct) {
                    StartLevel();
                } else {
                    WalkMenu();
                }
            } else if (inPhase > kMenuPatience) {
                GiveUp("the main menu never opened");
            }
            break;
        case Phase::Walking:
            switch (walked_) {
                case MenuWalk::Outcome::Walking:
                    break;
                case MenuWalk::Outcome::Chosen:
                    walk_.reset();
                    EnterPhase(Phase::Loading);
                    break;
                case MenuWalk::Outcome::Locked:
                    Refuse("locked");
                    break;
                case MenuWalk::Outcome::Coins:
                    Refuse("coins");
                    break;
                case MenuWalk::Outcome::Stuck:
                    walk_.reset();
                    GiveUp("the menu offered no way on to " + LevelName());
                    break;
            }
            break;
        case Phase::Loading:
            if (!finishedLevel_ && InstanceOf<LevelManager>() != nullptr && InstanceOf<LevelControl>() != nullptr) {
                if (route == Route::Menu) {
                    // The bonus day and a match's draw decide the level, not the bot.
                    level = TopCanvas::LevelIndex;
                }
                EnterPhase(Phase::Playing);
                playing_ = false;
                setUpNoted_ = false;
                lastState_.clear();
            } else if (inPhase > (route == Route::Menu ? kChosenPatience : kStartPatience)) {
                GiveUp(LevelName() + " did not load");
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

void AutoplayBot::EnterPhase(Phase phase) {
    phase_ = phase;
    phaseSince_ = engine::Time::RealtimeSinceStartup();
}

std::string AutoplayBot::LevelName() const { return "level " + std::to_string(level) + " of mode " + ToString(mode); }

bool AutoplayBot::Stalled(const LevelControl& control) {
    const std::vector<int> state{LevelManager::currentScoreCount, LevelControl::currentTargetsCount,
                                 LevelManager::BulletsCount,      LevelManager::RoundNumberMP,
                                 LevelManager::AiTurnCounter,     LevelManager::waveIndex,
                                 control.isPlayingGame ? 1 : 0};
    const double now = engine::Time::RealtimeSinceStartup();
    if (state != lastState_) {
        lastState_ = state;
        changedSince_ = now;
    }
    return now - changedSince_ > kStallPatience;
}

void AutoplayBot::GiveUp(const std::string& why) {
    engine::Log::Error("autoplay: " + why + "; the run counts it as lost");
    playEnd_ = engine::Time::GameTime();
    if (ControlsPanel* controls = Controls()) {
        controls->firePressed = false;
    }
    Report(false, 0);
}

bool AutoplayBot::InLevelList() const {
    const std::vector<ModeDictionary>& levels = GameData::Current().catalogue.LevelsOf(mode);
    return level >= 1 && level <= static_cast<int>(levels.size());
}

void AutoplayBot::NoSuchLevel() {
    // Nothing can be played, which the run reports as a loss.
    playing_ = false;
    count = played_ + 1;
    Report(false, 0);
}

void AutoplayBot::WalkMenu() {
    const bool levelRow = mode == GameMode::C || mode == GameMode::R || mode == GameMode::F || mode == GameMode::I;
    if (levelRow && !InLevelList()) {
        NoSuchLevel();
        return;
    }
    walk_.emplace(mode, level, difficulty, gun);
    walked_ = MenuWalk::Outcome::Walking;
    EnterPhase(Phase::Walking);
}

void AutoplayBot::Refuse(const char* reason) {
    walk_.reset();
    std::printf("REFUSED mode=%s level=%d reason=%s\n", std::string(ToString(mode)).c_str(), level, reason);
    std::fflush(stdout);
    Refused = true;
    Finished = true;
    EnterPhase(Phase::Done);
}

bool AutoplayBot::TakeGun() {
    if (!gun) {
        return true;
    }
    auto& prefs = engine::Preferences::Get();
    switch (gunshop::BuyWithCoins(prefs, *gun)) {
        case gunshop::Purchase::Bought:
        case gunshop::Purchase::Owned:
            prefs.SetInt(PreferenceKeys::pk_GunNo, static_cast<int>(*gun));
            return true;
        case gunshop::Purchase::NotEnoughCoins:
            Refuse("coins");
            return false;
        case gunshop::Purchase::Locked:
            break;
    }
    Refuse("locked");
    return false;
}

void AutoplayBot::StartLevel() {
    if (!InLevelList()) {
        NoSuchLevel();
        return;
    }
    // Only before the first level: the runs after it keep the gun in hand.
    if (played_ == 0 && !TakeGun()) {
        return;
    }
    const std::vector<ModeDictionary>& levels = GameData::Current().catalogue.LevelsOf(mode);
    TopCanvas::gameMode = mode;
    TopCanvas::LevelIndex = level;
    // A match needs a rival of some strength, which the menu would have asked for, and is marked under way as
    // the menu marks it.
    TopCanvas* root = InstanceOf<TopCanvas>();
    if (mode == GameMode::M && root != nullptr &&
        !(root->isEasymMatch || root->isMediumMatch || root->isHardMatch || root->isExpertMatch)) {
        root->isMediumMatch = true;
    }
    if (mode == GameMode::M) {
        engine::Preferences::Get().SetInt(PreferenceKeys::pk_MultiplayerMatch,
                                          PreferenceKeys::MultiplayerMatchUnderway);
    }
    TopCanvas::gameMap = levels[static_cast<std::size_t>(level - 1)].mapIndex;
    EnterPhase(Phase::Loading);
    finishedLevel_ = engine::Ref<LevelManager>(InstanceOf<LevelManager>());
    engine::LoadScene(GetBuildIndex(TopCanvas::gameMap));
}

void AutoplayBot::Play() {
    LevelManager* manager = InstanceOf<LevelManager>();
    LevelControl* control = InstanceOf<LevelControl>();
    if (manager == nullptr || control == nullptr) {
        // The level scene went away under the bot: the player was sent back.
        GiveUp(LevelName() + " was left before it ended");
        return;
    }
    if (LevelControl::isLevelComplete || LevelControl::isLevelFailed) {
        won_ = LevelControl::isLevelComplete;
        playEnd_ = engine::Time::GameTime();
        resultSince_ = engine::Time::RealtimeSinceStartup();
        if (ControlsPanel* controls = Controls()) {
            controls->firePressed = false;
        }
        EnterPhase(Phase::Result);
        return;
    }
    if (Stalled(*control)) {
        GiveUp(control->isPlayingGame ? LevelName() + " has nothing the bot can shoot"
                                      : LevelName() + " never started after its instructions");
        return;
    }
    if (!control->isPlayingGame) {
        // The instruction panel is up: close it as a player would, once the loading panel no longer covers it.
        const TopCanvas* root = InstanceOf<TopCanvas>();
        const bool loading =
            root != nullptr && root->LoadingPanel != nullptr && root->LoadingPanel->ActiveInHierarchy();
        if (!loading && manager->ModeInstructions != nullptr && manager->ModeInstructions->ActiveInHierarchy()) {
            manager->CloseInstructions();
            // Now, before the countdown that closing the panel starts has ticked.
            NoteSetUp(*control);
        }
        return;
    }
    if (!playing_) {
        playing_ = true;
        playStart_ = engine::Time::GameTime();
        if (!setUpNoted_) {
            NoteSetUp(*control);
        }
    }
    // While the follow camera has the view the player's hands are off the controls, and so are the bot's.
    if (manager->FollowCameraHasView()) {
        if (ControlsPanel* controls = Controls()) {
            controls->firePressed = false;
        }
        return;
    }
    AimAndFire();
}

ControlsPanel* AutoplayBot::Controls() {
    // Kept from frame to frame: looking through every component of the scene costs more than the rest of the aim.
    ControlsPanel* controls = controls_.Get();
    if (controls == nullptr || !controls->IsActiveAndEnabled()) {
        controls = engine::Runtime::Current()->FindObjectOfType<ControlsPanel>();
        controls_ = engine::Ref<ControlsPanel>(controls);
    }
    return controls;
}

const std::vector<AutoplayBot::TargetParts>& AutoplayBot::Targets() {
    // Targets live in the level's own tree; the map around it holds only scenery.
    rootsNow_.clear();
    if (const LevelControl* level = InstanceOf<LevelControl>()) {
        rootsNow_.push_back(&level->Owner());
    } else {
        for (const auto& root : engine::Runtime::Current()->Roots()) {
            rootsNow_.push_back(root.get());
        }
    }
    if (rootsNow_ == searchedRoots_ && engine::GameObject::TreeVersion() == searchedTree_) {
        return targets_;
    }
    // Inactive ones too, so that switching an object on or off needs no new search; activity is checked per frame.
    searchedRoots_.swap(rootsNow_);
    searchedTree_ = engine::GameObject::TreeVersion();
    targets_.clear();
    for (const engine::GameObject* root : searchedRoots_) {
        for (TargetBehaviorBase* target : root->GetComponentsInChildren<TargetBehaviorBase>(true)) {
            // A bomb in flight is a gamble across the sky, not a target the level counts: the bot leaves it be.
            if (target->Owner().GetComponent<BombImpact>() != nullptr) {
                continue;
            }
            targets_.push_back({target, target->Owner().GetComponentsInChildren<engine::Collider>(true)});
        }
    }
    return targets_;
}

void AutoplayBot::GatherAimPoints(const engine::Camera& camera) {
    aimPoints_.clear();
    const engine::Vector3 eye = camera.GetTransform().Position();
    const engine::Vector3 forward = camera.GetTransform().Forward();
    // Camera::WorldToViewportPoint, with the camera's matrices made once for every point.
    const engine::Matrix4 view = camera.ViewMatrix();
    const engine::Matrix4 projection = camera.ProjectionMatrix();
    for (const TargetParts& parts : Targets()) {
        TargetBehaviorBase* target = parts.target;
        if (target->isDead || target->IsDestroying() || !target->Owner().ActiveInHierarchy()) {
            continue;
        }
        for (engine::Collider* collider : parts.colliders) {
            if (collider->IsDestroying() || !collider->IsActiveAndEnabled() ||
                collider->Owner().CompareTag("Hostage")) {
                continue;
            }
            const engine::Vector3 point = ColliderCentre(*collider);
            const engine::Vector3 inView = view.MultiplyPoint3x4(point);
            const engine::Vector3 ndc = projection.MultiplyPoint(inView);
            const float x = ndc.x * 0.5f + 0.5f;
            const float y = ndc.y * 0.5f + 0.5f;
            const bool onScreen = !(inView.z <= 0.0f || x < 0.0f || x > 1.0f || y < 0.0f || y > 1.0f);
            const float angle =
                std::acos(std::clamp(engine::Vector3::Dot(forward, (point - eye).Normalized()), -1.0f, 1.0f));
            aimPoints_.push_back(
                {collider, target, point, onScreen, Preference(*collider, *target), angle, Sight::Unknown});
        }
    }
    ranking_.resize(aimPoints_.size());
    std::iota(ranking_.begin(), ranking_.end(), std::size_t{0});
    std::stable_sort(ranking_.begin(), ranking_.end(), [this](std::size_t a, std::size_t b) {
        const AimPoint& first = aimPoints_[a];
        const AimPoint& second = aimPoints_[b];
        return first.preference != second.preference ? first.preference < second.preference
                                                     : first.angle < second.angle;
    });
}

engine::Collider* AutoplayBot::ChooseTarget(const engine::Vector3& eye, bool onScreenOnly) {
    // The best point by preference, then by angle, then by the order of the tree, of those the bullet would reach
    // first. Tried best first, the search can stop at the first one in sight, and each point is cast to at most
    // once a frame.
    for (const std::size_t index : ranking_) {
        AimPoint& aim = aimPoints_[index];
        if (onScreenOnly && !aim.onScreen) {
            continue;
        }
        if (aim.sight == Sight::Unknown) {
            // Only what the bullet would reach first: nothing else may stand in the way.
            const engine::Vector3 toPoint = aim.point - eye;
            engine::RaycastHit hit;
            const bool reached = engine::Physics::Raycast(eye, toPoint.Normalized(), toPoint.Length() + 0.5f, hit) &&
                                 TargetOf(hit.collider) == aim.target;
            aim.sight = reached ? Sight::InSight : Sight::Hidden;
        }
        if (aim.sight == Sight::InSight) {
            return aim.collider;
        }
    }
    return nullptr;
}

void AutoplayBot::AimAndFire() {
    PlayerController* player = InstanceOf<PlayerController>();
    ControlsPanel* controls = Controls();
    const engine::Camera* camera = engine::Camera::Main();
    if (player == nullptr || player->lookControl == nullptr || camera == nullptr) {
        return;
    }
    if (controls != nullptr) {
        controls->firePressed = false;
    }
    GatherAimPoints(*camera);
    const engine::Vector3 from = camera->GetTransform().Position();
    // Nothing in view: look around towards the nearest target off the edge of the screen, as a player would.
    engine::Collider* target = ChooseTarget(from, true);
    if (target == nullptr) {
        target = ChooseTarget(from, false);
    }
    if (target == nullptr) {
        return;
    }
    const engine::Vector3 forward = camera->GetTransform().Forward();
    const engine::Vector3 toTarget = ColliderCentre(*target) - from;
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
    LevelManager* manager = InstanceOf<LevelManager>();
    if (!won_ || manager == nullptr) {
        Report(false, 0);
        return;
    }
    // The win was paid when it was decided; the line comes once the complete panel counts the pay (or the game-ending
    // panel is up), where a player would read it. A panel that never comes is not waited for.
    const bool shown = manager->ScoreAnim || (manager->GameEnding != nullptr && manager->GameEnding->ActiveSelf());
    if (shown || engine::Time::RealtimeSinceStartup() - resultSince_ > kResultPatience) {
        Report(true, manager->CoinsPaid());
    }
}

void AutoplayBot::NoteSetUp(const LevelControl& control) {
    setUp_.targets = LevelControl::listAllTargetsCount;
    setUp_.bullets = LevelManager::BulletsCount;
    setUp_.seconds = control.HasCountdown() ? static_cast<int>(control.timeRemaining) : 0;
    setUp_.par = control.par_score;
    setUp_.total = control.total_score;
    setUpNoted_ = true;
}

void AutoplayBot::Report(bool won, int coins) {
    const LevelManager* manager = InstanceOf<LevelManager>();
    const int stars = won && manager != nullptr ? manager->StarsEarned() : 0;
    const double seconds = playing_ ? playEnd_ - playStart_ : 0.0;
    LevelRun run = setUpNoted_ ? setUp_ : LevelRun{};
    run.mode = mode;
    run.level = level;
    run.map = TopCanvas::gameMap;
    run.shots = manager != nullptr ? manager->ShotsFired() : 0;
    run.playSeconds = seconds;
    run.won = won;
    run.stars = stars;
    runs.push_back(run);
    setUpNoted_ = false;
    char line[256];
    std::snprintf(line, sizeof line, "RESULT mode=%s level=%d outcome=%s stars=%d score=%d coins=+%d time=%.1fs gun=%s",
                  std::string(ToString(mode)).c_str(), level, won ? "won" : "lost", stars,
                  static_cast<int>(LevelManager::currentScoreCount), coins, seconds,
                  std::string(ToString(GunInHand())).c_str());
    results.emplace_back(line);
    AnyLost = AnyLost || !won;
    if (printsResults) {
        std::printf("%s\n", line);
        std::fflush(stdout);
    } else {
        engine::Log::Info(line);
    }
    ++played_;
    if (played_ >= count && !TakeNextMode()) {
        EnterPhase(Phase::Done);
        Finished = true;
        return;
    }
    won_ = won;
    resultSince_ = engine::Time::RealtimeSinceStartup();
    EnterPhase(Phase::Linger);
}

bool AutoplayBot::TakeNextMode() {
    while (!thenModes.empty()) {
        const GameMode next = thenModes.front();
        thenModes.erase(thenModes.begin());
        const int levels = static_cast<int>(GameData::Current().catalogue.LevelsOf(next).size());
        if (levels > 0) {
            mode = next;
            level = 1;
            count = levels;
            played_ = 0;
            newMode_ = true;
            return true;
        }
    }
    return false;
}

void AutoplayBot::GoOn(bool won) {
    LevelManager* manager = InstanceOf<LevelManager>();
    if (newMode_) {
        newMode_ = false;
        LeaveLevel(manager);
        return;
    }
    const GameMode current = TopCanvas::gameMode;
    const bool hasNext =
        current == GameMode::C || current == GameMode::R || current == GameMode::F || current == GameMode::I;
    const std::vector<ModeDictionary>& levels = GameData::Current().catalogue.LevelsOf(mode);
    ++level;
    if (won && hasNext && manager != nullptr && level <= static_cast<int>(levels.size())) {
        // As a player on the complete panel: the next button, which loads the following level's scene.
        finishedLevel_ = engine::Ref<LevelManager>(manager);
        manager->Next();
        EnterPhase(Phase::Loading);
        return;
    }
    LeaveLevel(manager);
}

void AutoplayBot::LeaveLevel(LevelManager* manager) {
    // No next button here (a loss, a mode without one, the first level of a new mode): the player picks the
    // following level from the menu.
    LevelControl::isLevelComplete = false;
    LevelControl::isLevelFailed = false;
    if (route == Route::Direct || manager == nullptr) {
        StartLevel();
        return;
    }
    finishedLevel_ = engine::Ref<LevelManager>(manager);
    manager->Home();
    EnterPhase(Phase::WaitForMenu);
}

}  // namespace game
