#pragma once

#include <memory>

#include "engine/draw/Bitmap.h"
#include "engine/math/Color.h"

namespace engine {

// How a surface looks. The colour multiplies the mesh's vertex colours and
// the texture; emission is added after lighting so glowing parts (lamps,
// coins catching the light) stay bright in shade. Transparent surfaces are
// blended by alpha and drawn after everything opaque, farthest first, which
// is what glass bottles need.
struct Material {
    Color color = Color::White();
    Color emission = Color::Black();
    // The outline turns to the scene's rim light, fully where the surface
    // turns away from the eye: a target keeps an edge that reads against
    // whatever stands behind it.
    bool rimLit = false;
    bool transparent = false;
    bool unlit = false;
    // Drawn from both sides: paper cut-outs and leaves are single sheets.
    bool doubleSided = false;
    std::shared_ptr<const Bitmap> texture;
};

}  // namespace engine
