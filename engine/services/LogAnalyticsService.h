#pragma once

#include "engine/services/AnalyticsService.h"

namespace engine {

// Analytics that only write each event to the log, one line an event:
// "analytics event <name>" and its parameters as name=value. It keeps
// nothing, and it is what a run gets when no other service was chosen.
class LogAnalyticsService final : public AnalyticsService {
public:
    void LogEvent(const std::string& name, const AnalyticsParams& params) override;
};

}  // namespace engine
