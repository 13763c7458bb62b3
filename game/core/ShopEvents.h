#pragma once

#include "engine/core/Event.h"
#include "engine/core/ProcessStatics.h"

namespace game {

// What the menu's shop tells the rest of the game. It lives below every scene so that whoever counts spending
// needs to know nothing of the menu.
struct ShopEvents {
    // Raised with the price of every coin purchase once it is saved: the daily task of spending coins counts it.
    static inline engine::ProcessStatic<engine::Event<int>> CoinsSpentEvent{};
};

}  // namespace game
