/*
 * Builds clips out of sampling functions. Each public builder wraps its keyframes or shake
 * settings in a lambda and hands it to AddTrack, which stores it under a path and stretches the
 * clip's length. Nothing moves while a clip is being built: a lambda touches its target only when
 * it is called with an object, that object's rest pose and a time. Every builder returns the clip
 * itself, so calls can be chained, and the order of the calls is the order of the tracks.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/tween/Placement.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

AnimationClip& AnimationClip::AddTrack(std::string path, float length,
                                       std::function<void(GameObject&, const RestPose&, float)> sample) {
    // The length only ever grows: tracks of 0.3 and 0.5 seconds give 0.5 in either order.
    length_ = std::max(length_, length);
    tracks_.push_back({std::move(path), std::move(sample)});
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, Keyframes<Vector3> scales) {
    // Read before the call, because the lambda's capture moves the keyframes away and the order in
    // which arguments are evaluated is not fixed. The other keyframe builders do the same.
    const float length = scales.Length();
    return AddTrack(std::move(path), length,
                    [scales = std::move(scales)](GameObject& target, const RestPose&, float time) {
                        // Absolute, not relative to the rest pose: a key of 1 sets scale 1 even on
                        // an object that rests at 2.
                        placement::SetLocalScale(target, scales.Evaluate(time));
                    });
}

AnimationClip& AnimationClip::Slide(std::string path, Keyframes<Vector3> offsets) {
    const float length = offsets.Length();
    return AddTrack(std::move(path), length,
                    [offsets = std::move(offsets)](GameObject& target, const RestPose& rest, float time) {
                        // Adding to the rest position rather than the current one keeps offsets
                        // from piling up frame after frame. It also means a slide and a shake on
                        // one object do not add up.
                        placement::SetLocalPosition(target, rest.position + offsets.Evaluate(time));
                    });
}

AnimationClip& AnimationClip::Rotate(std::string path, Keyframes<Vector3> degrees) {
    const float length = degrees.Length();
    return AddTrack(
        std::move(path), length, [degrees = std::move(degrees)](GameObject& target, const RestPose& rest, float time) {
            // The rest rotation stands on the left, so the turn is about the object's own rested
            // axes; swapping the factors would turn it about the parent's.
            target.GetTransform().SetLocalRotation(rest.rotation * Quaternion::Euler(degrees.Evaluate(time)));
        });
}

AnimationClip& AnimationClip::Shake(std::string path, float start, float duration, float strength, float frequency) {
    return AddTrack(std::move(path), start + duration, [=](GameObject& target, const RestPose& rest, float time) {
        const float local = time - start;
        // Before its start the shake writes nothing, leaving the position to earlier tracks. The
        // duration test also guards the division below.
        if (local < 0.0f || duration <= 0.0f) {
            return;
        }
        // Falls in a straight line from 1 to 0: 0.25 s into a 0.5 s shake of strength 10, the fade
        // is 0.5 and the reach 5. Past the end it is held at 0, which puts the object back at
        // rest.
        const float fade = std::max(0.0f, 1.0f - local / duration);
        // Two unrelated sines make the jitter wander rather than swing on a line; it is
        // the same every run, so a shake can be checked frame by frame.
        const float phase = 2.0f * std::numbers::pi_v<float> * frequency * local;
        // At the first instant x is 0 but y is already sin(1.1), about 0.89 of the strength, so
        // the shake begins with a jolt.
        const Vector3 offset{std::sin(phase), std::sin(phase * 1.37f + 1.1f), 0.0f};
        placement::SetLocalPosition(target, rest.position + offset * (strength * fade));
    });
}

// The setter is called on every sample without a check, so it must not be empty.
AnimationClip& AnimationClip::Float(std::string path, Keyframes<float> values, FloatSetter setter) {
    const float length = values.Length();
    return AddTrack(std::move(path), length,
                    [values = std::move(values), setter = std::move(setter)](
                        GameObject& target, const RestPose&, float time) { setter(target, values.Evaluate(time)); });
}

AnimationClip& AnimationClip::Tint(std::string path, Keyframes<Color> colors, ColorSetter setter) {
    const float length = colors.Length();
    return AddTrack(std::move(path), length,
                    [colors = std::move(colors), setter = std::move(setter)](
                        GameObject& target, const RestPose&, float time) { setter(target, colors.Evaluate(time)); });
}

AnimationClip& AnimationClip::Alpha(std::string path, Keyframes<float> alphas) {
    return Float(std::move(path), std::move(alphas), [](GameObject& target, float alpha) {
        // A canvas group takes precedence, and the graphic's own colour is then left alone. With
        // neither component the track does nothing.
        if (auto* group = target.GetComponent<CanvasGroup>()) {
            group->SetAlpha(alpha);
        } else if (auto* graphic = target.GetComponent<Graphic>()) {
            graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
        }
    });
}

// Replaces the whole colour, alpha included. To fade and tint one graphic, add Alpha after Tint:
// Alpha keeps the red, green and blue it finds.
AnimationClip& AnimationClip::Tint(std::string path, Keyframes<Color> colors) {
    return Tint(std::move(path), std::move(colors), [](GameObject& target, const Color& color) {
        if (auto* graphic = target.GetComponent<Graphic>()) {
            graphic->SetColor(color);
        }
    });
}

}  // namespace engine
