/*
 * Turns an event into a single log line, with its parameters appended in the order the container
 * yields them.
 */
#include "engine/services/LogAnalyticsService.h"

#include "engine/core/Log.h"

namespace engine {

void LogAnalyticsService::LogEvent(const std::string& name, const AnalyticsParams& params) {
    std::string line = "analytics event " + name;
    for (const auto& [key, value] : params) {
        line += " " + key + "=" + std::to_string(value);
    }
    Log::Info(line);
}

}  // namespace engine
