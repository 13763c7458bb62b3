#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// The root of a screen-space UI. Its children are laid out on a reference
// canvas of 1920×1080 units that is scaled to the window by matching width
// and height halfway in log space, so a panel keeps its proportions on wide
// and tall windows alike. Canvases draw in ascending sort order; hit-testing
// goes the other way.
class Canvas : public Component {
public:
    static constexpr Vector2 kReferenceResolution{1920.0f, 1080.0f};

    // The window size every canvas uses; the platform sets it whenever the
    // window changes.
    static void SetScreenSize(int width, int height);
    static Vector2 ScreenSize();
    // The scale from canvas units to pixels for a window.
    static float ScaleFor(Vector2 window, Vector2 reference = kReferenceResolution, float match = 0.5f);

    float ScaleFactor() const { return ScaleFor(ScreenSize()); }
    // The window in canvas units.
    Vector2 Size() const;
    Rect CanvasRect() const { return {0.0f, 0.0f, Size().x, Size().y}; }

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }

    // Every active root canvas of the current runtime (one not inside
    // another canvas), back to front: by sort order, then hierarchy order.
    static std::vector<Canvas*> ActiveCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortOrder_ = 0;
};

}  // namespace engine
