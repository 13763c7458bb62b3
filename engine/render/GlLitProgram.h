#pragma once

#include <optional>

#include "engine/render/GlProgram.h"
#include "engine/render/Material.h"

namespace engine {

class Light;

// The program meshes are drawn with: vertex colours times the material,
// lit by the sun and the ambient colour, plus emission. Texturing is a
// separate variant rather than a branch, because a software rasteriser pays
// for a texture fetch even where a uniform would skip it. Meshes are drawn
// instanced: each instance brings its own transform, colour, emission and
// rim light as vertex attributes from kFirstInstanceAttribute on.
class GlLitProgram {
public:
    // Instance attributes: the model-view-projection matrix (four columns),
    // the normal matrix (three columns), the colour, the emission, the rim
    // colour and the direction from the instance to the eye.
    static constexpr int kFirstInstanceAttribute = 4;

    static std::optional<GlLitProgram> Build(bool textured);

    void Use() const { program_.Use(); }
    // Once per camera: the sun (none: ambient only) and the scene's ambient colour.
    void SetLighting(const Light* sun) const;
    // Once per batch, with the program in use: what all its instances share.
    void SetBatch(const Material& material) const;

private:
    explicit GlLitProgram(GlProgram program);

    GlProgram program_;
    int toLight_ = -1;
    int lightColor_ = -1;
    int ambient_ = -1;
    int unlit_ = -1;
    int doubleSided_ = -1;
};

}  // namespace engine
