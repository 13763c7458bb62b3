#pragma once

#include "engine/services/AnalyticsService.h"

namespace engine {

// Analytics switched off by the player: every event is forgotten at once.
class OffAnalyticsService final : public AnalyticsService {
public:
    void LogEvent(const std::string&, const AnalyticsParams&) override {}
};

}  // namespace engine
