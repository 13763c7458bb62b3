#pragma once

#include <optional>

#include "engine/render/GlProgram.h"
#include "engine/render/Matrix4.h"
#include "engine/render/SkyGradient.h"

namespace engine {

// Paints the sky gradient behind a camera's view: one screen-covering
// triangle whose pixels each look up their own view direction.
class GlSkyPass {
public:
    static std::optional<GlSkyPass> Create();
    GlSkyPass(GlSkyPass&& other) noexcept;
    GlSkyPass& operator=(GlSkyPass&&) = delete;
    ~GlSkyPass();

    void Draw(const SkyGradient& sky, const Matrix4& viewProjection) const;

private:
    explicit GlSkyPass(GlProgram program);

    GlProgram program_;
    unsigned int emptyArray_ = 0;
    int inverseViewProjection_ = -1;
    int top_ = -1;
    int horizon_ = -1;
    int bottom_ = -1;
};

}  // namespace engine
