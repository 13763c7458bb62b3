#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

namespace game {

// The celebration over a won level: confetti rains down the screen and
// sparkles flash here and there, in real time, as the effects data has them;
// after a few seconds the overlay closes itself through the level's forwarder.
class ConfettiBurst : public engine::Component {
public:
    std::vector<engine::Image*> confetti;
    std::vector<engine::Image*> sparkles;

protected:
    void OnEnable() override;

private:
    void Rain(engine::Image& piece);
    void Sparkle(engine::Image& sparkle);
    engine::Routine CloseAfterShow();
};

}  // namespace game
