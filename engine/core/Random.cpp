#include "engine/core/Random.h"

#include <random>

#include "engine/core/ProcessStatics.h"

namespace engine {
namespace {

constexpr std::uint32_t kDefaultSeed = 5489u;
ProcessStatic<std::mt19937, StaticScope::Program> generator{kDefaultSeed};

}  // namespace

void Random::InitState(std::uint32_t seed) { generator.Get().seed(seed); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    std::uniform_int_distribution<int> distribution(min, maxExclusive - 1);
    return distribution(generator.Get());
}

float Random::Range(float min, float max) {
    // Drawn over the generator's whole output, inclusive of its maximum, so
    // both ends of the range can come up.
    const double unit = static_cast<double>(generator.Get()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

}  // namespace engine
