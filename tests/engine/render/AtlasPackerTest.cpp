/*
 * Checks how rectangles are packed into a fixed area: nothing overlaps or sticks out, little space
 * is lost, and the chosen spot is predictable. Place returns a position, or an empty result when
 * it refuses the piece. Each test builds its own packer, and results depend on the order of the
 * calls, since earlier pieces limit where later ones can go.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/AtlasPacker.h"

namespace {

using engine::AtlasPacker;

struct Placed {
    int x, y, width, height;
};

// Strict comparisons let pieces share an edge: one spanning x 0 to 10 does not overlap one
// starting at 10.
bool Overlap(const Placed& a, const Placed& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(AtlasPackerTest, PacksMixedSizesInsideTheAreaWithoutOverlapAndWithLittleWaste) {
    constexpr int kSide = 256;
    AtlasPacker packer(kSide, kSide);
    std::vector<Placed> placed;
    std::uint32_t seed = 12345;
    const auto next = [&](int limit) {
        seed = seed * 1664525u + 1013904223u;
        // Yields 1 to limit. The low bits of such a generator repeat quickly, so the lowest eight
        // are dropped first.
        return 1 + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(limit));
    };
    int area = 0;
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const int width = next(40);
        const int height = next(40);
        const auto spot = packer.Place(width, height);
        if (!spot) {
            continue;
        }
        const Placed rect{spot->x, spot->y, width, height};
        ASSERT_GE(rect.x, 0);
        ASSERT_GE(rect.y, 0);
        ASSERT_LE(rect.x + width, kSide);
        ASSERT_LE(rect.y + height, kSide);
        for (const Placed& other : placed) {
            ASSERT_FALSE(Overlap(rect, other)) << "at " << rect.x << "," << rect.y;
        }
        placed.push_back(rect);
        area += width * height;
    }
    EXPECT_GT(area, kSide * kSide * 7 / 10) << "small pieces should fill most of the gaps";
}

TEST(AtlasPackerTest, TakesTheLowestSpotAndOfThoseTheLeftmost) {
    AtlasPacker packer(100, 100);
    const auto spotOf = [&](int width, int height) {
        const auto spot = packer.Place(width, height);
        return spot ? std::pair{spot->x, spot->y} : std::pair{-1, -1};
    };
    EXPECT_EQ(spotOf(60, 50), (std::pair{0, 0}));
    EXPECT_EQ(spotOf(40, 20), (std::pair{60, 0}));
    EXPECT_EQ(spotOf(40, 20), (std::pair{60, 20}));
    EXPECT_EQ(spotOf(40, 40), (std::pair{60, 40}));
    EXPECT_EQ(spotOf(30, 10), (std::pair{0, 50}));
    // Spanning the whole width rests on the highest piece under it.
    EXPECT_EQ(spotOf(100, 20), (std::pair{0, 80}));
}

TEST(AtlasPackerTest, RefusesWhatDoesNotFitUntilCleared) {
    AtlasPacker packer(64, 64);
    EXPECT_FALSE(packer.Place(65, 1));
    EXPECT_FALSE(packer.Place(0, 4));
    ASSERT_TRUE(packer.Place(64, 64));
    EXPECT_FALSE(packer.Place(1, 1));
    packer.Clear();
    const auto again = packer.Place(64, 64);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->x, 0);
    EXPECT_EQ(again->y, 0);
}

}  // namespace
