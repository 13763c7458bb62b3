/*
 * Computes placement, opacity, raycast blocking and clipping for a canvas tree in one recursive
 * pass. Each Visit copies its parent's Frame, adjusts the copy from the object's own components,
 * reports a node, then hands the copy to the children. Siblings therefore cannot affect one
 * another, and nothing is kept between walks.
 */
#include "engine/ui/UiTreeWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace engine {
namespace {

// State passed down the tree. The layout rectangle is unscaled; space carries the accumulated
// scales and is applied only when pixels are needed.
struct Frame {
    Rect layout;
    UiSpace space;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
};

class Walker {
public:
    Walker(float scale, const std::function<void(const UiNode&)>& visit) : scale_(scale), visit_(visit) {}

    void Visit(GameObject& object, const Frame& parent, bool isCanvas) {
        // Returning here skips the whole subtree, so children of an inactive object are not
        // reported either.
        if (!object.ActiveSelf()) {
            return;
        }
        RectTransform* layout = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        bool masks = false;
        for (const auto& component : object.Components()) {
            auto* ui = dynamic_cast<UiComponent*>(component.get());
            if (ui == nullptr || ui->IsDestroying()) {
                continue;
            }
            switch (ui->Role()) {
                case UiRole::Layout:
                    // The first one found wins and, unlike the other roles, it counts even when
                    // disabled.
                    layout = layout != nullptr ? layout : static_cast<RectTransform*>(ui);
                    break;
                case UiRole::Group:
                    group = ui->Enabled() && group == nullptr ? static_cast<CanvasGroup*>(ui) : group;
                    break;
                case UiRole::Graphic:
                    graphic = ui->Enabled() && graphic == nullptr ? static_cast<Graphic*>(ui) : graphic;
                    break;
                case UiRole::Mask:
                    masks = masks || ui->Enabled();
                    break;
            }
        }

        Frame frame = parent;
        // The canvas object keeps the rectangle Walk gave it; its own layout and local scale are
        // not applied.
        if (layout != nullptr && !isCanvas) {
            frame.layout = layout->LayoutIn(parent.layout);
            const Vector2 pivot{frame.layout.x + frame.layout.width * layout->Pivot().x,
                                frame.layout.y + frame.layout.height * layout->Pivot().y};
            // Scaling about the pivot keeps that point still. From an identity space, pivot x 50
            // and scale 2 give offset -50, so 50 stays at 50 and 60 moves to 70.
            frame.space = parent.space.ScaledAbout(pivot, layout->LocalScale());
        }
        if (group != nullptr) {
            // Alphas multiply down the tree: 0.5 under 0.5 gives 0.25, or 0.5 if the group ignores
            // its parents.
            frame.alpha = group->IgnoreParentGroups() ? group->Alpha() : parent.alpha * group->Alpha();
            frame.blocksRaycasts = group->IgnoreParentGroups() ? group->BlocksRaycasts()
                                                               : parent.blocksRaycasts && group->BlocksRaycasts();
        }
        const Rect inCanvas = frame.space.Apply(frame.layout);
        const Rect pixels{inCanvas.x * scale_, inCanvas.y * scale_, inCanvas.width * scale_, inCanvas.height * scale_};

        UiNode node;
        node.object = &object;
        node.graphic = graphic;
        node.pixelRect = pixels;
        node.pixelScale = scale_ * frame.space.scale.y;
        node.alpha = frame.alpha;
        node.blocksRaycasts = frame.blocksRaycasts;
        // Taken from the parent, so a mask limits its descendants but not its own graphic.
        node.clipped = parent.clipped;
        node.clip = parent.clip;
        visit_(node);

        if (masks) {
            // Nested masks can only narrow the clip.
            frame.clip = frame.clipped ? UiTreeWalk::Intersect(frame.clip, pixels) : pixels;
            frame.clipped = true;
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            Visit(*object.GetChild(i), frame, false);
        }
    }

private:
    float scale_;
    const std::function<void(const UiNode&)>& visit_;
};

}  // namespace

void UiTreeWalk::Walk(Canvas& canvas, const std::function<void(const UiNode&)>& visit) {
    Frame root;
    root.layout = canvas.CanvasRect();
    Walker(canvas.ScaleFactor(), visit).Visit(canvas.Owner(), root, true);
}

Rect UiTreeWalk::Intersect(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    const float right = std::min(a.XMax(), b.XMax());
    const float top = std::min(a.YMax(), b.YMax());
    // Rectangles that do not meet give zero size, not a negative one: spans 0 to 10 and 20 to 30
    // give width max(0, 10 - 20) = 0.
    return {x, y, std::max(0.0f, right - x), std::max(0.0f, top - y)};
}

}  // namespace engine
