/*
 * Brings a level scene up, starts play and keeps its per-frame work and ammo count going. Awake
 * publishes the controller, subscribes it to the ad rewards and has SetUpLevel build the level
 * from the catalogue, then the instruction panel is opened. Play begins only when
 * CloseInstructions sets isPlayingGame on the level's LevelControl. From then on Update drives the
 * follow camera and, once the level is won, the counting of the pay. Score, bullets and match
 * counters are process-wide statics that outlive the scene, so they have to be reset here for each
 * level.
 */
#include "game/level/LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/GunNames.h"
#include "game/core/InstanceOf.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/input/LookControl.h"
#include "game/level/PanelHandshake.h"
#include "game/player/PlayerController.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsManager.h"
#include "game/shooting/GunMechanics.h"
#include "game/shooting/LevelControl.h"
#include "game/timed/PlatformDailyTasks.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

// Upper bound for a stored gun number: 0 to 9 are accepted, and CurrentGunIndex turns anything
// else into the pistol.
constexpr int kCarriedGuns = 10;
// Each bullet counts as this many while the HMG is in hand; CheckAmmoMultiplier applies the factor
// and takes it out again.
constexpr int kHmgFactor = 6;

// Decides only what the HUD shows. SetUpLevel fills BulletsCount in every mode, and
// AutoShootCanFire needs it above zero whatever the mode.
bool CountsBullets(GameMode mode) { return mode == GameMode::C || mode == GameMode::F; }

// A match gives one bullet a round, spent from the player's shot until the next turn; the other modes that do
// not count bullets show them as endless.
std::string AmmoShown(int bullets) {
    const GameMode mode = TopCanvas::gameMode;
    if (CountsBullets(mode)) {
        return std::to_string(bullets);
    }
    if (mode == GameMode::M) {
        return GunMechanics::isAiTurn ? "0" : "1";
    }
    return "∞";
}

}  // namespace

// Invoke, InvokeRepeating and CancelInvoke name their method by string, so each name used with
// them is bound here. A renamed method needs the same change in its binding and in those calls.
LevelManager::LevelManager() {
    BindMethod("ResetPlayerView", &LevelManager::ResetPlayerView);
    BindMethod("StopResetPlayerView", &LevelManager::StopResetPlayerView);
    BindMethod("WaveNumberOff", &LevelManager::WaveNumberOff);
    BindMethod("FailRoutineUI", &LevelManager::FailRoutineUI);
    BindMethod("Notify", &LevelManager::Notify);
}

void LevelManager::Awake() {
    // Without the start-up having run, the scene hands over to the splash scene before it
    // publishes Instance or subscribes to anything.
    if (!TopCanvas::hasGameStarted) {
        engine::LoadScene(GetBuildIndex(GameMap::Splash));
        return;
    }
    engine::Time::SetTimeScale(1.0f);
    if (TopCanvas* root = InstanceOf<TopCanvas>()) {
        root->SetMusicVolume(GameMusic);
        root->SetSFXVolume();
    }
    // Taken before any message plays, because ShowMissionMessage replaces the source's clip and
    // falls back to this one when it is called without a clip.
    if (AudioLevelEnd != nullptr) {
        AudioDefaultLevelEnd = AudioLevelEnd->Clip();
    }
    // Set before SetUpLevel creates the level, so that code there which reaches the controller
    // through Instance finds this one.
    Instance = engine::Ref<LevelManager>(this);
    // These event lists are not owned by the scene; OnDestroy removes the same three handlers, so
    // an addition here needs its counterpart there.
    AdsController::DoubleRewardEvent->Add(this, &LevelManager::DoubleRewarded);
    AdsController::LevelSkipEvent->Add(this, &LevelManager::LevelSkipDone);
    AdsController::ExtraRewardEvent->Add(this, &LevelManager::ExtraVideoReward);
    if (xAmmoIcon != nullptr) {
        xAmmoIcon->SetActive(TopCanvas::ammoMultiplier > 1);
    }
    if (xAmmoIconText != nullptr) {
        xAmmoIconText->SetText(std::to_string(TopCanvas::ammoMultiplier.Get()) + "x");
    }
    currentScoreCount = 0;
    SetUpLevel();
    DisplayPlayerInEnvironment(true, "Awake");
    StartCoroutine(ShowInstructions());
}

// The event is raised only after the handshake with the panel just activated, since a panel that
// has not yet subscribed would miss it.
engine::Routine LevelManager::ShowInstructions() {
    if (ModeInstructions == nullptr) {
        co_return;
    }
    ModeInstructions->SetActive(true);
    co_await PanelHandshake(ModeInstructions);
    LevelInstructionsEvent->Raise();
}

void LevelManager::ShowMatchBoards(const engine::PreferenceStore& prefs) {
    for (engine::GameObject* hidden : {ScorePanel, TargetLeft}) {
        if (hidden != nullptr) {
            hidden->SetActive(false);
        }
    }
    for (engine::GameObject* shown : {PlayerDataMultiPlayer, AIDataMultiPlayer}) {
        if (shown != nullptr) {
            shown->SetActive(true);
        }
    }
    const std::string player = prefs.GetString(pk::pk_playerName);
    const std::string rival = prefs.GetString(pk::pk_OpponentName);
    if (PlayerNameText != nullptr) {
        PlayerNameText->SetText(player.empty() ? Caption(TextId::PlayerNameDefault) : player);
    }
    if (AIOpponentName != nullptr) {
        AIOpponentName->SetText(rival.empty() ? Caption(TextId::RivalNameDefault) : rival);
    }
}

// The live player controller wins over the save, so a gun changed during the level counts at once.
// The saved number serves only while there is no controller.
int LevelManager::CurrentGunIndex() const {
    if (FPSController != nullptr) {
        return FPSController->currentGunIndex;
    }
    const int stored = engine::Preferences::Get().GetInt(pk::pk_GunNo);
    return stored >= 0 && stored < kCarriedGuns ? stored : static_cast<int>(GunNames::Pistol);
}

// Each failed check loads the main menu and returns, leaving the rest of the set-up undone. The
// order matters: the template must exist before its LevelControl can be looked up, and the bullets
// are worked out from the counts LevelControl keeps.
void LevelManager::SetUpLevel() {
    auto& prefs = engine::Preferences::Get();
    const PrefabManagerSO& catalogue = GameData::Current().catalogue;

    // Every level finished in the classic and rush modes opens more bottle models.
    prefs.SetInt(pk::pk_BottlesAvailable, catalogue.BottlesOpenedByProgress());

    const GameMode mode = TopCanvas::gameMode;
    if (mode == GameMode::M) {
        RoundNumberMP = 1;
        if (LevelText != nullptr) {
            LevelText->SetText(MatchDrawMP == 1 ? Caption(TextId::ShootOff)
                                                : Caption(TextId::HudRound, {std::to_string(RoundNumberMP.Get()),
                                                                             std::to_string(kMatchRounds)}));
        }
        ShowMatchBoards(prefs);
    } else {
        if (LevelText != nullptr) {
            LevelText->SetText(Caption(TextId::HudLevel, {std::to_string(TopCanvas::LevelIndex.Get())}));
        }
        // The draw flag outlives the scene; cleared here, it cannot turn the heading of a later
        // match into the shoot-off.
        MatchDrawMP = 0;
    }

    const auto& levels = catalogue.LevelsOf(mode);
    // Levels are numbered from 1 and the list from 0: level 1 reads entry 0, while level 0 gives
    // -1 and is caught by the range check below.
    const int index = TopCanvas::LevelIndex - 1;
    const std::string which =
        "level " + std::to_string(TopCanvas::LevelIndex.Get()) + " of mode " + std::string(NameOf(mode));
    if (index < 0 || index >= static_cast<int>(levels.size())) {
        // A bare map would leave the player before a PLAY button that starts nothing, so the menu takes over.
        engine::Log::Error("The catalogue has no " + which + " (its list holds " + std::to_string(levels.size()) +
                           "); back to the main menu");
        engine::LoadScene(GetBuildIndex(GameMap::MainMenu));
        return;
    }
    if (!levels[index].modeLevel) {
        engine::Log::Error("The file of " + which + " (" + levels[index].modeLevelName +
                           ") did not load; back to the main menu");
        engine::LoadScene(GetBuildIndex(GameMap::MainMenu));
        return;
    }
    currentLevelGO = levels[index].modeLevel.Instantiate(nullptr);
    LevelControl* control = InstanceOf<LevelControl>();
    if (control == nullptr) {
        engine::Log::Error("Level template " + levels[index].modeLevelName + " has no level set-up; back to the menu");
        engine::LoadScene(GetBuildIndex(GameMap::MainMenu));
        return;
    }
    ShowSpiderCam = control->ShowSpiderCam;
    FPSController = InstanceOf<PlayerController>();
    if (FPSController != nullptr) {
        FPSController->GetTransform().SetPosition(control->playerPosition);
        FPSController->GetTransform().SetLocalEulerAngles({0.0f, control->playerYaw, 0.0f});
        if (FPSController->lookControl != nullptr) {
            FPSController->lookControl->SetDefaults(control->playerYaw, 0.0f);
        }
    }
    if (control->resurrectInWave) {
        control->AwakeTargets(1.0f, true);
    } else {
        control->AwakeNextTarget(1.0f);
    }
    control->AwakeHostages(1.0f);

    // A day-long bonus claimed or run out since the start-up counts from this level on.
    TopCanvas::SetAmmoMultiplier();
    // With a multiplier of 2, 10 targets and 3 extra, the level starts with 2 * (10 + 3) = 26
    // bullets. The multiplier must be refreshed before this line, and CheckAmmoMultiplier below
    // raises the 26 to 156 if the HMG is in hand.
    BulletsCount = TopCanvas::ammoMultiplier * (LevelControl::listAllTargetsCount + LevelControl::ExtraGiven);
    NeckShotsCount = 0;
    BodyHitsCount = 0;
    if (HostageNotification != nullptr) {
        HostageNotification->SetActive(LevelControl::listAllHostageCount > 0);
    }

    isMultiPlayerModeSelect = mode == GameMode::M;
    IsInfiniteMode = mode == GameMode::I;
    // With the stored flag at 1, mode R runs without IsRushMode: the timer shows the endless sign
    // and ComputeEarning passes false to BonusOf. CheckGameEnding goes by gameMode and is not
    // affected.
    IsRushMode = mode == GameMode::R && prefs.GetInt(pk::pk_InfiniteTimeDay) != 1;
    if (!IsRushMode && !isMultiPlayerModeSelect && TimerText != nullptr) {
        TimerText->SetText("<sprite name=_UI_Infinity> <sprite name=_UI_modeTopIconsTime>");
    }
    CheckAmmoMultiplier();
    // Comes after all the early returns, so a level that could not be built credits no task.
    CreditLevelStartTasks(mode, levels[static_cast<std::size_t>(index)].mapIndex);
}

// The checks are independent: a classic level on the SR map started with the Sniper credits two
// tasks.
void LevelManager::CreditLevelStartTasks(GameMode mode, GameMap map) const {
    if (mode == GameMode::C && map == GameMap::SR) {
        PlatformDailyTasks::Credit(DailyTaskType::PlayLevelsShootingRange3);
    }
    if (mode == GameMode::M) {
        PlatformDailyTasks::Credit(DailyTaskType::PlayLevelsMultiPlayer3);
    }
    if (CurrentGunIndex() == static_cast<int>(GunNames::Sniper)) {
        PlatformDailyTasks::Credit(DailyTaskType::PlayLevelSniper5);
    }
}

void LevelManager::Start() {
    MainMenuControlStatics::toGunSelection = false;
    MainMenuControlStatics::toLevelSelection = false;
    MainMenuControlStatics::toModeSelection = false;
    rewardBasicCounter = 0.0f;
    totalRewardCounter = 0.0f;
    bonusScoreCounter = 0.0f;
    CheckIfAllLevelsPurchased();
    CheckWeaponsSystem();
    // Reads bottlesPresent, so the level set-up must have run by now.
    ShowAssistControls();
    waveIndex = 1;
    PlayerScoreMP = 0;
    AIScoreMP = 0;
    AiTurnCounter = 0;
    TotalScorePlayerMP = 0;
    TotalScoreAIMP = 0;
    RoundNumberMP = 1;
    AnalyticsManager::Send("Level_Start" + std::to_string(TopCanvas::LevelIndex.Get()));
}

void LevelManager::Update() {
    // A level moves on its own (targets, the rival, the bullet's flight) whether or not the player touches it.
    if (!IsPaused) {
        engine::FrameDemand::KeepFullRate();
    }
    // RunEndScore switches this on, and each frame then takes one step. With ScoreSpeed at 500 the
    // total climbs by about 10 a frame once both parts are in place, so an earning of 300 takes
    // some 30 frames.
    if (ScoreAnim) {
        EndScore();
    }
    if (isShowBulletHit && !LevelControl::isLevelComplete) {
        BulletFollowStep();
    } else if (isShowBulletHit && spiderOnStarted_) {
        // A level won while the camera flies stops the flight; the view still comes back, or the world would stay
        // slowed under the complete panel.
        isShowBulletHit = false;
        // The flag is cleared first, so the next frame does not start this routine a second time.
        StartCoroutine(SpiderCamOff());
    }
}

void LevelManager::OnDestroy() {
    AdsController::DoubleRewardEvent->Remove(this, &LevelManager::DoubleRewarded);
    AdsController::LevelSkipEvent->Remove(this, &LevelManager::LevelSkipDone);
    AdsController::ExtraRewardEvent->Remove(this, &LevelManager::ExtraVideoReward);
    // The next scene's controller may already have put itself here; only the one still registered
    // may clear the reference.
    if (Instance->Get() == this) {
        Instance = engine::Ref<LevelManager>();
    }
}

float LevelManager::SecondsSinceLastShot() const {
    const LevelControl* control = InstanceOf<LevelControl>();
    if (control == nullptr || !control->isPlayingGame) {
        return 0.0f;
    }
    // Subtracted as doubles and narrowed afterwards, so short waits stay exact even when the game
    // clock has grown large.
    return static_cast<float>(engine::Time::GameTime() - lastShotGameTime_);
}

// Takes the old gun's factor out before putting the new one in, so repeated calls with the same
// gun do not multiply again. 12 bullets become 72 with the HMG; after 5 shots 67 are left, and
// changing back gives 67 / 6 = 11, the remainder being dropped. BulletsCount must be set before
// the first call.
void LevelManager::CheckAmmoMultiplier() {
    BulletsCount = BulletsCount / HMGAmmoMultiplier;
    HMGAmmoMultiplier = CurrentGunIndex() == static_cast<int>(GunNames::HMG) ? kHmgFactor : 1;
    BulletsCount = BulletsCount * HMGAmmoMultiplier;
    ShowAmmoHUD();
}

void LevelManager::ShowAmmoHUD() {
    if (AmmoLeftAnim != nullptr) {
        AmmoLeftAnim->SetTrigger("UpdateScore");
    }
    if (AmmoLeft_Text != nullptr) {
        AmmoLeft_Text->SetText(AmmoShown(BulletsCount));
    }
}

void LevelManager::CloseInstructions() {
    if (ModeInstructions != nullptr) {
        ModeInstructions->SetActive(false);
    }
    if (LevelControl* control = InstanceOf<LevelControl>()) {
        control->isPlayingGame = true;
    }
    if (GameMusic != nullptr) {
        GameMusic->Play();
    }
    // The wait for a first shot is counted from here; otherwise the time spent reading the
    // instructions would count as hesitation in SecondsSinceLastShot.
    lastShotGameTime_ = engine::Time::GameTime();
    Resume(true);
    if (TopCanvas* root = InstanceOf<TopCanvas>()) {
        root->SetSFXVolume();
    }
}

void LevelManager::WaveNumberOn() {
    if (WaveText != nullptr) {
        WaveText->SetText(Caption(TextId::HudWave, {std::to_string(waveIndex.Get())}));
    }
    if (WaveNotification != nullptr) {
        WaveNotification->SetActive(true);
    }
    Invoke("WaveNumberOff", 2.0f);
}

void LevelManager::WaveNumberOff() {
    if (WaveNotification != nullptr) {
        WaveNotification->SetActive(false);
    }
}

}  // namespace game
