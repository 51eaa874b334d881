#pragma once

#include "base/geometry.h"

#include <cstdint>
#include <vector>

namespace zomi {

/// 0xFFRRGGBB, which both backends show without conversion.
using Pixel = std::uint32_t;

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Color&) const = default;

    /// From 0xBBGGRR, the form that descriptions use.
    static constexpr Color fromValue(std::uint32_t value) {
        return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value >> 16)};
    }

    constexpr Pixel pixel() const {
        return 0xFF000000U | Pixel{red} << 16 | Pixel{green} << 8 | blue;
    }
};

/// from at share 0, to at share 1.
Pixel mix(Pixel from, Pixel to, float share);

/// Rows from top to bottom, without padding. Drawing is clipped.
class PixelBuffer {
public:
    /// Whether a buffer of this size has pixels, and few enough to be worth allocating.
    static bool isSensible(Size size);

    PixelBuffer() = default;

    /// Stays empty for a size that is not sensible.
    explicit PixelBuffer(Size size, Color background = {});

    Long width() const { return size_.width; }
    Long height() const { return size_.height; }
    Size size() const { return size_; }
    Rect bounds() const { return {0, 0, size_.width, size_.height}; }
    bool empty() const { return pixels_.empty(); }

    Pixel* row(Long y) { return pixels_.data() + offset(y); }
    const Pixel* row(Long y) const { return pixels_.data() + offset(y); }

    void fill(Rect area, Color color);

    /// Fills target with the part of source that begins at origin. Where that part reaches beyond
    /// the source, the pixels stay as they are.
    void copy(Rect target, const PixelBuffer& source, Point origin);

    /// The part of target that copy() would write.
    Rect copiedArea(Rect target, const PixelBuffer& source, Point origin) const;

    bool operator==(const PixelBuffer&) const = default;

private:
    std::size_t offset(Long y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width);
    }

    Size size_;
    std::vector<Pixel> pixels_;
};

} // namespace zomi
