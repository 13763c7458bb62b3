#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "game/core/TimedRewardTypes.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

struct CalendarDay;

// One day of the reward calendar: its number, what it pays, and whether it is claimed, the one to claim now, or
// still to come.
class DailyRewardUI : public engine::Component {
public:
    static constexpr engine::Vector2 kSize{200.0f, 330.0f};

    static DailyRewardUI* Build(engine::GameObject& parent, int day, const CalendarDay& reward,
                                engine::Vector2 position);
    // What a day pays, in a line or two.
    static std::string Statement(const CalendarDay& reward);
    // The picture of what a day pays.
    static std::string IconOf(const CalendarDay& reward);

    int day = 0;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    void SetState(DailyRewardState newState);

private:
    engine::GameObject* card_ = nullptr;
    engine::GameObject* tick_ = nullptr;
    engine::GameObject* focus_ = nullptr;
    engine::GameObject* details_ = nullptr;
};

}  // namespace game
