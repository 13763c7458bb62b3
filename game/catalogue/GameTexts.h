#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/EnumNames.h"
#include "game/core/RewardTypes.h"

namespace game {

// Texts the game shows that writers, not programmers, change.
struct GameTexts {
    // Shown one at a time on the loading panel.
    std::vector<std::string> loadingTips;
    // The line on the failure panel, indexed by FailureType.
    std::array<std::string, Count<FailureType>> failureTexts;

    // Empty for a value the enumeration does not name.
    std::string FailureText(FailureType type) const {
        return IsDefined(type) ? failureTexts[static_cast<std::size_t>(type)] : std::string{};
    }
};

}  // namespace game
