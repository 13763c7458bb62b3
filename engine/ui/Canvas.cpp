#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

ProcessStatic<Vector2> screenSize{Canvas::kReferenceResolution};

void CollectRootCanvases(GameObject& object, std::vector<Canvas*>& found) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) {
        found.push_back(canvas);
        return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        CollectRootCanvases(*object.GetChild(i), found);
    }
}

}  // namespace

void Canvas::SetScreenSize(int width, int height) {
    screenSize = Vector2{static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}

Vector2 Canvas::ScreenSize() { return screenSize.Get(); }

float Canvas::ScaleFor(Vector2 window, Vector2 reference, float match) {
    const float byWidth = std::log2(window.x / reference.x);
    const float byHeight = std::log2(window.y / reference.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void Canvas::SetWindowSize(int width, int height) {
    ownWindow_ = true;
    window_ = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}

Vector2 Canvas::WindowSize() const { return ownWindow_ ? window_ : ScreenSize(); }

Vector2 Canvas::Size() const { return WindowSize() / ScaleFactor(); }

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> found;
    if (Runtime* runtime = Runtime::Current()) {
        for (const auto& root : runtime->Roots()) {
            CollectRootCanvases(*root, found);
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    return found;
}

void Canvas::OnEnable() {
    // A canvas is only useful if someone turns input into pointer events.
    EventSystem::Ensure();
}

}  // namespace engine
