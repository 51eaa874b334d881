/*
 * Operates the equalizer with the pointer and checks its values, return values and pixels. Values
 * run from 0 to 1, with 0.5 at the middle row, and grow as the pointer goes up. press and drag
 * tell whether a value changed, so a grip without movement gives false. A gripped band keeps the
 * drag until release, wherever the pointer goes.
 */
#include "engines/equalizer_control.h"

#include <gtest/gtest.h>

#include <limits>

namespace zomi::engines {
namespace {

constexpr Size kSize{300, 121};
constexpr Long kCentre = 60;
constexpr Long kThirdTrack = 78;

struct EqualizerControl : testing::Test {
    EqualizerControl() { control.resize(kSize); }

    PixelBuffer picture() const {
        PixelBuffer image(kSize);
        control.paint(image);
        return image;
    }

    Zm_equalizer control;
};

TEST_F(EqualizerControl, KeepsValuesInRange) {
    using Limits = std::numeric_limits<float>;
    // NaN compares false with both limits, so it needs a rule of its own and gives the flat 0.5.
    for (const auto& [given, kept] : {std::pair{0.05F, 0.05F},
                                      {-3.0F, 0.0F},
                                      {Limits::infinity(), 1.0F},
                                      {Limits::quiet_NaN(), 0.5F}}) {
        control.SetSliderValue(9, given);
        EXPECT_EQ(control.SliderValue(9), kept);
    }
    for (const int band : {-1, Zm_equalizer::kBands}) {
        control.SetSliderValue(band, 1);
        EXPECT_EQ(control.SliderValue(band), 0.5F);
    }
}

TEST_F(EqualizerControl, AGrippedHandleDoesNotJumpAndStaysWithThePointer) {
    EXPECT_FALSE(control.press({kThirdTrack, kCentre + 3}));
    EXPECT_FALSE(control.drag({kThirdTrack + 40, kCentre + 3}));
    // One pixel up moves band 2 by about 0.01, and the 40 pixels to the right do not hand the drag
    // to band 3.
    EXPECT_TRUE(control.drag({kThirdTrack + 40, kCentre + 2}));
    EXPECT_NEAR(control.SliderValue(2), 0.51, 0.003);
    EXPECT_EQ(control.SliderValue(3), 0.5F);

    EXPECT_TRUE(control.drag({0, -500}));
    EXPECT_FALSE(control.drag({0, -600}));
    EXPECT_EQ(control.SliderValue(2), 1);
    // The pointer is back at the height where the grip began, so the handle is too: the way beyond
    // the end is not added up.
    EXPECT_TRUE(control.drag({0, kCentre + 3}));
    EXPECT_EQ(control.SliderValue(2), 0.5F);

    control.release();
    EXPECT_FALSE(control.drag({kThirdTrack, 0}));
}

TEST_F(EqualizerControl, APressOnATrackBringsTheHandleThere) {
    EXPECT_FALSE(control.press({kSize.width, 20}));
    EXPECT_TRUE(control.press({kThirdTrack, 20}));
    control.release();
    EXPECT_GT(control.SliderValue(2), 0.8F);
    EXPECT_EQ(picture().row(20)[kThirdTrack], Zm_equalizer::Colors{}.line2.pixel());
}

TEST_F(EqualizerControl, AnyValueCanBeDraggedBackToExactlyFlat) {
    control.SetSliderValue(2, 0.523F);
    // 0.523 lies a little more than two pixels above the middle. Dragging by two pixels must not
    // leave the remaining 0.003 or so behind.
    control.press({kThirdTrack, kCentre - 2});
    control.drag({kThirdTrack, kCentre});
    EXPECT_EQ(control.SliderValue(2), 0.5F);
}

TEST_F(EqualizerControl, PaintsInTheGivenColours) {
    const PixelBuffer standard = picture();
    const Color green{0, 255, 0};
    control.SetColors({0, 0, 90}, {255, 255, 255}, green, {255, 0, 0});
    EXPECT_EQ(picture().row(kCentre)[0], green.pixel());
    control.SetDefaultColors();
    EXPECT_EQ(picture(), standard);
}

TEST_F(EqualizerControl, StaysInsideItsRectangleAtAnySize) {
    constexpr Long kMost = std::numeric_limits<Long>::max();
    const Color paper{255, 0, 255};
    const PixelBuffer blank({40, 40}, paper);
    for (const Long width : {-kMost, 0, 1, 7, 30, kMost}) {
        for (const Long height : {-kMost, 0, 1, 7, 30, kMost}) {
            control.resize({width, height});
            // Nothing is released between sizes, so a handle gripped at one size may be dragged at
            // the next.
            control.drag({kMost, -kMost});
            control.press({0, 0});
            PixelBuffer image = blank;
            control.paint(image);
            // With the control's own rectangle covered in paper, a pixel that still differs was
            // painted outside it.
            image.fill({0, 0, width, height}, paper);
            EXPECT_EQ(image, blank) << width << " x " << height;
        }
    }
}

} // namespace
} // namespace zomi::engines
