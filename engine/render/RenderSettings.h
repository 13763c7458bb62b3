#pragma once

#include "engine/math/Color.h"
#include "engine/render/SkyGradient.h"

namespace engine {

// Scene-wide look: the ambient light every lit surface gets and the sky that
// cameras clearing to the sky draw unless they carry their own. Scenes set
// these when they are built; they are process-wide like the rest of the
// game's statics.
class RenderSettings {
public:
    static Color AmbientLight();
    static void SetAmbientLight(const Color& color);
    static const SkyGradient& Sky();
    static void SetSky(const SkyGradient& sky);
    // The colour the outline of rim-lit surfaces turns to, by its alpha (0: none). It is the scene's, because
    // what reads against a sunlit field is not what reads in a dim hall.
    static Color RimLight();
    static void SetRimLight(const Color& color);
};

}  // namespace engine
