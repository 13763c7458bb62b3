#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Canvases that are active and enabled. Panels ask for the canvases many
// times a frame (hit-testing, drawing); walking the whole scene each time
// would cost more than everything else the UI does.
ProcessStatic<std::vector<Canvas*>> liveCanvases{};

bool InsideAnotherCanvas(const Canvas& canvas) {
    for (const GameObject* at = canvas.Owner().Parent(); at != nullptr; at = at->Parent()) {
        if (const auto* outer = at->GetComponent<Canvas>(); outer != nullptr && outer->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Where an object stands in the scene tree, as sibling indexes from its root.
std::vector<int> HierarchyPath(const GameObject& object) {
    std::vector<int> path;
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        path.push_back(at->GetSiblingIndex());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

// The screen is the platform's: the window keeps it current.
void Canvas::SetScreenSize(int width, int height) { Screen::SetSize(width, height); }

Vector2 Canvas::ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

float Canvas::ScaleFor(Vector2 window, Vector2 reference, float match) {
    const float byWidth = std::log2(window.x / reference.x);
    const float byHeight = std::log2(window.y / reference.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Vector2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<std::pair<Canvas*, std::vector<int>>> roots;
    for (Canvas* canvas : liveCanvases.Get()) {
        if (!InsideAnotherCanvas(*canvas)) {
            roots.emplace_back(canvas, HierarchyPath(canvas->Owner()));
        }
    }
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        return a.first->SortOrder() != b.first->SortOrder() ? a.first->SortOrder() < b.first->SortOrder()
                                                            : a.second < b.second;
    });
    std::vector<Canvas*> found;
    found.reserve(roots.size());
    for (const auto& entry : roots) {
        found.push_back(entry.first);
    }
    return found;
}

void Canvas::OnEnable() {
    liveCanvases->push_back(this);
    // A canvas is only useful if someone turns input into pointer events.
    EventSystem::Ensure();
}

void Canvas::OnDisable() { std::erase(liveCanvases.Get(), this); }

}  // namespace engine
