#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace game {

// A handful of coins that fly from where a reward was paid up to the coin counter of the top bar, so the player
// sees where the coins went; `landed` runs as the first one arrives (the counter then counts up), and the flight
// clears itself away once the last has.
class CoinFlight : public engine::Component {
public:
    // Starts a flight over everything else on `canvas`, from `from` (canvas units from its centre).
    static void Launch(engine::GameObject& canvas, engine::Vector2 from, std::function<void()> landed);
    // Coins a reward just paid into the save: flown to the menu's counter from `from` when the panel has a canvas
    // and `flies`, and the counter then counts up to the new figure; otherwise it counts up at once.
    static void PayToCounter(engine::GameObject* canvas, engine::Vector2 from, bool flies = true);

protected:
    void Update() override;

private:
    std::vector<engine::GameObject*> coins_;
    engine::Vector2 from_;
    std::function<void()> landed_;
    float elapsed_ = 0.0f;
    bool hasLanded_ = false;
};

}  // namespace game
