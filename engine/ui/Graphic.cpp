#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshWriter.h"

namespace engine {

RectTransform& Graphic::GetRectTransform() { return RectTransform::Of(Owner()); }

void Graphic::Draw(UiMeshWriter& out, const UiDrawContext& context) { Populate(out, context); }

Color Graphic::DrawColor(const UiDrawContext& context) const {
    Color c = color_ * tint_;
    c.a *= context.alpha;
    return c;
}

}  // namespace engine
