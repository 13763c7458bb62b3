#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Graphic;
}

namespace game {

// Fades its graphic out in small steps from the moment it is shown, a hundredth of alpha every 0.05 s, and stops
// once it is gone: a mark that lingers and dies away.
class SelfAlphaDimmer : public engine::Component {
public:
    SelfAlphaDimmer();

protected:
    void OnEnable() override;

private:
    void Dim();

    engine::Graphic* graphic_ = nullptr;
    engine::Color color_;
};

}  // namespace game
