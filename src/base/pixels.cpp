#include "base/pixels.h"

#include <algorithm>
#include <cstring>

namespace zomi {

Pixel mix(Pixel from, Pixel to, float share) {
    const auto weight = static_cast<Pixel>(share > 0 ? std::min(share, 1.0F) * 256 : 0);
    const auto channels = [&](Pixel mask) {
        return (((from & mask) * (256 - weight) + (to & mask) * weight) >> 8) & mask;
    };
    return 0xFF000000U | channels(0x00FF00FF) | channels(0x0000FF00);
}

bool PixelBuffer::isSensible(Size size) {
    // Film strips are narrow and very long, so the limit is on the area.
    constexpr Wide kMostPixels = Wide{32} << 20;
    return size.width > 0 && size.height > 0 && Wide{size.width} * size.height <= kMostPixels;
}

PixelBuffer::PixelBuffer(Size size, Color background) {
    if (!isSensible(size))
        return;
    size_ = size;
    pixels_.assign(offset(size.height), background.pixel());
}

void PixelBuffer::fill(Rect area, Color color) {
    area = area.intersected(bounds());
    for (Long y = area.top; y < area.bottom(); ++y)
        std::fill_n(row(y) + area.left, area.width, color.pixel());
}

Rect PixelBuffer::copiedArea(Rect target, const PixelBuffer& source, Point origin) const {
    const Rect placedSource{saturate(Wide{target.left} - origin.x),
                            saturate(Wide{target.top} - origin.y), source.width(), source.height()};
    return target.intersected(bounds()).intersected(placedSource);
}

void PixelBuffer::copy(Rect target, const PixelBuffer& source, Point origin) {
    const Rect area = copiedArea(target, source, origin);
    if (area.empty())
        return;
    const auto fromX = static_cast<Long>(Wide{area.left} - target.left + origin.x);
    const auto fromY = static_cast<Long>(Wide{area.top} - target.top + origin.y);
    for (Long y = 0; y < area.height; ++y)
        std::memmove(row(area.top + y) + area.left, source.row(fromY + y) + fromX,
                     static_cast<std::size_t>(area.width) * sizeof(Pixel));
}

} // namespace zomi
