#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UiMeshEffect.h"

namespace game {

// Shades its graphic from `bottomColor` at its lowest vertex to `topColor` at its highest (left to right instead
// when `horizontal` is off), over whatever shape the graphic draws: headers, bars, rounded buttons. The graphic's
// own colour and fades still apply on top.
class myGradient : public engine::UiMeshEffect {
public:
    engine::Color topColor = engine::Color::White();
    engine::Color bottomColor = engine::Color::Black();
    bool horizontal = true;

    void ModifyMesh(std::span<engine::UiVertex> vertices) override;
};

}  // namespace game
