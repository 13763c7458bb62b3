/*
 * Draws a graphic by letting the subclass append its vertices and then handing just those to the
 * optional mesh effect.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshEffect.h"
#include "engine/ui/UiMeshWriter.h"

namespace engine {

RectTransform& Graphic::GetRectTransform() { return RectTransform::Of(Owner()); }

void Graphic::Draw(UiMeshWriter& out, const UiDrawContext& context) {
    // Taken before Populate, so the effect leaves alone the vertices already in the writer.
    const int first = out.VertexCount();
    Populate(out, context);
    if (UiMeshEffect* effect = meshEffect_.Get()) {
        effect->ModifyMesh(out.VerticesFrom(first));
    }
}

UiMeshEffect* Graphic::MeshEffect() const { return meshEffect_.Get(); }

void Graphic::SetMeshEffect(UiMeshEffect* effect) { meshEffect_ = effect; }

Color Graphic::DrawColor(const UiDrawContext& context) const {
    Color c = color_ * tint_;
    // Canvas groups fade only the alpha; red, green and blue are not multiplied by it.
    c.a *= context.alpha;
    return c;
}

}  // namespace engine
