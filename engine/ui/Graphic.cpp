#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshWriter.h"

namespace engine {

RectTransform& Graphic::GetRectTransform() { return RectTransform::Of(Owner()); }

void Graphic::Draw(UiMeshWriter& out, const UiDrawContext& context) {
    const int first = out.VertexCount();
    Populate(out, context);
    const int last = out.VertexCount();
    if (last == first) {
        return;
    }
    for (const auto& component : Owner().Components()) {
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component.get()); modifier != nullptr && component->Enabled()) {
            auto& vertices = out.List().vertices;
            modifier->ModifyMesh(std::span<UiVertex>(vertices.data() + first, static_cast<std::size_t>(last - first)));
        }
    }
}

Color Graphic::DrawColor(const UiDrawContext& context) const {
    Color c = color_ * tint_;
    c.a *= context.alpha;
    return c;
}

}  // namespace engine
