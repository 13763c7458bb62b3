#pragma once

namespace engine {

// How much the renderer spends on a frame: a slow machine picks a lower level and keeps its frame rate.
enum class GraphicsLevel { Low, Medium, High };

// What one level changes. The 3D scene is drawn at `resolutionScale` of the window and stretched to it (the
// interface always at full size), bursts emit `particleShare` of their particles, and a coarser mesh stands in
// while its outline strays at most `detailTolerancePixels` from the full one's.
struct GraphicsProfile {
    float resolutionScale = 1.0f;
    float particleShare = 1.0f;
    float detailTolerancePixels = 1.0f;
};

class GraphicsQuality {
public:
    static GraphicsLevel Level();
    static void SetLevel(GraphicsLevel level);
    static GraphicsProfile Profile() { return ProfileOf(Level()); }
    static GraphicsProfile ProfileOf(GraphicsLevel level);
    // The particles a burst of `count` emits at the current level; a burst that has any keeps at least one.
    static int ParticleCount(int count);
};

}  // namespace engine
