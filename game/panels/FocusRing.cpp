#include "game/panels/FocusRing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiKit.h"

namespace game {
namespace {

constexpr engine::Color kGold{1.0f, 0.82f, 0.22f, 1.0f};
constexpr engine::Color kDarkEdge{0.05f, 0.04f, 0.02f, 0.85f};
// The breath: how far the line swells out and back, and how fast.
constexpr float kBreath = 3.0f;
constexpr float kBreathsPerSecond = 1.2f;
constexpr float kPulseSeconds = 0.18f;
constexpr float kPi = 3.14159265f;

// A side of a frame whose outer edge is `box` (canvas units), `width` wide: top, bottom, left, right. The upright
// sides stop at the level ones, so a corner is never drawn twice, which would show darker as the ring fades.
engine::Rect Side(const engine::Rect& box, int side, float width) {
    switch (side) {
        case 0:
            return {box.x, box.y + box.height - width, box.width, width};
        case 1:
            return {box.x, box.y, box.width, width};
        case 2:
            return {box.x, box.y + width, width, box.height - 2.0f * width};
        default:
            return {box.x + box.width - width, box.y + width, width, box.height - 2.0f * width};
    }
}

engine::Rect Grown(const engine::Rect& box, float by) {
    return {box.x - by, box.y - by, box.width + 2.0f * by, box.height + 2.0f * by};
}

engine::Rect Inside(const engine::Rect& box, engine::Vector2 canvas) {
    const float left = std::max(box.x, 0.0f);
    const float bottom = std::max(box.y, 0.0f);
    const float right = std::min(box.XMax(), canvas.x);
    const float top = std::min(box.YMax(), canvas.y);
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

void PlaceAt(engine::RectTransform& transform, const engine::Rect& box) {
    transform.SetAnchors(engine::Vector2::Zero(), engine::Vector2::Zero());
    transform.SetPivot(engine::Vector2::Zero());
    transform.SetAnchoredPosition({box.x, box.y});
    transform.SetSizeDelta({box.width, box.height});
}

}  // namespace

void FocusRing::Awake() {
    ui::AddCanvas(Owner(), kSortOrder);
    frame_ = ui::AddStretched(Owner(), "Frame");
    for (std::size_t side = 0; side < edges_.size(); ++side) {
        engine::GameObject* edge = ui::AddNode(*frame_, "Edge");
        images_[side] = ui::AddImage(*edge, kDarkEdge);
        images_[side]->SetRaycastTarget(false);
        edges_[side] = &engine::RectTransform::Of(*edge);
    }
    for (std::size_t side = 0; side < lines_.size(); ++side) {
        engine::GameObject* line = ui::AddNode(*frame_, "Line");
        images_[side + edges_.size()] = ui::AddImage(*line, kGold);
        images_[side + edges_.size()]->SetRaycastTarget(false);
        lines_[side] = &engine::RectTransform::Of(*line);
    }
    frame_->SetActive(false);
}

void FocusRing::Show(const engine::Rect& pixels, float opacity) {
    target_ = pixels;
    if (opacity != opacity_) {
        opacity_ = opacity;
        for (std::size_t i = 0; i < images_.size(); ++i) {
            engine::Color colour = i < edges_.size() ? kDarkEdge : kGold;
            colour.a *= opacity;
            images_[i]->SetColor(colour);
        }
    }
    if (!frame_->ActiveSelf()) {
        frame_->SetActive(true);
    }
    Layout();
}

void FocusRing::Hide() {
    if (frame_ != nullptr && frame_->ActiveSelf()) {
        frame_->SetActive(false);
    }
}

void FocusRing::Pulse() { pulse_ = kPulseSeconds; }

void FocusRing::LateUpdate() {
    if (pulse_ > 0.0f) {
        pulse_ = std::max(0.0f, pulse_ - engine::Time::UnscaledDeltaTime());
    }
    if (frame_->ActiveSelf()) {
        Layout();
    }
}

void FocusRing::Layout() {
    const float scale = engine::Canvas::ScaleFor(engine::Canvas::ScreenSize());
    const engine::Rect button{target_.x / scale, target_.y / scale, target_.width / scale, target_.height / scale};
    // Real time: the ring breathes on over a paused level, whose clock stands still.
    const auto phase = static_cast<float>(engine::Time::RealtimeSinceStartup()) * kBreathsPerSecond * 2.0f * kPi;
    const float breath = kBreath * 0.5f * (1.0f + std::sin(phase));
    const float squeeze = pulse_ > 0.0f ? kGap * (pulse_ / kPulseSeconds) : 0.0f;
    // Kept inside the window, so a button at its edge still shows all four sides.
    const engine::Vector2 canvas = engine::Canvas::ScreenSize() / scale;
    const engine::Rect edge = Inside(Grown(button, kGap + kLine + breath - squeeze + kEdge), canvas);
    for (int side = 0; side < 4; ++side) {
        const auto index = static_cast<std::size_t>(side);
        PlaceAt(*edges_[index], Side(edge, side, kLine + 2.0f * kEdge));
        PlaceAt(*lines_[index], Side(Grown(edge, -kEdge), side, kLine));
    }
}

}  // namespace game
