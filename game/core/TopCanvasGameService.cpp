/*
 * Signs the player in to the game service and sends it scores and achievement progress. GPGSignIN
 * starts an attempt, the callback built by OnMainLoop carries the answer to the main thread queue,
 * and OnSignedIn there either keeps the error or stores the player's name, sends what was earned
 * earlier and raises GPSSignInEve. The flags signingIn_ and GPG_signedIn together stop a second
 * attempt while one is open or after one has succeeded. The public report methods send nothing
 * unless the service says it is authenticated.
 */
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/GameService.h"
#include "engine/services/Services.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"

namespace game {

namespace keys = PreferenceKeys;

namespace {

// The wait before the credentials are refreshed after a sign-in, in scaled time.
constexpr float kCredentialsDelay = 3.0f;
// The achievement a player earns by signing in: no level count reaches it (a level earns the count ÷ 5 from 1 up).
constexpr int kSignInAchievement = 0;

}  // namespace

void TopCanvas::GPGSignIN() {
    if (GPG_signedIn || signingIn_) {
        return;
    }
    // A player who has connected before is greeted by the stored name while the answer is pending;
    // without a stored name the current one stays.
    const auto& prefs = engine::Preferences::Get();
    if (prefs.GetInt(keys::pk_PlayerConnect) == 1) {
        userName = prefs.GetString(keys::pk_PLAYERNAME, userName);
    }
    signingIn_ = true;
    engine::Services::Games().Authenticate(OnMainLoop());
}

void TopCanvas::OnSignedIn(const engine::GameServiceError& error) {
    signingIn_ = false;
    engine::GameService& service = engine::Services::Games();
    // Success needs both a missing error and an authenticated service. The fallback text covers
    // the case where the service gave no error but is still not authenticated.
    if (error || !service.IsAuthenticated()) {
        signInError = error.value_or("the game service did not sign the player in");
        engine::Log::Warning("Game service: sign-in failed: " + signInError);
        // The sign-in panel hid its button for the attempt and shows it again, with the error.
        GPSSignInEve->Raise(false);
        return;
    }
    signInError.clear();
    userName = service.UserName();
    auto& prefs = engine::Preferences::Get();
    prefs.SetInt(keys::pk_PlayerConnect, 1);
    prefs.SetString(keys::pk_PLAYERNAME, userName);
    GPG_signedIn = true;
    // Without the key there is no saved score, and reading it anyway would report a default value.
    if (prefs.HasKey(keys::pk_AutoScore)) {
        ReportAchievementScore(prefs.GetInt(keys::pk_AutoScore));
    }
    ReportPaidAchievements();
    engine::Log::Info("Game service: signed in");
    // Raised after the name, the flag and the preferences are set, so listeners already see the
    // signed-in state.
    GPSSignInEve->Raise(true);
    Invoke("_updateGooglePlayCredentials", kCredentialsDelay);
}

engine::SignInDone TopCanvas::OnMainLoop() {
    std::weak_ptr<engine::MainThreadQueue> queue;
    if (engine::Runtime* runtime = engine::Runtime::Current()) {
        queue = runtime->MainThreadHandle();
    }
    const engine::Ref<TopCanvas> root(this);
    return [queue, root](const engine::GameServiceError& error) {
        if (const std::shared_ptr<engine::MainThreadQueue> target = queue.lock()) {
            target->Post([root, error] {
                // The root is looked up when the task runs, not when it is posted, because it can
                // be destroyed in between.
                if (TopCanvas* live = root.Get()) {
                    live->OnSignedIn(error);
                }
            });
        }
    };
}

void TopCanvas::ReportAchievementScore(int score) {
    engine::GameService& service = engine::Services::Games();
    if (service.IsAuthenticated()) {
        service.ReportScore(leaderboardID, score);
    }
}

void TopCanvas::ReportProgressAcheivements() {
    const int index = achievementIndex;
    engine::GameService& service = engine::Services::Games();
    // Index -1 means the level earned nothing. Both lists must hold the entry: with 5 identifiers
    // and 4 rewards, index 4 sends nothing.
    if (!service.IsAuthenticated() || index < 0 || index >= static_cast<int>(achievementsString.size()) ||
        index >= static_cast<int>(GooglePlayGamesRewards.size())) {
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    service.ReportProgress(achievementsString[at], static_cast<float>(GooglePlayGamesRewards[at]));
}

void TopCanvas::ReportPaidAchievements() {
    const auto& prefs = engine::Preferences::Get();
    engine::GameService& service = engine::Services::Games();
    for (std::size_t i = 0; i < achievementsString.size() && i < GooglePlayGamesRewards.size(); ++i) {
        // The sign-in achievement needs no paid mark, since reaching this point earns it. Nothing
        // records what was sent, so each sign-in reports the paid ones again.
        if (static_cast<int>(i) == kSignInAchievement || IsAchievementPaid(prefs, static_cast<int>(i))) {
            service.ReportProgress(achievementsString[i], static_cast<float>(GooglePlayGamesRewards[i]));
        }
    }
}

void TopCanvas::ShowAchievements() {
    engine::GameService& service = engine::Services::Games();
    if (service.IsAuthenticated()) {
        service.ShowAchievements();
    }
}

void TopCanvas::_updateGooglePlayCredentials() { UpdateGooglePlayCredentials->Raise(); }

}  // namespace game
