#pragma once

#include "base/pixels.h"

#include <string_view>

namespace zomi::engines {

/// Cross-fades two rectangles of equal size into a third. Set the dimensions and the three images,
/// then call Begin(), SetParam(), Blend() and End(); the images must live until End().
class Blender {
public:
    /// The value of the parameter "Mode" that selects the cross-fade.
    static constexpr Long kCrossFade = 16;

    void SetDimensions(Long width, Long height) { size_ = {width, height}; }
    void SetSource0(const PixelBuffer& image, Point origin) { source0_ = {&image, origin}; }
    void SetSource1(const PixelBuffer& image, Point origin) { source1_ = {&image, origin}; }
    void SetDestination(PixelBuffer& image, Point origin) { destination_ = {&image, origin}; }

    void Begin();
    void SetParam(std::string_view name, Long value);

    /// Shows source 0 at factor 0, and source 1 from 0.5 upward: a rollover holds its look for the
    /// first half of its time, so the fade has to begin there without a jump.
    void Blend(float factor);

    void End() { *this = {}; }

private:
    template <typename Image>
    struct Area {
        Image* image = nullptr;
        Point origin;
    };

    Size size_;
    Area<const PixelBuffer> source0_;
    Area<const PixelBuffer> source1_;
    Area<PixelBuffer> destination_;
    /// The part of the rectangle that lies inside all three images.
    Rect shared_;
    Long mode_ = 0;
};

} // namespace zomi::engines
