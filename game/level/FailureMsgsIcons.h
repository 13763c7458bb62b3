#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "game/core/RewardTypes.h"

namespace game {

// What the fail panel and the rewarded-video offer show for one reason a level was lost.
struct FailureMsgsIcons {
    FailureType failureType = FailureType::TargetNotAchieved;
    engine::Sprite sprite;
    std::string failureReason;
    std::string adPanelTitle;
    std::string adIconText;
};

}  // namespace game
