// Paints the game's icon for the desktop, as the build makes it: a paper target with red and white rings on a
// dark rounded tile, a gold crosshair over it and a bullet hole just off the centre.
//   make-app-icon FILE.png [SIZE]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>

#include "engine/draw/Bitmap.h"
#include "engine/render/ImageFile.h"

namespace {

struct Rgba {
    float r, g, b, a;
};

constexpr Rgba kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Rgba kTile{0.11f, 0.13f, 0.17f, 1.0f};
constexpr Rgba kTileRim{0.25f, 0.29f, 0.36f, 1.0f};
constexpr Rgba kRed{0.82f, 0.12f, 0.10f, 1.0f};
constexpr Rgba kWhite{0.96f, 0.94f, 0.88f, 1.0f};
constexpr Rgba kGold{1.0f, 0.80f, 0.20f, 1.0f};
constexpr Rgba kHole{0.05f, 0.04f, 0.03f, 1.0f};

Rgba Over(Rgba under, Rgba top) {
    const float a = top.a + under.a * (1.0f - top.a);
    if (a <= 0.0f) {
        return kClear;
    }
    const auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1.0f - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// The icon at one point, in units where the tile runs -1..1.
Rgba Shade(float x, float y) {
    // A rounded square: its distance outside the square shrunk by the corner radius.
    constexpr float kHalf = 0.94f;
    constexpr float kCorner = 0.28f;
    const float qx = std::max(std::abs(x) - (kHalf - kCorner), 0.0f);
    const float qy = std::max(std::abs(y) - (kHalf - kCorner), 0.0f);
    const float tileEdge = std::sqrt(qx * qx + qy * qy) - kCorner;
    if (tileEdge > 0.0f) {
        return kClear;
    }
    Rgba colour = tileEdge > -0.05f ? kTileRim : kTile;
    const float radius = std::sqrt(x * x + y * y);
    if (radius < 0.74f) {
        // Rings from the outside in: red, white, red, white, and a red bull.
        const int ring = static_cast<int>(radius / 0.148f);
        colour = ring % 2 == 0 ? kRed : kWhite;
    }
    // The crosshair: a ring and four ticks that stop short of the centre.
    const bool onCircle = std::abs(radius - 0.55f) < 0.035f;
    const bool onTick = (std::abs(x) < 0.03f && std::abs(y) > 0.18f && std::abs(y) < 0.86f) ||
                        (std::abs(y) < 0.03f && std::abs(x) > 0.18f && std::abs(x) < 0.86f);
    if (onCircle || onTick) {
        colour = Over(colour, kGold);
    }
    const float hx = x - 0.09f;
    const float hy = y - 0.06f;
    if (hx * hx + hy * hy < 0.06f * 0.06f) {
        colour = Over(colour, kHole);
    }
    return colour;
}

engine::Bitmap Paint(int size) {
    engine::Bitmap bitmap;
    bitmap.Resize(size, size);
    // Four by four samples a pixel, so the rings' edges come out smooth.
    constexpr int kSamples = 4;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x =
                        ((static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / size) * 2.0f - 1.0f;
                    const float y =
                        1.0f - ((static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / size) * 2.0f;
                    const Rgba c = Shade(x, y);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            std::uint8_t* out = bitmap.Pixel(px, py);
            const auto byte = [](float v) {
                return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
            };
            const float samples = kSamples * kSamples;
            out[0] = byte(a > 0.0f ? r / a : 0.0f);
            out[1] = byte(a > 0.0f ? g / a : 0.0f);
            out[2] = byte(a > 0.0f ? b / a : 0.0f);
            out[3] = byte(a / samples);
        }
    }
    return bitmap;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: make-app-icon FILE.png [SIZE]\n";
        return 2;
    }
    const int size = argc == 3 ? std::stoi(argv[2]) : 128;
    if (size < 16 || size > 1024) {
        std::cerr << "make-app-icon: the size must be 16 to 1024 pixels\n";
        return 2;
    }
    return engine::ImageFile::SavePng(Paint(size), argv[1]) ? 0 : 1;
}
