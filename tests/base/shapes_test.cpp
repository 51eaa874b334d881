/*
 * Measures drawn shapes by their total ink and compares it with the area geometry predicts.
 */
#include "base/shapes.h"

#include <gtest/gtest.h>

#include <numbers>

namespace zomi {
namespace {

constexpr Color kBlue{0, 0, 255};

// Sums the lowest byte, which holds blue: 255 counts as one whole pixel.
double inkedArea(const PixelBuffer& image) {
    double area = 0;
    for (Long y = 0; y < image.height(); ++y)
        for (Long x = 0; x < image.width(); ++x)
            area += (image.row(y)[x] & 0xFF) / 255.0;
    return area;
}

TEST(Shapes, InkAsMuchAsTheyCover) {
    PixelBuffer disc({40, 40});
    fillBox(disc, {20.3, 19.6}, 20, 20, 99, {kBlue});
    // The corner radius of 99 is cut to 10, which makes the box a disc.
    EXPECT_NEAR(inkedArea(disc), 100 * std::numbers::pi, 1);

    // There and back again, far beyond both edges.
    const std::vector<Vertex> path{{-1e12, 10.3}, {1e12, 10.3}, {-1e12, 10.3}};
    PixelBuffer line({40, 40});
    strokePath(line, path, 2.5, {kBlue, 0.5F});
    // Expects 50. Inking the way back separately would give about 75.
    EXPECT_NEAR(inkedArea(line), 40 * 2.5 * 0.5, 1);
}

} // namespace
} // namespace zomi
