#pragma once

#include "engine/core/Event.h"
#include "engine/core/ProcessStatics.h"
#include "game/core/GunNames.h"

namespace game {

// What the menu's shop tells the rest of the game, and what the rest of the game hands the shop. They live below
// every scene because those who listen (the daily tasks) and those who give (the wheel, the daily reward
// calendar, a daily task) do not know the menu.
struct ShopEvents {
    // Raised with the price of every coin purchase once it is saved: the daily task of spending coins counts it.
    static inline engine::ProcessStatic<engine::Event<int>> CoinsSpentEvent{};
    // A gun given as a gift; the menu's state keeper saves it as owned while the menu is open.
    static inline engine::ProcessStatic<engine::Event<GunNames>> GunGiftEvent{};
};

}  // namespace game
