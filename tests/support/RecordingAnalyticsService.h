#pragma once

#include <string>
#include <vector>

#include "engine/services/AnalyticsService.h"

namespace engine {

// Analytics for tests: keeps every event it is sent, in order.
class RecordingAnalyticsService final : public AnalyticsService {
public:
    struct Event {
        std::string name;
        AnalyticsParams params;
    };

    void LogEvent(const std::string& name, const AnalyticsParams& params) override { events.push_back({name, params}); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& event : events) {
            names.push_back(event.name);
        }
        return names;
    }

    std::vector<Event> events;
};

}  // namespace engine
