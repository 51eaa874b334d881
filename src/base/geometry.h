/*
 * Integer value types for positions and areas. A Rect stores its corner and size and derives the
 * far edges in Wide, which its hit test and intersection both build on.
 */
#pragma once

#include "base/numbers.h"

#include <algorithm>

namespace zomi {

struct Point {
    Long x = 0;
    Long y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    Long width = 0;
    Long height = 0;

    bool operator==(const Size&) const = default;
};

/// Descriptions may hold any numbers, so the far edges are computed without overflow.
struct Rect {
    Long left = 0;
    Long top = 0;
    Long width = 0;
    Long height = 0;

    bool operator==(const Rect&) const = default;

    Wide right() const { return Wide{left} + width; }
    Wide bottom() const { return Wide{top} + height; }
    Size size() const { return {width, height}; }
    bool empty() const { return width <= 0 || height <= 0; }

    /// A point on an edge is outside.
    bool surrounds(double x, double y) const {
        // With left 0 and width 1, x = 0.5 is inside but 0 and 1 are not. An empty rectangle
        // surrounds nothing.
        return left < x && x < static_cast<double>(right()) && top < y &&
               y < static_cast<double>(bottom());
    }

    Rect intersected(const Rect& other) const {
        const Long x = std::max(left, other.left);
        const Long y = std::max(top, other.top);
        // Rectangles that lie apart give a negative extent: spans 0 to 10 and 20 to 25 give 10 -
        // 20 = -10, which counts as empty below.
        const Rect shared{x, y, saturate(std::min(right(), other.right()) - x),
                          saturate(std::min(bottom(), other.bottom()) - y)};
        return shared.empty() ? Rect{} : shared;
    }
};

} // namespace zomi
