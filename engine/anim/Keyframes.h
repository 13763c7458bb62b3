#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Interpolation.h"

namespace engine {

// One value at one time of a clip; `ease` shapes the segment that arrives here.
template <class T>
struct Keyframe {
    float time = 0.0f;
    T value{};
    Ease ease = Ease::Linear;
};

// A value over time, blended between keys. Before the first key it holds the
// first value, after the last key the last one.
template <class T>
class Keyframes {
public:
    Keyframes(std::initializer_list<Keyframe<T>> keys) : keys_(keys) {
        std::stable_sort(keys_.begin(), keys_.end(),
                         [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
    }

    float Length() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    bool Empty() const { return keys_.empty(); }

    T Evaluate(float time) const {
        if (keys_.empty()) {
            return T{};
        }
        if (time <= keys_.front().time) {
            return keys_.front().value;
        }
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            const Keyframe<T>& next = keys_[i];
            if (time < next.time) {
                const Keyframe<T>& previous = keys_[i - 1];
                const float span = next.time - previous.time;
                const float t = span > 0.0f ? (time - previous.time) / span : 1.0f;
                return interpolation::Blend(previous.value, next.value, engine::Evaluate(next.ease, t));
            }
        }
        return keys_.back().value;
    }

private:
    std::vector<Keyframe<T>> keys_;
};

}  // namespace engine
