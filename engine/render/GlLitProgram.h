#pragma once

#include <optional>

#include "engine/render/GlProgram.h"
#include "engine/render/Material.h"
#include "engine/render/Matrix4.h"

namespace engine {

class Light;

// The program meshes are drawn with: vertex colours times the material,
// lit by the sun and the ambient colour, plus emission. Texturing is a
// separate variant rather than a branch, because a software rasteriser pays
// for a texture fetch even where a uniform would skip it.
class GlLitProgram {
public:
    static std::optional<GlLitProgram> Build(bool textured);

    void Use() const { program_.Use(); }
    // Once per camera: the sun (none: ambient only) and the scene's ambient colour.
    void SetLighting(const Light* sun) const;
    // Once per mesh, with the program in use.
    void SetDraw(const Matrix4& modelViewProjection, const Matrix4& model, const Material& material) const;

private:
    explicit GlLitProgram(GlProgram program);

    GlProgram program_;
    int modelViewProjection_ = -1;
    int normalMatrix_ = -1;
    int color_ = -1;
    int emission_ = -1;
    int toLight_ = -1;
    int lightColor_ = -1;
    int ambient_ = -1;
    int unlit_ = -1;
    int doubleSided_ = -1;
};

}  // namespace engine
