/*
 * Redraws a row of sprite tiles shifted by game time, cutting the end tiles to the element's edges
 * so that nothing spills outside.
 */
#include "game/effects/loopbg.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/UiMeshWriter.h"

namespace game {

void loopbg::Populate(engine::UiMeshWriter& out, const engine::UiDrawContext& context) {
    const engine::Rect& area = context.pixelRect;
    if (!sprite.Valid() || area.width <= 0.0f || area.height <= 0.0f) {
        return;
    }
    const engine::Color color = DrawColor(context);
    const engine::Sprite::Uv uv = sprite.TextureCoordinates();
    const float tile = area.height * sprite.Aspect();
    // The offset read from the clock rather than added up frame by frame, so a long session never drifts.
    const double turns = static_cast<double>(Speed) * engine::Time::GameTime();
    // Only the fraction of a tile matters: at speed 0.02, 60 s gives 1.2 turns and a shift of 0.2.
    // Floor keeps it from 0 up to 1 for negative speeds too.
    const float shift = static_cast<float>(turns - std::floor(turns));
    for (float x = area.x - shift * tile; x < area.XMax(); x += tile) {
        const float left = std::max(x, area.x);
        const float right = std::min(x + tile, area.XMax());
        if (right <= left) {
            continue;
        }
        // The texture is cut in step with the quad: a tile with its first fifth hidden starts a
        // fifth into its u range.
        const float u0 = uv.u0 + (uv.u1 - uv.u0) * (left - x) / tile;
        const float u1 = uv.u0 + (uv.u1 - uv.u0) * (right - x) / tile;
        out.AddQuad({left, area.y, right - left, area.height}, {u0, uv.v0, u1, uv.v1}, sprite.Texture(), color);
    }
}

}  // namespace game
