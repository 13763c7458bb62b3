#include "engine/render/AtlasPacker.h"

#include <algorithm>

namespace engine {

AtlasPacker::AtlasPacker(int width, int height) : width_(std::max(0, width)), height_(std::max(0, height)) { Clear(); }

void AtlasPacker::Clear() { skyline_.assign(1, Segment{0, width_, 0}); }

std::optional<AtlasPacker::Spot> AtlasPacker::Place(int width, int height) {
    if (width <= 0 || height <= 0 || width > width_ || height > height_) {
        return std::nullopt;
    }
    std::optional<Spot> best;
    for (std::size_t first = 0; first < skyline_.size(); ++first) {
        const int x = skyline_[first].x;
        if (x + width > width_) {
            break;
        }
        // The rectangle rests on the highest segment it spans.
        int y = 0;
        for (std::size_t i = first; i < skyline_.size() && skyline_[i].x < x + width; ++i) {
            y = std::max(y, skyline_[i].height);
        }
        if (y + height <= height_ && (!best || y < best->y)) {
            best = Spot{x, y};
        }
    }
    if (!best) {
        return std::nullopt;
    }
    // The segments the rectangle covers give way to one at its bottom edge;
    // the part of the last one that sticks out to the right stays.
    const int right = best->x + width;
    std::vector<Segment> skyline;
    skyline.reserve(skyline_.size() + 2);
    for (const Segment& segment : skyline_) {
        const int end = segment.x + segment.width;
        if (end <= best->x || segment.x >= right) {
            skyline.push_back(segment);
            continue;
        }
        if (segment.x == best->x) {
            skyline.push_back({best->x, width, best->y + height});
        }
        if (end > right) {
            skyline.push_back({right, end - right, segment.height});
        }
    }
    skyline_.clear();
    for (const Segment& segment : skyline) {
        if (!skyline_.empty() && skyline_.back().height == segment.height) {
            skyline_.back().width += segment.width;
        } else {
            skyline_.push_back(segment);
        }
    }
    return best;
}

}  // namespace engine
