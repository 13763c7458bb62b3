#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace game {

// A backdrop whose picture slides sideways for ever: the sprite is laid in tiles across the element, each as tall
// as the element, and the tiles' texture offset runs on by `Speed` tile widths a second, wrapping round.
class loopbg : public engine::Graphic {
public:
    float Speed = 0.02f;
    engine::Sprite sprite;

protected:
    void Populate(engine::UiMeshWriter& out, const engine::UiDrawContext& context) override;
};

}  // namespace game
