#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene, usually on the camera. Its volume is global: it
// scales every source that does not ignore the listener volume, whether or
// not a listener object exists.
class AudioListener : public Component {
public:
    // Clamped to 0..1.
    static void SetVolume(float volume);
    static float Volume();
};

}  // namespace engine
