/*
 * Holds one instance of each outside service for the whole process and hands out references to it.
 * A getter creates the default when its holder is empty, then returns that same object until the
 * matching Use call replaces it. Replacing gives up the holder's share, so a reference taken
 * earlier stays valid only while someone else still owns the service. The getters and Use calls
 * take no lock of their own, so first use and replacement must not overlap on different threads.
 */
#include "engine/services/Services.h"

#include "engine/core/ProcessStatics.h"
#include "engine/services/CurlHttpClient.h"
#include "engine/services/DesktopIntentsService.h"
#include "engine/services/LocalGameService.h"
#include "engine/services/LogAnalyticsService.h"
#include "engine/services/SimulatedAdsService.h"
#include "engine/services/SimulatedConsentService.h"

namespace engine {
namespace {

ProcessStatic<std::shared_ptr<AdsService>, StaticScope::Program> ads{};
ProcessStatic<std::shared_ptr<AnalyticsService>, StaticScope::Program> analytics{};
ProcessStatic<std::shared_ptr<IntentsService>, StaticScope::Program> intents{};
ProcessStatic<std::shared_ptr<HttpClient>, StaticScope::Program> http{};
ProcessStatic<std::shared_ptr<ConsentService>, StaticScope::Program> consent{};
ProcessStatic<std::shared_ptr<GameService>, StaticScope::Program> games{};

}  // namespace

AdsService& Services::Ads() {
    if (!ads.Get()) {
        // With the default settings a load fills after half a second and a rewarded video plays
        // for five.
        ads = std::make_shared<SimulatedAdsService>();
    }
    return *ads.Get();
}

AnalyticsService& Services::Analytics() {
    if (!analytics.Get()) {
        analytics = std::make_shared<LogAnalyticsService>();
    }
    return *analytics.Get();
}

IntentsService& Services::Intents() {
    if (!intents.Get()) {
        intents = std::make_shared<DesktopIntentsService>();
    }
    return *intents.Get();
}

HttpClient& Services::Http() {
    if (!http.Get()) {
        http = std::make_shared<CurlHttpClient>();
    }
    return *http.Get();
}

void Services::UseAds(std::shared_ptr<AdsService> chosen) { ads = std::move(chosen); }

void Services::UseAnalytics(std::shared_ptr<AnalyticsService> chosen) { analytics = std::move(chosen); }

void Services::UseIntents(std::shared_ptr<IntentsService> chosen) { intents = std::move(chosen); }

void Services::UseHttp(std::shared_ptr<HttpClient> chosen) { http = std::move(chosen); }
ConsentService& Services::Consent() {
    if (!consent.Get()) {
        consent = std::make_shared<SimulatedConsentService>();
    }
    return *consent.Get();
}

void Services::UseConsent(std::shared_ptr<ConsentService> chosen) { consent = std::move(chosen); }

GameService& Services::Games() {
    if (!games.Get()) {
        // The default settings list no achievements, so this service hands its view an empty list.
        games = std::make_shared<LocalGameService>();
    }
    return *games.Get();
}

void Services::UseGames(std::shared_ptr<GameService> chosen) { games = std::move(chosen); }

}  // namespace engine
