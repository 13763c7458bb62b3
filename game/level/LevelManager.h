#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class PlayerController;

// The level controller of a map scene: it owns the per-level counters that
// targets, guns and panels read and write, turns target reports into points
// and decides after every hit and every spent bullet whether the level is won
// or lost. Everything else reaches it through Instance.
class LevelManager : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<LevelManager>> Instance{};
    static inline engine::ProcessStatic<int> NeckShotsCount{0};
    static inline engine::ProcessStatic<int> BodyHitsCount{0};
    static inline engine::ProcessStatic<int> currentScoreCount{0};
    static inline engine::ProcessStatic<int> BulletsCount{0};
    static inline engine::ProcessStatic<int> waveIndex{1};
    static inline engine::ProcessStatic<int> PlayerScoreMP{0};
    static inline engine::ProcessStatic<int> AIScoreMP{0};
    static inline engine::ProcessStatic<int> AiTurnCounter{0};
    static inline engine::ProcessStatic<int> TotalScorePlayerMP{0};
    static inline engine::ProcessStatic<int> TotalScoreAIMP{0};
    static inline engine::ProcessStatic<int> MatchDrawMP{0};
    static inline engine::ProcessStatic<int> MultipleTargetHit{0};
    static inline engine::ProcessStatic<int> RoundNumberMP{1};
    static inline engine::ProcessStatic<bool> isSubscribingEvents{false};

    // Yellow of a star that has been earned.
    static constexpr engine::Color kStarYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    LevelManager();

    // Per-level state read and written by targets, guns and panels.
    int mytargetMain = 0;
    int ignoredTargetCounter = 0;
    bool IgnoreTargetCount = false;
    bool ShowSpiderCam = false;
    bool isAutoShootOn = false;
    bool isShowBulletHit = false;
    // The follow camera has taken over; the gun holds fire meanwhile.
    bool isGamePause = false;
    // The pause panel is up.
    bool IsPaused = false;
    float spiderCamSpeed = 2.0f;
    bool IsRushMode = false;
    bool IsInfiniteMode = false;
    bool isMultiPlayerModeSelect = false;
    int oneStarScore = 0;
    int twoStarScore = 0;
    int threeStarScore = 0;
    int HMGAmmoMultiplier = 1;
    bool bottlesPresent = false;
    int tempScore = 0;
    bool highBubble = true;
    bool showNextTarget = false;
    int MultiplayerRounds = 0;
    bool resetPlayerView = false;
    int tutorialGroupID = 0;
    bool isNeckIndicated = false;
    bool isAiTurn = false;
    engine::GameObject* currentLevelGO = nullptr;
    PlayerController* FPSController = nullptr;

    // The HUD the scene builds for the controller; any of them may be absent.
    engine::Text* AmmoLeft_Text = nullptr;
    engine::Text* TargetsLeft_Text = nullptr;
    engine::Text* TimerText = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Text* sliderCurrentScore_Text = nullptr;
    engine::Text* minTargetScore_Text = nullptr;
    engine::Text* RewardBubbleText = nullptr;
    engine::Text* RewardBubbleHighText = nullptr;
    // Plays its clip shortly after a shot that scored.
    engine::AudioSource* AudioScoreUpdate = nullptr;
    // Plays its clip when a paper target's bullseye is hit in a match.
    engine::AudioSource* cheersAudioSource = nullptr;
    engine::Text* WaveText = nullptr;
    engine::Slider* scoreSlider = nullptr;
    engine::Slider* minScoreSlider = nullptr;
    std::vector<engine::Image*> GP_Stars;
    engine::GameObject* TimeAlarmRedBorder = nullptr;
    engine::GameObject* WaveNotification = nullptr;
    engine::GameObject* ModeInstructions = nullptr;
    engine::GameObject* ResultNotice = nullptr;
    engine::Text* ResultNoticeText = nullptr;
    engine::GameObject* GamePlay = nullptr;
    engine::GameObject* xAmmoIcon = nullptr;
    engine::Text* xAmmoIconText = nullptr;
    engine::GameObject* HostageNotification = nullptr;
    engine::GameObject* AutoShootControl = nullptr;
    engine::Text* AutoShootCounterText = nullptr;
    engine::GameObject* AutoShootTutorial = nullptr;
    engine::GameObject* WatchRewardedVideoPanel = nullptr;
    // The marker put on every bottle when the player hesitates or time runs short.
    engine::Template GlowPointerPref;

    // A target went down with the tag of the collider that was struck.
    void TargetIsHit(const std::string& tag, bool overrideSpiderCam);
    void ScoreInit();
    void ignoreTargetCount(bool ignore);
    void CheckInGameScore();
    // One bullet spent, after the shot's hits have been reported.
    void BulletsLeftDone();
    // The summed score of the last shot.
    void ShowGameNumericsInHUD(int score);
    void FirstResultShow(int score);
    // The countdown of a timed level reached zero.
    void CheckOnTimeOver();
    void MuLtiPlayerScoreCheck();

    // Both act only on the first call of a level; later ones are ignored.
    void RunCompleteRoutine();
    void RunFailedRoutine(const std::string& code);
    int StarsEarned() const;
    bool HasEnded() const { return ended_; }
    const std::string& FailureCode() const { return failureCode_; }

    // Game time since the player last fired, or since play began; 0 while not playing.
    float SecondsSinceLastShot() const;

    void CheckAmmoMultiplier();
    void ShowAmmoHUD();
    // The instruction panel was closed: play begins.
    void CloseInstructions();
    void WaveNumberOn();
    void WaveNumberOff();

    void AutoShootToggleBtn(bool isClicked);
    void AutoShootCounter();
    void RoutineResetPlayerView();
    void ResetPlayerView();
    void StopResetPlayerView();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowStar(int index);
    void SetUpLevel();
    int CurrentGunIndex() const;
    void BulletFollowStep();
    void ReleasePlayerInput();
    engine::Routine SpiderCamOn();
    engine::Routine SpiderCamOff();

    bool ended_ = false;
    bool spiderOnStarted_ = false;
    std::string failureCode_;
    double lastShotGameTime_ = 0.0;
};

}  // namespace game
