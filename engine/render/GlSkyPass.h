#pragma once

#include <optional>

#include "engine/render/GlProgram.h"

namespace engine {

class Camera;

// Paints a camera's sky gradient over its whole view, before the meshes. A
// software rasteriser writes such an untested, unblended cover tile by tile
// without reading anything back, which costs less than testing every pixel
// against the depth the meshes left, even though they then paint over part
// of it.
class GlSkyPass {
public:
    static std::optional<GlSkyPass> Create();
    GlSkyPass(GlSkyPass&& other) noexcept;
    GlSkyPass& operator=(GlSkyPass&&) = delete;
    ~GlSkyPass();

    void Draw(const Camera& camera) const;

private:
    explicit GlSkyPass(GlProgram program);

    GlProgram program_;
    unsigned int emptyArray_ = 0;
    int viewToWorld_ = -1;
    int tanHalfFov_ = -1;
    int top_ = -1;
    int horizon_ = -1;
    int bottom_ = -1;
};

}  // namespace engine
