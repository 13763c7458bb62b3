#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

// The AI rival's aim points that score one value on a paper target.
struct DifferentPositions {
    std::vector<engine::Vector3> ScoreWisePositions;
};

// Sits at the root of every level template. When the level is placed it
// collects and counts the targets, swaps placeholder bottles for random
// models, and from then on stands paper targets up in order, runs the
// once-per-second countdown and lights the bottles when the player hesitates.
class LevelControl : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<LevelControl>> Instance{};
    // The countdown of a match turn ran out: it ends the turn, which the match takes from here.
    static inline engine::ProcessStatic<engine::Event<>> MatchTimeUpEvent{};
    // Counted targets put down so far; also the index of the next paper target.
    static inline engine::ProcessStatic<int> currentTargetsCount{0};
    static inline engine::ProcessStatic<int> listAllTargetsCount{0};
    static inline engine::ProcessStatic<int> listAllHostageCount{0};
    static inline engine::ProcessStatic<int> timeCheck{0};
    static inline engine::ProcessStatic<int> ExtraGiven{0};
    static inline engine::ProcessStatic<bool> TimerStart{false};
    static inline engine::ProcessStatic<bool> isLevelComplete{false};
    static inline engine::ProcessStatic<bool> isLevelFailed{false};

    LevelControl();

    // Level data, set by the level file.
    int total_score = 0;
    int par_score = 0;
    int ExtraBullets = 5;
    bool ResetPlayerViewOnHit = false;
    bool InfinityTargets = false;
    bool resurrectInWave = false;
    float timeRemaining = 30.0f;
    // Whether the level lets the camera follow a scoring bullet to its target.
    bool ShowSpiderCam = false;
    std::vector<engine::GameObject*> Hurdles;
    std::vector<DifferentPositions> HitPositions;
    // Where the player stands and looks from.
    engine::Vector3 playerPosition;
    float playerYaw = 0.0f;

    // Run-time state. Bottles and props leave listAllGameTargets when they
    // die; paper targets stay, so the sequencing index keeps its meaning.
    std::vector<engine::Ref<engine::GameObject>> listAllGameTargets;
    std::vector<engine::Ref<engine::GameObject>> listAllBottles;
    std::vector<engine::Ref<engine::GameObject>> listAllTargets;
    std::vector<engine::Ref<engine::GameObject>> listAllHostages;
    int maxTargetScoreTotal = 0;
    bool isBottleHighLight = false;
    bool isPlayingGame = false;
    bool includeStoreSpecialBottles = false;
    int probabilityIndex = 0;
    int randomOuterPoint = 0;
    engine::Vector3 AiAimPosition;
    bool showTimeAlert = false;
    int min = 0;
    int sec = 0;
    int allTargetsHitLoop = 0;

    // Whether the level runs a countdown; the level controller decides.
    bool HasCountdown() const;
    void RemoveGameTarget(engine::GameObject* target);
    void SetAllTargetsCount(bool initial);
    void UpdateCall();
    void HighLightBottles();
    void TurnOffHighlight();
    // Whether a bottle of the level is still whole, so auto-shoot has something to fire at.
    bool AnyBottleStanding() const;
    void NextBodyTarget();
    void AwakeTargets(float delay, bool checkDead);
    void AwakeNextTarget(float delay);
    void AwakeHostages(float delay);
    void GenrateNumber(int startRange, int endRange);
    void MatchFinishedMP();
    // The timer text the countdown shows, minutes and seconds as 00:00.
    std::string TimeText() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ReplaceBottles(int bottlesAvailable);
    void RaiseWave();
};

}  // namespace game
