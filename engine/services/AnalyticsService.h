#pragma once

#include <map>
#include <string>

namespace engine {

// An event's parameters: name → whole number.
using AnalyticsParams = std::map<std::string, int>;

// The analytics service of the platform: named events with optional
// parameters. Sending never fails for the caller; a service that cannot
// deliver says so in the log.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const AnalyticsParams& params) = 0;
};

}  // namespace engine
