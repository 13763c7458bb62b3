#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/autoplay/LevelRun.h"
#include "game/autoplay/MenuWalk.h"
#include "game/core/GameMode.h"
#include "game/core/GunNames.h"

namespace engine {
class Camera;
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class ControlsPanel;
class LevelControl;
class LevelManager;
class TargetBehaviorBase;

// Plays levels by itself through the player's own inputs. It reaches a level as a player does, through the menu's
// own buttons, and is refused what the menu refuses (a locked mode or level, a fee the coins cannot pay); or, on the
// direct way, it starts the level scene at once, locks ignored. In a level it drags the look control towards a target
// it can see, waits for the crosshair to be on it and holds fire, preferring necks and inner rings and never aiming at
// a hostage. After each level it prints one RESULT line; once all runs are played it reports Finished. A level
// that does not start, or stands still with the bot unable to change anything, is given up as lost, so a run on
// broken data ends instead of waiting for ever.
class AutoplayBot : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<AutoplayBot>> Instance{};
    // Set once every run has been played, so the game loop can stop.
    static inline engine::ProcessStatic<bool> Finished{false};
    // Set when any level of the run was lost or given up, so the run can end with a failing status.
    static inline engine::ProcessStatic<bool> AnyLost{false};
    // Set when the menu refused what the run asked for, which ends it with a status of its own.
    static inline engine::ProcessStatic<bool> Refused{false};

    enum class Route { Menu, Direct };

    GameMode mode = GameMode::C;
    int level = 1;
    int count = 1;
    Route route = Route::Menu;
    MatchDifficulty difficulty = MatchDifficulty::Medium;
    // Modes played once the runs of `mode` are done: every level of each, from the first, in this order.
    std::vector<GameMode> thenModes;
    // Whether the RESULT lines go to standard output; a report keeps that for its table and logs them instead.
    bool printsResults = true;
    // The gun to play with, selected (and bought, when it is for sale) before the level; none keeps the save's.
    std::optional<GunNames> gun;
    // The lines printed so far, one per level played, and the same levels in figures.
    std::vector<std::string> results;
    std::vector<LevelRun> runs;

    // A bot on its own object that lives across scene loads.
    static AutoplayBot* Launch(GameMode mode, int level, int count, Route route);
    // Carries a walk through the menu on by one frame. Called once the platform has fed the frame's own input and
    // before the frame runs, so the presses it feeds reach the game as a mouse would.
    static void BeforeFrame();
    // One frame of play: turn the view towards the best target in sight and hold fire once the crosshair is on it.
    void AimAndFire();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Phase { WaitForMenu, Walking, Loading, Playing, Result, Linger, Done };

    // A target and the colliders under it, in the order a search of the tree meets them.
    struct TargetParts {
        TargetBehaviorBase* target;
        std::vector<engine::Collider*> colliders;
    };
    // Whether a shot at a point would reach it first; found out only when it is needed.
    enum class Sight { Unknown, InSight, Hidden };
    // A collider that can be aimed at now, seen from the camera.
    struct AimPoint {
        engine::Collider* collider;
        TargetBehaviorBase* target;
        engine::Vector3 point;
        bool onScreen;
        // Lower is better.
        int preference;
        // Away from the line of sight, in radians.
        float angle;
        Sight sight;
    };

    void EnterPhase(Phase phase);
    void StartLevel();
    void WalkMenu();
    bool InLevelList() const;
    void NoSuchLevel();
    void Refuse(const char* reason);
    // The direct way's gun panel: the gun is bought and selected as the panel would; false when it was refused.
    bool TakeGun();
    void Play();
    // Waits, as a player watching the result, until the panel shows what the level paid.
    void AwaitResult();
    void Report(bool won, int coins);
    // What the level gives the player, noted as play begins.
    void NoteSetUp(const LevelControl& control);
    // Moves on to the first mode of thenModes that has levels; false when none is left.
    bool TakeNextMode();
    // Leaves the level just played for the next one to play, as a player picks a level anew.
    void LeaveLevel(LevelManager* manager);
    // Ends the level as lost with one line saying why.
    void GiveUp(const std::string& why);
    // Whether anything the bot can see has changed lately: the score, targets down, bullets, the round.
    bool Stalled(const LevelControl& control);
    std::string LevelName() const;
    void GoOn(bool won);
    ControlsPanel* Controls();
    // Searches the tree for targets again only when its shape has changed since the last search.
    const std::vector<TargetParts>& Targets();
    void GatherAimPoints(const engine::Camera& camera);
    // The best target to aim at: on screen only, or anywhere around the player.
    engine::Collider* ChooseTarget(const engine::Vector3& eye, bool onScreenOnly);

    Phase phase_ = Phase::WaitForMenu;
    int played_ = 0;
    double playStart_ = 0.0;
    double playEnd_ = 0.0;
    double resultSince_ = 0.0;
    bool playing_ = false;
    // Real time the current phase began, and when the level's state last changed.
    double phaseSince_ = 0.0;
    double changedSince_ = 0.0;
    std::vector<int> lastState_;
    bool won_ = false;
    // The next level is the first of a new mode, which no next button leads to.
    bool newMode_ = false;
    LevelRun setUp_;
    bool setUpNoted_ = false;
    std::optional<MenuWalk> walk_;
    MenuWalk::Outcome walked_ = MenuWalk::Outcome::Walking;
    // The level just played; the next one is ready once this one is gone.
    engine::Ref<LevelManager> finishedLevel_;
    engine::Ref<ControlsPanel> controls_;
    std::vector<TargetParts> targets_;
    std::vector<engine::GameObject*> searchedRoots_;
    std::vector<engine::GameObject*> rootsNow_;
    std::uint64_t searchedTree_ = 0;
    std::vector<AimPoint> aimPoints_;
    // Indices into aimPoints_, best first.
    std::vector<std::size_t> ranking_;
};

}  // namespace game
