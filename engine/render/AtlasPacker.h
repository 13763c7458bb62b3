#pragma once

#include <optional>
#include <vector>

namespace engine {

// Finds room for rectangles in a fixed area, lowest free spot first, then
// leftmost (a skyline packer). Space is never handed back one rectangle at a
// time: Clear empties the whole area.
class AtlasPacker {
public:
    struct Spot {
        int x = 0;
        int y = 0;
    };

    AtlasPacker(int width, int height);

    // The top-left corner of a free width × height rectangle, now taken, or
    // nothing when there is no such room.
    std::optional<Spot> Place(int width, int height);
    void Clear();

private:
    // The filled height over [x, x + width).
    struct Segment {
        int x = 0;
        int width = 0;
        int height = 0;
    };

    int width_;
    int height_;
    std::vector<Segment> skyline_;
};

}  // namespace engine
