/*
 * Cross-fades two images into a third. Begin() has to run before Blend(), and again after an image
 * or origin changes, because it works out the area that all three images cover; Blend() relies on
 * it and checks no bounds itself.
 */
#include "engines/blender.h"

namespace zomi::engines {

void Blender::Begin() {
    shared_ = {0, 0, size_.width, size_.height};
    // An origin is the image's pixel at position 0, so an image 100 wide with origin 30 covers -30
    // to 70. A missing image empties the area, which keeps Blend() from touching its rows.
    const auto clipTo = [this](const auto& area) {
        shared_ = area.image ? shared_.intersected({saturate(-Wide{area.origin.x}),
                                                    saturate(-Wide{area.origin.y}),
                                                    area.image->width(), area.image->height()})
                             : Rect{};
    };
    clipTo(source0_);
    clipTo(source1_);
    clipTo(destination_);
}

void Blender::SetParam(std::string_view name, Long value) {
    if (name == "Mode")
        mode_ = value;
}

void Blender::Blend(float factor) {
    if (mode_ != kCrossFade)
        return;
    for (Long y = 0; y < shared_.height; ++y) {
        const auto rowOf = [&](const auto& area) {
            return area.image->row(area.origin.y + shared_.top + y) +
                   (area.origin.x + shared_.left);
        };
        const Pixel* from = rowOf(source0_);
        const Pixel* to = rowOf(source1_);
        Pixel* result = rowOf(destination_);
        for (Long x = 0; x < shared_.width; ++x)
            result[x] = mix(from[x], to[x], 2 * factor);
    }
}

} // namespace zomi::engines
