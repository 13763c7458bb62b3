#pragma once

#include <cstddef>

#include "engine/core/Component.h"

namespace game {

// The buttons that take a player to the store page of one of the makers' other games, in the order services.json
// lists them.
class CpAmazon : public engine::Component {
public:
    void OpenFirstGame() { OpenGame(0); }
    void OpenSecondGame() { OpenGame(1); }
    void OpenThirdGame() { OpenGame(2); }

    // A game that is not listed, or has no address in this build, opens nothing and says so once in the log.
    static void OpenGame(std::size_t index);
};

}  // namespace game
