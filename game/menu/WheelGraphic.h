#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace game {

// The wheel of fortune's disc, drawn as triangles so it can turn: a rim, one coloured sector per prize clockwise
// from the top, a hub, and the fixed pointer over the top edge.
class WheelGraphic : public engine::Graphic {
public:
    std::vector<engine::Color> sectorColors;
    engine::Color rimColor{0.95f, 0.78f, 0.25f, 1.0f};
    engine::Color hubColor{0.1f, 0.12f, 0.18f, 1.0f};
    engine::Color pointerColor{1.0f, 0.3f, 0.25f, 1.0f};

    // How far the wheel has turned clockwise, in degrees.
    void SetAngle(float degrees) { angle_ = degrees; }

protected:
    void Populate(engine::UiMeshWriter& out, const engine::UiDrawContext& context) override;

private:
    float angle_ = 0.0f;
};

}  // namespace game
