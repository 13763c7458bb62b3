/*
 * Glides a strip sideways by whole steps and enables each button only while there is room in its
 * direction. A press sets targetOffset, Update eases the strip towards it for a fixed time, and
 * Cancel puts it on its final place. When no glide runs, the strip's real position is the
 * authority and the offsets follow it.
 */
#include "game/effects/ScrollViaButtons.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

constexpr float kGlideSeconds = 1.0f;

}  // namespace

// Also on the first frame: a strip built in code gets its fields after it was first enabled.
void ScrollViaButtons::Start() { OnEnable(); }

void ScrollViaButtons::OnEnable() {
    if (rect == nullptr) {
        return;
    }
    // OnEnable runs on every showing and from Start as well; adding the listeners twice would
    // scroll two steps per press.
    if (!rectSetUpOnce_) {
        rectSetUpOnce_ = true;
        if (btnRight != nullptr) {
            btnRight->onClick.Add(this, &ScrollViaButtons::ScrollRight);
        }
        if (btnLeft != nullptr) {
            btnLeft->onClick.Add(this, &ScrollViaButtons::ScrollLeft);
        }
        if (offset <= 0.0f) {
            engine::Log::Warning("ScrollViaButtons: the step must be above 0; the strip stays put");
        }
    }
    SyncToStrip();
}

void ScrollViaButtons::SyncToStrip() {
    if (rect == nullptr) {
        return;
    }
    glideLeft_ = 0.0f;
    targetOffset = rect->AnchoredPosition().x;
    currentOffset = targetOffset;
    UpdateButtons();
}

void ScrollViaButtons::UpdateButtons() {
    if (offset <= 0.0f) {
        minX = maxX;
    } else {
        const float width = rect->SizeDelta().x;
        // The limit is the width beyond the visible steps: with maxX 0, offset 200, width 1000 and
        // 3 visible steps, minX is -400. A strip that fits gets minX equal to maxX.
        minX = std::min(maxX, maxX - offset * (width / offset - visibleSteps));
    }
    if (btnLeft != nullptr) {
        btnLeft->SetInteractable(targetOffset < maxX);
    }
    if (btnRight != nullptr) {
        btnRight->SetInteractable(targetOffset > minX);
    }
}

void ScrollViaButtons::ScrollRectMove(int index) {
    if (rect == nullptr || offset <= 0.0f) {
        return;
    }
    // A press during a glide starts from the stop the last press was heading for.
    SetLeftOffset(targetOffset);
    currentOffset = targetOffset;
    // Refreshes minX before the clamp, as the strip's width may have changed since the last press.
    UpdateButtons();
    targetOffset = std::clamp(targetOffset - offset * static_cast<float>(index), minX, maxX);
    UpdateButtons();
    if (scrollSound != nullptr) {
        scrollSound->Play();
    }
    glideLeft_ = kGlideSeconds;
}

void ScrollViaButtons::Update() {
    if (!Gliding()) {
        // Something else moved the strip, or Cancel rounded it: a target of -100.5 rests at -100,
        // which becomes the new target.
        if (rect != nullptr && rect->AnchoredPosition().x != targetOffset) {
            SyncToStrip();
        }
        return;
    }
    const float dt = engine::Time::UnscaledDeltaTime();
    // At scrollSpeed 10 and 0.02 s this covers a fifth of the remaining distance. The clamp stops
    // a long frame from overshooting.
    currentOffset += (targetOffset - currentOffset) * std::clamp(scrollSpeed * dt, 0.0f, 1.0f);
    SetLeftOffset(currentOffset);
    glideLeft_ -= dt;
    if (glideLeft_ <= 0.0f) {
        Cancel();
    }
}

void ScrollViaButtons::Cancel() {
    glideLeft_ = 0.0f;
    currentOffset = std::ceil(targetOffset);
    SetLeftOffset(currentOffset);
}

void ScrollViaButtons::SetLeftOffset(float x) {
    const engine::Vector2 position = rect->AnchoredPosition();
    rect->SetAnchoredPosition({x, std::ceil(position.y)});
}

}  // namespace game
