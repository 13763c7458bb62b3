#pragma once

#include <optional>
#include <vector>

#include "engine/draw/UiDrawList.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/GlUiAtlas.h"

namespace engine {

// Draws the UI draw list over the finished 3D frame: one orthographic pass
// in window pixels, alpha blended, each command's clip rect as a scissor.
// Bitmaps are drawn from the UI atlas where they fit, so that consecutive
// commands with the same clip become one draw call.
class GlUiPass {
public:
    static std::optional<GlUiPass> Create();
    GlUiPass(GlUiPass&& other) noexcept;
    GlUiPass& operator=(GlUiPass&&) = delete;
    ~GlUiPass();

    // Draws the list's vertices from `firstVertex` up to `endVertex`: what comes before is hidden, what comes
    // after is drawn by a later call, once the scene windows in between are filled.
    void Draw(const UiDrawList& list, int firstVertex, int endVertex, int screenWidth, int screenHeight,
              GlTextureCache& textures);
    // Call once a frame.
    void EndFrame() { atlas_.EndFrame(); }

private:
    struct Scissor {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Scissor&) const = default;
    };
    // A run of vertices drawn in one call.
    struct Batch {
        int first = 0;
        int count = 0;
        unsigned int texture = 0;
        std::optional<Scissor> scissor;
        // Some vertex is not white, so the colour has to be carried.
        bool tinted = false;
    };

    GlUiPass(GlProgram tinted, GlProgram plain);
    void Gather(const UiDrawList& list, int firstVertex, int endVertex, GlTextureCache& textures);

    GlProgram tinted_;
    GlProgram plain_;
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    int tintedScreenSize_ = -1;
    int plainScreenSize_ = -1;
    GlUiAtlas atlas_;
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
