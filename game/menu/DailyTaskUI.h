#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "game/core/TimedRewardTypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class DailyTaskEngineInterface;
struct DailyTaskRule;

// One row of the task panel: today's task with its progress, or a reward kept from an earlier day, with what it
// pays and, while it can be claimed, its CLAIM button.
class DailyTaskUI : public engine::Component {
public:
    static constexpr engine::Vector2 kSize{740.0f, 116.0f};

    static DailyTaskUI* Build(engine::GameObject& parent, DailyTaskEngineInterface& panel, const DailyTaskRule& rule,
                              bool preserved, engine::Vector2 position);

    // Where the row stands now: a preserved row stays Preserved until it is claimed and the panel rebuilt.
    DailyTaskLifeCycle customLifeCycle = DailyTaskLifeCycle::Online;
    DailyTaskType task = DailyTaskType::BottleNecks5;

    void RefreshUI();
    void Claim();

private:
    DailyTaskEngineInterface* panel_ = nullptr;
    engine::Text* state_ = nullptr;
    engine::Image* bar_ = nullptr;
    engine::Button* claimBtn_ = nullptr;
};

}  // namespace game
