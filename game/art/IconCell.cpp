/*
 * Paints a shape into one cell of a shared bitmap by asking it for a signed distance at every
 * pixel centre, turning that into edge coverage and blending the colour over the pixel. Cost grows
 * with the cell's area for each Fill, however small the shape. Nothing clips to the sheet, so the
 * cell must lie within it.
 */
#include "game/art/IconCell.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {

void IconCell::Fill(const IconShape& shape, engine::Color color) {
    const auto size = static_cast<float>(size_);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            // Rows count downward but shapes have y up, hence the flip. In a 64-pixel cell the
            // first pixel samples about (0.008, 0.992).
            const engine::Vector2 p{(static_cast<float>(x) + 0.5f) / size,
                                    1.0f - (static_cast<float>(y) + 0.5f) / size};
            // Distance in pixels: half a pixel either side of the edge blends.
            const float coverage = std::clamp(0.5f - shape(p) * size, 0.0f, 1.0f);
            if (coverage <= 0.0f) {
                continue;
            }
            std::uint8_t* pixel = sheet_.Pixel(left_ + x, top_ + y);
            const float alpha = color.a * coverage;
            const float below = pixel[3] / 255.0f;
            const float out = alpha + below * (1.0f - alpha);
            auto mix = [&](std::uint8_t under, float over) {
                // The sheet stores colour not multiplied by alpha, so the sum is divided by the
                // resulting alpha. Over an empty pixel this gives the new colour unchanged,
                // without a dark fringe; half-covering white over opaque black gives 128.
                const float value = (over * alpha + under / 255.0f * below * (1.0f - alpha)) / out;
                return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
            };
            pixel[0] = mix(pixel[0], color.r);
            pixel[1] = mix(pixel[1], color.g);
            pixel[2] = mix(pixel[2], color.b);
            pixel[3] = static_cast<std::uint8_t>(std::lround(out * 255.0f));
        }
    }
    // Goes up once per Fill, even if no pixel was touched.
    ++sheet_.revision;
}

}  // namespace game
