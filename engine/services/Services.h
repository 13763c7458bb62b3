#pragma once

#include <memory>

namespace engine {

class AdsService;
class AnalyticsService;
class HttpClient;
class ConsentService;
class GameService;
class IntentsService;

// The outside services the game talks to, chosen once by whoever starts the
// game (the app, a test). Nobody having chosen is no error: ads are then the
// simulated desktop ones (SimulatedAdsService) and analytics only go to the
// log (LogAnalyticsService). The choice is process-wide state, so a test's
// fresh start (ProcessStatics::ResetAll) puts the defaults back.
class Services {
public:
    static AdsService& Ads();
    static AnalyticsService& Analytics();
    // The desktop opener unless a test chose otherwise.
    static IntentsService& Intents();
    // HTTPS through libcurl with the default settings unless the app or a test chose otherwise.
    static HttpClient& Http();
    // Null goes back to the default.
    static void UseAds(std::shared_ptr<AdsService> ads);
    static void UseAnalytics(std::shared_ptr<AnalyticsService> analytics);
    static void UseIntents(std::shared_ptr<IntentsService> intents);
    static void UseHttp(std::shared_ptr<HttpClient> http);
    // The simulated consent service ("not required") unless someone chose otherwise.
    static ConsentService& Consent();
    static void UseConsent(std::shared_ptr<ConsentService> consent);
    // The local game service with its default settings unless someone chose otherwise.
    static GameService& Games();
    static void UseGames(std::shared_ptr<GameService> games);
};

}  // namespace engine
