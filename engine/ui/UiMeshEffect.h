#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/draw/UiDrawList.h"

namespace engine {

class Graphic;

// Rewrites the vertices a graphic has just written, every time it is drawn: gradients and other colourings that
// follow the graphic's shape whatever it draws. It attaches itself to the graphic of its own object.
class UiMeshEffect : public Component {
public:
    virtual void ModifyMesh(std::span<UiVertex> vertices) = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
