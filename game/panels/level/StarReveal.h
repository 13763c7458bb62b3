#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

// The complete panel's stars: each earned star pops in after the one before
// it, with a flash of light behind it; the others stay as empty outlines.
class StarReveal : public engine::Component {
public:
    static constexpr float kFirstDelay = 0.35f;
    static constexpr float kBetweenStars = 0.35f;
    static constexpr float kPopSeconds = 0.45f;

    std::vector<engine::Image*> stars;
    // One behind each star.
    std::vector<engine::Image*> flashes;

protected:
    void OnEnable() override;
};

}  // namespace game
