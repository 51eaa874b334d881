#pragma once

#include "artwork/item.h"

#include <span>

namespace zomi::artwork {

/// Which of an element's pictures is wanted.
enum class Face { Resting, Lit, Hovered, Head };

struct Pose {
    Face face = Face::Resting;
    /// The frame of a film strip: 0 at MIN, 1 at MAX.
    double share = 0;
};

/// How one kind of item is drawn. Either step may be missing.
struct Look {
    std::string_view kind;
    /// What never changes goes onto the faceplate, and may reach beyond the item.
    void (*engrave)(Canvas&, const Item&) = nullptr;
    /// One picture of an element, over its piece of the faceplate.
    void (*paint)(Canvas&, const Item&, Pose) = nullptr;
};

std::span<const Look> panelLooks();
std::span<const Look> controlLooks();
std::span<const Look> patternLooks();
std::span<const Look> turntableLooks();

/// A recess that leaves the whole area free.
void drawWell(Canvas& canvas, const QRect& area);

} // namespace zomi::artwork
