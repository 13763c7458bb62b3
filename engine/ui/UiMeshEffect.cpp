/*
 * Hooks an effect into the graphic on its own object at Awake, and unhooks it on destruction
 * unless another effect has taken its place.
 */
#include "engine/ui/UiMeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void UiMeshEffect::Awake() {
    if (auto* graphic = Owner().GetComponent<Graphic>()) {
        graphic->SetMeshEffect(this);
    }
}

void UiMeshEffect::OnDestroy() {
    auto* graphic = Owner().GetComponent<Graphic>();
    if (graphic != nullptr && graphic->MeshEffect() == this) {
        graphic->SetMeshEffect(nullptr);
    }
}

}  // namespace engine
