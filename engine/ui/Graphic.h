#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class RectTransform;
class UiMeshEffect;
class UiMeshWriter;

// Where and how strongly a graphic is drawn this frame.
struct UiDrawContext {
    Rect pixelRect;
    // The product of the canvas groups above.
    float alpha = 1.0f;
    // Window pixels per canvas unit.
    float pixelScale = 1.0f;
};

// Something drawn on a canvas. Its colour is the designer's; the tint is the
// state colour a control lays over it (pressed, disabled), kept apart so a
// control never loses the colour it was given.
class Graphic : public UiComponent {
public:
    UiRole Role() const override { return UiRole::Graphic; }

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The element's rectangle, created (filling the parent) when missing.
    RectTransform& GetRectTransform();

    void Draw(UiMeshWriter& out, const UiDrawContext& context);

    // The effect that rewrites what this graphic draws; null for none.
    UiMeshEffect* MeshEffect() const;
    void SetMeshEffect(UiMeshEffect* effect);
    virtual bool HitTest(Vector2 pixel, const Rect& pixelRect) const { return pixelRect.Contains(pixel); }

protected:
    virtual void Populate(UiMeshWriter& out, const UiDrawContext& context) = 0;
    Color DrawColor(const UiDrawContext& context) const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    Ref<UiMeshEffect> meshEffect_;
};

}  // namespace engine
