#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Frees a heavy object a few seconds after loading has begun, once nothing needs it any more.
class MemoryGen : public engine::Component {
public:
    MemoryGen();

    engine::Ref<engine::GameObject> LevelGo;

    void StartLoad();
    void reload();
};

}  // namespace game
