#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "game/core/GameMode.h"
#include "game/core/RewardTypes.h"
#include "game/level/FailureMsgsIcons.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class PreferenceStore;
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
    // The rounds of a match: the level counts them, the match plays them, the HUD shows them.
    static constexpr int kMatchRounds = 5;
    // Highest gun number already announced as affordable in this run.
    static inline engine::ProcessStatic<int> gunToUnlockPrecedence{0};
    // The next loading tip; it advances through the run and stays on the last one.
    static inline engine::ProcessStatic<int> tipIndex{0};
    // True while a placed panel is subscribing: events wait for it so none is missed.
    static inline engine::ProcessStatic<bool> isSubscribingEvents{false};

    // The scene's events towards its placed panels. The lists outlive the
    // scene; a panel removes its handlers when disabled, and a destroyed
    // receiver is skipped in any case.
    static inline engine::ProcessStatic<engine::Event<>> LevelInstructionsEvent{};
    static inline engine::ProcessStatic<engine::Event<int>> BadgePanelEvent{};
    static inline engine::ProcessStatic<engine::Event<std::map<int, int>, std::string>> ShowResultsPanelsEvent{};
    static inline engine::ProcessStatic<engine::Event<std::string>> CompleteUIEvent{};
    static inline engine::ProcessStatic<engine::Event<float, float, float, int, bool>> EndScoreEvent{};
    static inline engine::ProcessStatic<engine::Event<>> ShowFailDataEvent{};
    static inline engine::ProcessStatic<engine::Event<>> ShowWatchVideoDataEvent{};
    static inline engine::ProcessStatic<engine::Event<engine::Sprite, bool>> ShowWeaponUnlockedEvent{};
    static inline engine::ProcessStatic<engine::Event<int>> DoubleRewardEvent{};
    static inline engine::ProcessStatic<engine::Event<std::string, bool>> ResetDefaultUIStateEvent{};
    static inline engine::ProcessStatic<engine::Event<>> CheckInGameOffersEvent{};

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
    // The level holds bottles, the only targets auto-shoot fires at; set by the level set-up.
    bool bottlesPresent = false;
    int tempScore = 0;
    bool highBubble = true;
    bool showNextTarget = false;
    bool resetPlayerView = false;
    int tutorialGroupID = 0;
    bool isNeckIndicated = false;
    engine::GameObject* currentLevelGO = nullptr;
    PlayerController* FPSController = nullptr;

    // The end of the level: its earning and the counting display of the complete panel.
    int CompleteAchievementReward = 0;
    int TotalEarning = 0;
    int bonusReward = 0;
    bool ScoreAnim = false;
    float rewardBasicCounter = 0.0f;
    float totalRewardCounter = 0.0f;
    float bonusScoreCounter = 0.0f;
    float completeDelay = 1.0f;
    int badgeCounter = 0;
    bool OpenNewGunNotif = false;
    bool rewardDoubled = false;
    bool onceCoinRun = false;
    int doubleAmountReward = 0;
    int ScoreSpeed = 500;
    bool inCompleteGameEnding = false;
    FailureMsgsIcons tempFailureMsgs;
    // One record per FailureType, at the index of its value.
    std::vector<FailureMsgsIcons> failureMsgsIcons;
    // The badge pictures by badgeCounter, and one picture per gun from gun number 1 on.
    std::vector<engine::Sprite> badgesStrings;
    std::vector<engine::Sprite> GunSprites;
    std::vector<std::string> loadingTips;
    std::string groupInteractable = "interactable";
    std::string feedbackSubject;
    std::string feedbackText;
    std::string feedbackRecipient;

    // Pause and the way out of the level.
    int PauseCount = 0;
    int pauseCounter = 0;
    bool isMultiPlayerMatches = false;
    bool isInventory = false;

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
    // The match's play screen: both boards, the turn notice and the rival's banner.
    engine::GameObject* ScorePanel = nullptr;
    engine::GameObject* TargetLeft = nullptr;
    engine::GameObject* PlayerDataMultiPlayer = nullptr;
    engine::GameObject* AIDataMultiPlayer = nullptr;
    engine::Text* PlayerNameText = nullptr;
    engine::Text* AIOpponentName = nullptr;
    engine::Text* PlayerTotalScoreText = nullptr;
    engine::Text* AiTotalScoreText = nullptr;
    std::vector<engine::Text*> MultiPlayerUserScores;
    std::vector<engine::Text*> MultiPlayerAIScores;
    engine::GameObject* TurnNotificationPanel = nullptr;
    engine::Text* TurnNotificationText = nullptr;
    engine::GameObject* RivalTurnNotify = nullptr;
    engine::Animator* AmmoLeftAnim = nullptr;
    engine::Animator* TargetsLeftAnim = nullptr;
    engine::Animator* RewardBasicBubble = nullptr;
    engine::Animator* RewardHighBubble = nullptr;
    // Springs up with its trigger "show" on each neck hit of the player.
    engine::Animator* NeckShotCallout = nullptr;
    engine::GameObject* WaveNotification = nullptr;
    // The containers the panels are placed into when shown.
    engine::GameObject* ModeInstructions = nullptr;
    engine::GameObject* PausePanel = nullptr;
    engine::GameObject* FailPanel = nullptr;
    engine::GameObject* MissionResult = nullptr;
    engine::GameObject* CompletePanel = nullptr;
    engine::GameObject* GameEnding = nullptr;
    engine::GameObject* CompleteEffects = nullptr;
    engine::GameObject* NotEnoughCoins = nullptr;
    engine::GameObject* GamePlay = nullptr;
    engine::GameObject* mapObject = nullptr;
    engine::GameObject* xAmmoIcon = nullptr;
    engine::Text* xAmmoIconText = nullptr;
    engine::GameObject* HostageNotification = nullptr;
    engine::GameObject* AutoShootControl = nullptr;
    engine::Text* AutoShootCounterText = nullptr;
    engine::GameObject* AutoShootTutorial = nullptr;
    engine::GameObject* weaponChangeTutorial = nullptr;
    engine::GameObject* WatchRewardedVideoPanel = nullptr;
    engine::AudioSource* GameMusic = nullptr;
    engine::AudioSource* AudioTimer = nullptr;
    engine::AudioSource* AudioLevelEnd = nullptr;
    engine::AudioSource* AudioCoinsUpdate = nullptr;
    engine::AudioSource* AudioUnlockItemPanel = nullptr;
    engine::AudioSource* AS_ImpactAudio = nullptr;
    engine::AudioSource* Audio_InApp = nullptr;
    engine::AudioSource* FireAudioSource = nullptr;
    engine::AudioSource* as_Reload = nullptr;
    engine::AudioSource* Audio_BtnFWD = nullptr;
    engine::AudioSource* AudioBtnBWD = nullptr;
    std::shared_ptr<const engine::AudioClip> FailureAudClp;
    std::shared_ptr<const engine::AudioClip> WatchVideoPanelClip;
    // The level-end jingle the scene gave AudioLevelEnd, kept because the fail jingle replaces it.
    std::shared_ptr<const engine::AudioClip> AudioDefaultLevelEnd;
    // The marker put on every bottle when the player hesitates or time runs short.
    engine::Template GlowPointerPref;

    // A target went down with the tag of the collider that was struck.
    void TargetIsHit(const std::string& tag, bool overrideSpiderCam);
    void ScoreInit();
    void ignoreTargetCount(bool ignore);
    void CheckInGameScore();
    // One bullet spent, after the shot's hits have been reported.
    void BulletsLeftDone();
    // The shots the player has fired in this level, in every mode, whether or not the mode counts bullets.
    int ShotsFired() const { return shotsFired_; }
    // The summed score of the last shot, and whether it struck a target that took the hit without going down.
    void ShowGameNumericsInHUD(int score, bool struck = false);
    void FirstResultShow(int score, bool struck = false);
    // The countdown of a timed level reached zero.
    void CheckOnTimeOver();
    void MuLtiPlayerScoreCheck();

    // Both act only on the first call of a level; later ones are ignored.
    void RunCompleteRoutine(const std::string& debug = {});
    void RunFailedRoutine(const std::string& analyticString, const std::string& debug = {});
    void ShowBadgePanel();
    engine::Routine subShowBadgePanel(float delay);
    engine::Routine CloseBadgePanelComplete();
    engine::Routine CompletePanelUI();
    void RunEndScore(bool run);
    // One step of the complete panel's counting display.
    void EndScore();
    // The coins the finished level pays, by stars and level number; bonusReward is set on the way.
    int ComputeEarning();
    // The coins the level has paid so far: its earning (doubled after the video) or a match's pot.
    int CoinsPaid() const { return coinsPaid_; }
    // What winning the match pays: the entry fee of the difficulty chosen times the pot multiplier, 0 when none is
    // chosen.
    static int MatchPot();
    void DoubleReward2xNew();
    void DoubleRewarded();
    void Notify();
    engine::Routine ShowWeaponUnlockedPanel(engine::Sprite sprite);
    // The achievement a classic win earns (one every five classic levels, for a player who has signed in to the game
    // service): its index goes to TopCanvas::achievementIndex and its coin bonus, paid once ever, into
    // CompleteAchievementReward and the save.
    void Achievements(engine::PreferenceStore& prefs);
    void FailRoutineUI();
    void ShowMissionMessage(std::shared_ptr<const engine::AudioClip> clip = nullptr);
    // Continues a lost or paused level after a rewarded video paid for `rewardedVideo`.
    void ExtraVideoReward(RewardedVideo rewardedVideo);
    void LevelSkipDone();
    void SetNextLevel(bool goToModeSel);
    bool CheckGameEnding() const;
    engine::Routine CloseGameEnding();
    void CloseWatchRVPanel();
    // Opens a mail to the makers; only tried when the device is online.
    void OnGiveFeedback();

    void Pause(bool internalCall);
    void Resume(bool internalCall);
    void ResumeMultiPlayer(bool internalCall);
    void Restart();
    void ReMatchMultiPlayer();
    void ReStartGamePlay();
    void Home();
    void GoToInventory();
    void GoToMultiPlayerMatches();
    void WeaponUnlockTryButton();
    void Next();
    engine::Routine LoadSceneNow(float delay, int scene);
    void ShowTipsOnLoading();
    void CheckIfAllLevelsPurchased();
    void CheckInGameInAppOffers();
    engine::Routine IECheckInGameInAppOffers();
    void RunCompleteTutorial();
    // Hands the player controller every gun the save file says is owned.
    void CheckWeaponsSystem();
    void BuyAllGuns();
    void BuyOneGunDelegate(int gun);
    void SkipTutorialButton();
    engine::Routine ResetDefaultUIState();
    void DisplayPlayerInEnvironment(bool state, const std::string& callFrom = {});
    void ShowLevelNumber();
    // Lets go of the look drag and both fire buttons.
    void ReleasePlayerInput();
    // From a hit that arms the follow camera until the view is handed back to the player.
    bool FollowCameraHasView() const { return isShowBulletHit || spiderOnStarted_; }
    int StarsEarned() const;
    bool HasEnded() const { return ended_; }
    const std::string& FailureCode() const { return failureCode_; }

    // Game time since the player last fired, or since play began; 0 while not playing.
    float SecondsSinceLastShot() const;

    void CheckAmmoMultiplier();
    // The daily tasks that count a level started: a classic one on the shooting range, a match, one with the Sniper.
    void CreditLevelStartTasks(GameMode mode, GameMap map) const;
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
    // What the complete panel's two parts count up to before any doubling.
    struct EndScoreParts {
        float basic = 0.0f;
        float bonus = 0.0f;
        bool byStars = false;
    };
    EndScoreParts EndScoreDue() const;
    void ShowEndScore(const EndScoreParts& due);
    void PayTheWin(engine::PreferenceStore& prefs);
    void ShowStar(int index);
    void SetUpLevel();
    int CurrentGunIndex() const;
    void ShowMatchBoards(const engine::PreferenceStore& prefs);
    // The auto-shoot control and the two in-level hints, as the level's first frame finds them.
    void ShowAssistControls();
    // Whether switching auto-shoot on now could lead to a shot.
    bool AutoShootCanFire() const;
    void BulletFollowStep();
    engine::Routine SpiderCamOn();
    engine::Routine SpiderCamOff();
    engine::Routine DoubleReward();
    engine::Routine ShowInstructions();
    engine::Routine NextRoutine();
    void LeaveForMenuPanel();

    bool ended_ = false;
    int coinsPaid_ = 0;
    int shotsFired_ = 0;
    bool spiderOnStarted_ = false;
    std::string failureCode_;
    double lastShotGameTime_ = 0.0;
};

}  // namespace game
