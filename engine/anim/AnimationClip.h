#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Keyframes.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// Where an animated object sat before any clip touched it. Slides, shakes and
// turns are offsets from here, so one clip serves objects laid out anywhere.
struct RestPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
};

// A short animation written in code: tracks that drive properties of the
// animator's object (path "") or of its descendants ("Panel/Title"). A clip
// lasts as long as its longest track. Two tracks on the same property of the
// same object: the later one wins.
class AnimationClip {
public:
    using FloatSetter = std::function<void(GameObject&, float)>;
    using ColorSetter = std::function<void(GameObject&, const Color&)>;

    AnimationClip() = default;

    // The local scale itself: a pop is {0, 1.2, 1} over a few tenths of a second.
    AnimationClip& Scale(std::string path, Keyframes<Vector3> scales);
    // Offsets from the rest position: slide in from off screen, out again.
    AnimationClip& Slide(std::string path, Keyframes<Vector3> offsets);
    // Euler degrees turned on top of the rest rotation.
    AnimationClip& Rotate(std::string path, Keyframes<Vector3> degrees);
    // A jitter about the rest position from `start` for `duration` seconds,
    // `strength` units at first and dying away, `frequency` swings a second.
    AnimationClip& Shake(std::string path, float start, float duration, float strength, float frequency = 25.0f);
    // Anything with a float setter: the alpha of a group, image or text.
    AnimationClip& Float(std::string path, Keyframes<float> values, FloatSetter setter);
    // A colour through a setter: flashes and tints.
    AnimationClip& Tint(std::string path, Keyframes<Color> colors, ColorSetter setter);
    // The alpha of a UI element: its canvas group's if it has one, else its image's or text's colour.
    AnimationClip& Alpha(std::string path, Keyframes<float> alphas);
    // The colour of an image or text.
    AnimationClip& Tint(std::string path, Keyframes<Color> colors);

    float Length() const { return length_; }
    bool Empty() const { return tracks_.empty(); }

    struct Track {
        std::string path;
        std::function<void(GameObject& target, const RestPose& rest, float time)> sample;
    };
    const std::vector<Track>& Tracks() const { return tracks_; }

private:
    AnimationClip& AddTrack(std::string path, float length,
                            std::function<void(GameObject&, const RestPose&, float)> sample);

    std::vector<Track> tracks_;
    float length_ = 0.0f;
};

}  // namespace engine
