#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace game {

// A developer's aid for checking a model against its scene: in debug builds the key G lights its surface with an
// outline glow and D puts back the look it had. Release builds leave the keys alone, so a player's keyboard does
// nothing to the models.
class HighLight : public engine::Component {
public:
    engine::Color glow{1.0f, 0.75f, 0.2f, 1.0f};

protected:
    void Start() override;
#ifndef NDEBUG
    void Update() override;
#endif

private:
    engine::Material defaultShader_;
    bool remembered_ = false;
};

}  // namespace game
