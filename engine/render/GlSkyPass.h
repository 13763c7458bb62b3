#pragma once

#include <optional>

#include "engine/render/GlProgram.h"

namespace engine {

class Camera;

// Paints a camera's sky gradient into every pixel the scene has not covered:
// one screen-covering triangle drawn after the opaque meshes, so covered
// pixels cost nothing.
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
