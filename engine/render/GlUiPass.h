#pragma once

#include <optional>

#include "engine/render/GlProgram.h"
#include "engine/render/GlTextureCache.h"

namespace engine {

struct UiDrawList;

// Draws the UI draw list over the finished 3D frame: one orthographic pass
// in window pixels, alpha blended, one draw call per command, the command's
// clip rect as a scissor.
class GlUiPass {
public:
    static std::optional<GlUiPass> Create();
    GlUiPass(GlUiPass&& other) noexcept;
    GlUiPass& operator=(GlUiPass&&) = delete;
    ~GlUiPass();

    void Draw(const UiDrawList& list, int screenWidth, int screenHeight, GlTextureCache& textures) const;

private:
    explicit GlUiPass(GlProgram program);

    GlProgram program_;
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    int screenSize_ = -1;
};

}  // namespace engine
