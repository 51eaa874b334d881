#pragma once

#include "base/pixels.h"

#include <array>
#include <optional>

namespace zomi::engines {

/// Ten faders under a response curve. It has no window: its owner shows what paint() draws, again
/// after every call that is not const, and passes the pointer on.
class Zm_equalizer {
public:
    static constexpr int kBands = 10;
    static constexpr float kFlat = 0.5F;

    struct Colors {
        Color back{0x10, 0x15, 0x1B};
        /// Handles and scale.
        Color fore{0xC9, 0xD4, 0xDE};
        /// The curve.
        Color line1{0x2F, 0xD4, 0xC4};
        /// The marks on the handles, and how far each is from the centre line.
        Color line2{0xFF, 0xB3, 0x47};
    };

    Zm_equalizer() { values_.fill(kFlat); }

    /// From 0 at the bottom to 1 at the top; a value that is no number means flat.
    void SetSliderValue(int band, float value);
    /// A band that does not exist is flat.
    float SliderValue(int band) const;

    void SetColors(Color back, Color fore, Color line1, Color line2) {
        colors_ = {back, fore, line1, line2};
    }
    void SetDefaultColors() { colors_ = {}; }

    void resize(Size size) { size_ = size; }

    /// Draws the whole control with its corner at (0, 0).
    void paint(PixelBuffer& image) const;

    /// True when the user has moved a band, which is the event SliderChanged.
    bool press(Point pointer);
    bool drag(Point pointer);
    void release() { grip_.reset(); }

private:
    struct Grip {
        int band = 0;
        /// From the pointer down to the middle of the handle.
        double offset = 0;
        Long pointerY = 0;
    };

    bool follow(const Grip& grip);

    std::array<float, kBands> values_{};
    Colors colors_;
    Size size_;
    std::optional<Grip> grip_;
};

} // namespace zomi::engines
