#pragma once

#include <cstdint>

namespace engine {

// The game's random numbers, one process-wide generator that tests and
// --seed can fix. Integer ranges exclude the upper end, real ranges include
// both ends.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // A value in [min, maxExclusive); min itself when the range is empty.
    static int Range(int min, int maxExclusive);
    // A value in [min, max].
    static float Range(float min, float max);
};

}  // namespace engine
