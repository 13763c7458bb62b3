#pragma once

#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Filled };
// How a filled image is cut. Fill origins: horizontal 0 left, 1 right;
// vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or, without one, a plain rectangle) in the element's rectangle,
// whole or partly filled: timer rings, progress bars, star meters.
class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite) { sprite_ = sprite; }
    // Null shows a plain rectangle.
    void SetSprite(const Sprite* sprite) { sprite_ = sprite != nullptr ? *sprite : Sprite{}; }

    void SetType(ImageType type) { type_ = type; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

protected:
    void Populate(UiMeshWriter& out, const UiDrawContext& context) override;

private:
    Rect DrawRect(const Rect& pixels) const;
    void PopulateRadial(UiMeshWriter& out, const Rect& pixels, const Sprite::Uv& uv, Color color) const;

    Sprite sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
