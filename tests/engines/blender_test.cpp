/*
 * Fades one 4 by 4 image into another and compares the whole result. The helper sets size, sources
 * and destination before Begin, and the mode between Begin and Blend.
 */
#include "engines/blender.h"

#include <gtest/gtest.h>

namespace zomi::engines {
namespace {

constexpr Color kRed{200, 0, 0};
constexpr Color kBlue{0, 0, 100};

PixelBuffer blend(float factor, Point from, Point to, Long mode = Blender::kCrossFade) {
    const PixelBuffer red({4, 4}, kRed);
    const PixelBuffer blue({4, 4}, kBlue);
    PixelBuffer result({4, 4});
    Blender blender;
    blender.SetDimensions(4, 4);
    blender.SetSource0(red, from);
    blender.SetSource1(blue, {});
    blender.SetDestination(result, to);
    blender.Begin();
    blender.SetParam("Mode", mode);
    blender.Blend(factor);
    blender.End();
    return result;
}

TEST(Blender, FadesWithinTheFirstHalfOfTheFactor) {
    // The fade is complete at 0.5, so 0.25 is the halfway mix: half of 200 and half of 100.
    for (const auto& [factor, color] : {std::pair{-1.0F, kRed},
                                        {0.0F, kRed},
                                        {0.25F, Color{100, 0, 50}},
                                        {0.5F, kBlue},
                                        {1.0F, kBlue}})
        EXPECT_EQ(blend(factor, {}, {}), PixelBuffer({4, 4}, color)) << factor;
    EXPECT_EQ(blend(0.25F, {}, {}, 0), PixelBuffer({4, 4}));
}

TEST(Blender, WritesOnlyWhereAllThreeImagesHavePixels) {
    PixelBuffer expected({4, 4});
    expected.fill({2, 0, 2, 2}, kRed);
    // A point names the pixel of its image where the blend begins. Column c of the blend is c - 1
    // in red and c + 1 in the result, so c has to be at least 1 and the result is filled from
    // column 2.
    EXPECT_EQ(blend(0, {-1, 1}, {1, -1}), expected);
    EXPECT_EQ(blend(0, {2'000'000'000, 0}, {-2'000'000'000, 0}), PixelBuffer({4, 4}));
}

} // namespace
} // namespace zomi::engines
