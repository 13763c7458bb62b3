#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "game/core/PanelTypes.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// Sits on every panel the level places: it knows which kind of panel it is
// on, subscribes to the level controller's events for that kind while the
// panel is being created, fills the panel from the controller's state and
// follows the later events. Handlers reached by a panel of another kind do
// nothing, so one event may safely reach several panels.
class LevelManagerReferences : public engine::Component {
public:
    using ActionList = std::vector<std::function<void()>>;

    LevelManagerReferences();

    GamePanels gPanel = GamePanels::LevelResults;
    // Run as the panel is created; OnInfiniteTargetMode by the instruction panel of an endless level.
    ActionList OnStart;
    ActionList OnInfiniteTargetMode;

    // Results: the badge and the bottle models the finished level opened up.
    engine::Image* badgePlacement = nullptr;
    // Where new bottle models stand; its Spinner turns each copy.
    engine::GameObject* unlockedBottlePlace = nullptr;
    engine::GameObject* UnlockedBottleContainer = nullptr;
    engine::GameObject* nextBottleFilled = nullptr;
    // The pedestal copied under each new bottle.
    engine::GameObject* bottleCube = nullptr;
    engine::Image* nextBottleFillAmount = nullptr;
    engine::GameObject* newBottleCube = nullptr;
    float lastKeyValue = 0.0f;
    float keyDifference = 0.0f;
    float fillMultiplier = 0.0f;
    float fillUnit = 0.0f;
    float nextFillAmount = 0.0f;
    engine::Vector3 bottleOffset;
    engine::Vector3 cubeOffset;

    // Instructions.
    engine::Text* TotalTargetText = nullptr;
    engine::Text* TotalTimeText = nullptr;
    engine::Text* TotalScoreText = nullptr;
    engine::Text* TotalHostagesText = nullptr;
    engine::RectTransform* InstructionsDataRect = nullptr;
    engine::GameObject* insGroupTotalTargets = nullptr;
    engine::GameObject* insGroupTotalTime = nullptr;
    engine::GameObject* insGroupTotalScore = nullptr;
    engine::GameObject* insGroupTotalHostages = nullptr;
    engine::GameObject* imgHostageView = nullptr;
    engine::GameObject* insMultiPlayer = nullptr;
    engine::GameObject* insDrawMatch = nullptr;
    engine::GameObject* insMatchTurns = nullptr;

    // Pause.
    engine::GameObject* btnRestartOnPause = nullptr;

    // Fail: the reason and the offer buttons, each usable only while its offer is.
    engine::Image* ReasonOfLevelFail = nullptr;
    engine::Text* FailLevelTxt = nullptr;
    engine::Text* MissionFailReasonText = nullptr;
    engine::CanvasGroup* _RemoveAdsOfferStore = nullptr;
    engine::CanvasGroup* _UnlockGunsOfferStore = nullptr;
    engine::CanvasGroup* _UnlockHMGOfferStore = nullptr;
    engine::CanvasGroup* _UnlockHMGPDROfferStore = nullptr;
    engine::CanvasGroup* _UnlockLevelsOfferStore = nullptr;
    engine::CanvasGroup* _MegapackOfferStore = nullptr;
    engine::CanvasGroup* _RareBottlesOfferStore = nullptr;
    engine::CanvasGroup* _BestChoiceOfferStore = nullptr;
    engine::CanvasGroup* _OfferEconomyPack = nullptr;
    engine::CanvasGroup* _OfferDoubleGunsPack = nullptr;
    engine::CanvasGroup* _OfferMiniGunsPack = nullptr;

    // Complete.
    std::vector<engine::Image*> LevelComplete_Stars;
    engine::Sprite starImage;
    engine::Text* CompleteLevelTxt = nullptr;
    engine::Text* BonusScore = nullptr;
    engine::Text* RewardBasic = nullptr;
    engine::Text* TotalRewardSum = nullptr;
    engine::GameObject* NotificationPanel = nullptr;
    engine::GameObject* WeaponUnlockedPanel = nullptr;
    engine::Image* WeaponUnlockedPanelImg = nullptr;
    engine::GameObject* TutorialDoneBtnPanel = nullptr;
    engine::GameObject* btnNextLevel = nullptr;
    engine::GameObject* btnReplayBonusLevel = nullptr;
    engine::GameObject* btn2XReward = nullptr;

    // Rewarded-video offer.
    engine::Text* WatchVideoTitleText = nullptr;
    engine::Text* WatchVideoIconText = nullptr;
    engine::Image* WatchVideoIcon = nullptr;

    // The level events, by panel kind.
    void ShowResultsPanels(std::map<int, int> lockStages, std::string mapPrefs);
    void ShowBadgePlacement(int counter);
    void LevelInstructions();
    void CheckInGameInAppOffers();
    void ShowFailDataEvent();
    void ShowWatchVideoData();
    void CompleteUIEvent(std::string evt);
    void ResetDefaultUIStateEvent(std::string evt, bool resetTut);
    void ShowWeaponUnlockedPanel(engine::Sprite sprite, bool open);
    void EndScoreEvent(float tBasic, float tBonus, float tTotal, int dExp, bool rDouble);
    void DoubleRewardEvent(int reward);

    // One step of the progress picture towards the next bottle model; repeats until it has arrived.
    void ShowBottleFilling();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void PrepareResults();
    void PrepareFail();
    void PrepareComplete();
    void PlaceUnlockedBottles(int count);
    void StartBottleFilling(int stageLevel, int previousStageLevel);

    engine::Routine InstructionNumbers();
    engine::Routine BottleUnlockDisplay(std::map<int, int> lockStages, std::string mapPrefs);
    engine::Routine Badge(int counter);
    engine::Routine FailureReason();
    engine::Routine VideoOfferTexts();
    engine::Routine TutorialDoneButton();
    engine::Routine TutorialDoneButtonState(bool resetTut);
    engine::Routine WeaponNotice(engine::Sprite sprite, bool open);
    engine::Routine HideDoubleButton();

    // Whether this panel added its kind's handlers, so it removes exactly those.
    bool subscribed_ = false;
    bool shownBefore_ = false;
};

}  // namespace game
