#pragma once

#include "base/pixels.h"

#include <span>

namespace zomi {

/// A place between pixels: the pixel (0, 0) reaches from 0 to 1, with its middle at 0.5.
struct Vertex {
    double x = 0;
    double y = 0;
};

struct Ink {
    Color color;
    float opacity = 1;
};

// Both draw anti-aliased and clipped, from finite coordinates.

/// A line through the vertices, with round joints and ends. Where it overlaps itself it is inked
/// only once.
void strokePath(PixelBuffer& image, std::span<const Vertex> path, double width, Ink ink);

/// A rectangle whose corners are rounded with the radius.
void fillBox(PixelBuffer& image, Vertex centre, double width, double height, double radius,
             Ink ink);

} // namespace zomi
