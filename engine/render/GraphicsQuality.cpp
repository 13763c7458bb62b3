/*
 * Keeps the graphics level shared by the whole process and turns it into the factors the renderer
 * works with.
 */
#include "engine/render/GraphicsQuality.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ProcessStatics.h"

namespace engine {
namespace {

ProcessStatic<GraphicsLevel> level{GraphicsLevel::High};

}  // namespace

GraphicsLevel GraphicsQuality::Level() { return level; }

void GraphicsQuality::SetLevel(GraphicsLevel chosen) { level = chosen; }

GraphicsProfile GraphicsQuality::ProfileOf(GraphicsLevel chosen) {
    switch (chosen) {
        case GraphicsLevel::Low:
            return {0.6f, 0.35f, 4.0f};
        case GraphicsLevel::Medium:
            return {0.8f, 0.65f, 2.0f};
        case GraphicsLevel::High:
            break;
    }
    // High is the default profile, with all factors at 1.
    return {};
}

int GraphicsQuality::ParticleCount(int count) {
    if (count <= 0) {
        return 0;
    }
    // At Low, 20 particles become 7, while 1 rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(count) * Profile().particleShare)));
}

}  // namespace engine
