#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/GameService.h"
#include "engine/ui/Sprite.h"
#include "game/core/GameMode.h"
#include "game/core/Offers.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The session root: created by the start-up scene and kept alive across
// every scene change. It owns the loading panel shown during scene changes,
// the music fade and the volumes, and in static fields the selection that the
// main menu hands to a level scene.
class TopCanvas : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<TopCanvas>> Instance{};
    static inline engine::ProcessStatic<bool> hasGameStarted{false};
    static inline engine::ProcessStatic<int> LevelIndex{1};
    static inline engine::ProcessStatic<GameMode> gameMode{GameMode::C};
    static inline engine::ProcessStatic<GameMap> gameMap{GameMap::SY};
    static inline engine::ProcessStatic<int> ammoMultiplier{1};
    static inline engine::ProcessStatic<int> coinMultiplier{1};
    static inline engine::ProcessStatic<bool> playTimeRewarded{false};
    static inline engine::ProcessStatic<int> OfferCoinBundlesCounter{0};
    static inline engine::ProcessStatic<bool> isRateShownInGame{false};
    static inline engine::ProcessStatic<int> achievementIndex{-1};
    static inline engine::ProcessStatic<engine::Event<bool>> GPSSignInEve{};
    static inline engine::ProcessStatic<engine::Event<>> UpdateGooglePlayCredentials{};
    // Asked for on the command line: the first start-up of this run clears the tutorial-complete mark instead of
    // setting it, so the guided first run is offered once.
    static inline engine::ProcessStatic<bool> offerTutorialOnce{false};
    // The guided first run, or its gun-buying round, is on.
    static bool IsTutorialRunning();

    TopCanvas();

    // Set by the scene that builds the session root.
    bool isMultiPlayerMode = false;
    bool isEasymMatch = false;
    bool isMediumMatch = false;
    bool isHardMatch = false;
    bool isExpertMatch = false;
    std::vector<int> MultiPlayerMatchFee;
    // The difficulty of the match chosen in the menu: 0 easy … 3 expert, -1 when none is.
    int MatchDifficulty() const;
    engine::GameObject* LoadingPanel = nullptr;
    engine::Slider* loadingSlider = nullptr;
    engine::Transform* bulletTransform = nullptr;
    engine::Text* loadingTips = nullptr;
    engine::Image* LoadingBGImg = nullptr;
    float loadingSpeed = 1.0f;
    bool useSpriteArray = false;
    std::vector<engine::Sprite> sprites;
    float slideDelay = 2.0f;
    bool random = false;
    float minPosition = -5.0f;
    float maxPosition = 5.0f;
    int bgIndex = 0;
    engine::GameObject* ComingSoonPanel = nullptr;
    float musicChangeSpeed = 1.0f;
    bool playtimeAutoPop = false;
    bool isPlayTimeRewardAvailable = false;
    // The special deals: their counts in this run and the panels placed over the screen.
    Offers offers;
    std::string userName = "Guest";
    // The game service, set by the scene that builds the session root: the leaderboard of the total score, the
    // achievement identifiers and, in the same order, each achievement's coin bonus, which is also the progress
    // reported for it.
    std::string leaderboardID;
    std::vector<std::string> achievementsString;
    std::vector<int> GooglePlayGamesRewards;
    // Signed in to the game service in this run.
    bool GPG_signedIn = false;
    // Why the last sign-in of this run failed; empty when none did.
    std::string signInError;

    void ShowLoadingPanel(bool show);
    void UpdateSlider();
    void ShowNextBG();
    // The day-long bonuses still running: ammunition (double, or triple from a daily task) and double coins.
    static void SetAmmoMultiplier();
    // Fades `source` towards targetVolume × multiplierOverall × the stored
    // music volume; start it with StartCoroutine.
    engine::Routine MusicLevelcontrol(engine::Ref<engine::AudioSource> source, float targetVolume,
                                      float multiplierOverall);
    void SetMusicVolume(engine::AudioSource* source);
    void SetSFXVolume();

    // The game service. A sign-in answers later, on the main loop, with GPSSignInEve (false when it failed).
    void GPGSignIN();
    void ReportAchievementScore(int score);
    // Unlocks the achievement the level just completed earned (achievementIndex), if it earned one.
    void ReportProgressAcheivements();
    void ShowAchievements();
    // The leaderboard has no screen of its own here: the sign-in panel shows the score instead.
    void ShowLeaderboard() {}
    void _updateGooglePlayCredentials();

protected:
    void Start() override;
    void Update() override;

private:
    void OnSignedIn(const engine::GameServiceError& error);
    // The service's answer comes on a thread of its own; it is handled on the main loop, if the root is still there.
    engine::SignInDone OnMainLoop();
    // Achievements paid while the service was out of reach are unlocked at the next sign-in.
    void ReportPaidAchievements();

    bool signingIn_ = false;
};

}  // namespace game
