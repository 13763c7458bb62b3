#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// The rate-us panel: five stars, and a rate button that shows once a star is picked and opens the game's store
// page.
class RateUsPanelScript : public engine::Component {
public:
    RateUsPanelScript();

    engine::Button* RateUsBtn = nullptr;
    // The five stars, lit up to the one picked.
    std::vector<engine::Image*> stars;
    // Whether the rating is high enough to ask for a store review; every rating still opens the store page.
    bool gotoGooglePlay = false;

    void OnClickStar(int num);
    void OnClickRateUs();
    void HideRateAuto();

protected:
    void Start() override;
};

}  // namespace game
