#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

// A decoy that flinches when shot (a ghost in a fairground booth): it never dies and scores nothing.
class ExtraTarget : public engine::Component {
public:
    engine::AudioSource* ghostHitAS = nullptr;

    // Fires "Take Damage" on the animator above it and plays its sound at once.
    void TakeDamanage();
};

}  // namespace game
