/*
 * Checks that copying between pixel buffers is clipped to both of them, even for coordinates at
 * the limits of Long.
 */
#include "base/pixels.h"

#include <gtest/gtest.h>

#include <limits>

namespace zomi {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

TEST(Pixels, ACopyStopsAtTheEdgeOfItsSource) {
    PixelBuffer source({4, 4}, kRed);
    PixelBuffer target({8, 8}, kBlue);
    // Target column -1 takes source column 1, so source columns 1 to 3 land on -1 to 1, of which 0
    // and 1 exist. Source rows 0 to 3 land on 3 to 6.
    target.copy({-1, 2, 6, 6}, source, {1, -1});

    PixelBuffer expected({8, 8}, kBlue);
    expected.fill({0, 3, 2, 4}, kRed);
    EXPECT_EQ(target, expected);
}

TEST(Pixels, AbsurdGeometryDrawsNothing) {
    constexpr Long kMost = std::numeric_limits<Long>::max();
    constexpr Long kLeast = std::numeric_limits<Long>::min();
    EXPECT_TRUE(PixelBuffer({kMost, kMost}).empty());
    EXPECT_TRUE(PixelBuffer({-4, -4}).empty());

    const PixelBuffer source({4, 4}, kRed);
    PixelBuffer target({8, 8}, kBlue);
    // Adding a position and a size here would overflow Long.
    target.copy({kMost, kMost, kMost, kMost}, source, {kLeast, kLeast});
    target.copy({kLeast, kLeast, kMost, kMost}, source, {kMost, kMost});
    target.copy({0, 0, kLeast, 4}, source, {});
    EXPECT_EQ(target, PixelBuffer({8, 8}, kBlue));
}

} // namespace
} // namespace zomi
