#include "base/shapes.h"

#include <algorithm>
#include <cmath>

namespace zomi {
namespace {

/// Calls visit(x, y) for the pixels that the rectangle between two corners, grown by margin,
/// touches.
template <typename Visit>
void forPixelsNear(const PixelBuffer& image, Vertex a, Vertex b, double margin, Visit visit) {
    const auto touched = [margin](double one, double other, double size) {
        return std::pair{
            static_cast<Long>(std::clamp(std::min(one, other) - margin, 0.0, size)),
            static_cast<Long>(std::clamp(std::max(one, other) + margin + 1, 0.0, size))};
    };
    const auto [left, right] = touched(a.x, b.x, image.width());
    const auto [top, bottom] = touched(a.y, b.y, image.height());
    for (Long y = top; y < bottom; ++y)
        for (Long x = left; x < right; ++x)
            visit(x, y);
}

/// How much of a pixel is covered when its middle lies this far outside an outline.
float coverage(double distance) {
    return static_cast<float>(std::clamp(0.5 - distance, 0.0, 1.0));
}

double length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

double distanceToSegment(Vertex point, Vertex from, Vertex to) {
    const Vertex way{to.x - from.x, to.y - from.y};
    const Vertex offset{point.x - from.x, point.y - from.y};
    const double squared = way.x * way.x + way.y * way.y;
    const double along =
        squared > 0 ? std::clamp((offset.x * way.x + offset.y * way.y) / squared, 0.0, 1.0) : 0;
    return length(offset.x - along * way.x, offset.y - along * way.y);
}

void deposit(Pixel& pixel, Ink ink, float covered) {
    if (covered > 0)
        pixel = mix(pixel, ink.color.pixel(), ink.opacity * covered);
}

} // namespace

void strokePath(PixelBuffer& image, std::span<const Vertex> path, double width, Ink ink) {
    const auto columns = static_cast<std::size_t>(image.width());
    std::vector<float> mask(columns * image.height());
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vertex from = path[i > 0 ? i - 1 : 0];
        forPixelsNear(image, from, path[i], width / 2 + 1, [&](Long x, Long y) {
            const double distance = distanceToSegment({x + 0.5, y + 0.5}, from, path[i]);
            float& covered = mask[y * columns + x];
            covered = std::max(covered, coverage(distance - width / 2));
        });
    }
    for (Long y = 0; y < image.height(); ++y)
        for (Long x = 0; x < image.width(); ++x)
            deposit(image.row(y)[x], ink, mask[y * columns + x]);
}

void fillBox(PixelBuffer& image, Vertex centre, double width, double height, double radius,
             Ink ink) {
    radius = std::min({radius, width / 2, height / 2});
    const Vertex half{width / 2, height / 2};
    const Vertex topLeft{centre.x - half.x, centre.y - half.y};
    const Vertex bottomRight{centre.x + half.x, centre.y + half.y};
    forPixelsNear(image, topLeft, bottomRight, 1, [&](Long x, Long y) {
        // The outline runs at the radius around a smaller rectangle with sharp corners.
        const double pastX = std::abs(x + 0.5 - centre.x) - (half.x - radius);
        const double pastY = std::abs(y + 0.5 - centre.y) - (half.y - radius);
        const double distance =
            pastX > 0 && pastY > 0 ? length(pastX, pastY) : std::max(pastX, pastY);
        deposit(image.row(y)[x], ink, coverage(distance - radius));
    });
}

} // namespace zomi
