#include "engine/services/Services.h"

#include "engine/core/ProcessStatics.h"
#include "engine/services/LogAnalyticsService.h"
#include "engine/services/SimulatedAdsService.h"

namespace engine {
namespace {

ProcessStatic<std::shared_ptr<AdsService>> ads{};
ProcessStatic<std::shared_ptr<AnalyticsService>> analytics{};

}  // namespace

AdsService& Services::Ads() {
    if (!ads.Get()) {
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

void Services::UseAds(std::shared_ptr<AdsService> chosen) { ads = std::move(chosen); }

void Services::UseAnalytics(std::shared_ptr<AnalyticsService> chosen) { analytics = std::move(chosen); }

void Services::Reset() {
    ads.Reset();
    analytics.Reset();
}

}  // namespace engine
