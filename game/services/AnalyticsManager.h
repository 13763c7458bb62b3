#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/services/AnalyticsService.h"

namespace game {

// The game's one way to the analytics service. Events are fire-and-forget:
// a failure of the service is swallowed, the game never hears of it.
class AnalyticsManager : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<AnalyticsManager>> Instance{};

    // The live manager; the first call of a run creates it, kept alive across scene loads.
    static AnalyticsManager& Get();
    // Get().LogEvent(name), for callers that only report.
    static void Send(const std::string& name);

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const engine::AnalyticsParams& params);

protected:
    void Awake() override;
    // Reports "T1_Splash" when the manager starts in the start-up scene.
    void Start() override;
};

}  // namespace game
