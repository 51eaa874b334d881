#include "engines/pointer_tracker.h"

#include <cstdlib>

namespace zomi::engines {

void PointerTracker::start(Rect area) {
    stop();
    pixels_ = 0;
    takenAt_ = desktop_.pointerPosition();
    if (!takenAt_)
        return;

    if (!area.empty()) {
        desktop_.confinePointer(area);
        desktop_.movePointer({saturate(Wide{area.left} + area.width / 2),
                              saturate(Wide{area.top} + area.height / 2)});
    }
    // The middle of the area may lie off the screen, so home is where the pointer has arrived.
    home_ = desktop_.pointerPosition().value_or(*takenAt_);
    lastX_ = home_.x;
    // A short leash leaves most of the area as room for the movement between two readings.
    constexpr Long kLongestLeash = 64;
    leash_ = area.empty() ? kLongestLeash : std::min(area.width / 8, kLongestLeash);
}

void PointerTracker::stop() {
    if (!takenAt_)
        return;
    desktop_.confinePointer(std::nullopt);
    desktop_.movePointer(*takenAt_);
    takenAt_.reset();
}

Long PointerTracker::position() {
    if (const auto pointer = takenAt_ ? desktop_.pointerPosition() : std::nullopt) {
        pixels_ += Wide{pointer->x} - lastX_;
        lastX_ = pointer->x;
        if (std::abs(Wide{lastX_} - home_.x) > leash_)
            recentre();
    }
    return saturate(pixels_ * kPositionPerPixel);
}

void PointerTracker::recentre() {
    desktop_.movePointer(home_);
    // Counting goes on from home and not from this reading, which may already hold new movement.
    // It only tells whether the pointer has moved at all: a remote desktop or a tablet refuses.
    const Wide x = desktop_.pointerPosition().value_or(home_).x;
    if (std::abs(x - home_.x) < std::abs(x - lastX_))
        lastX_ = home_.x;
}

} // namespace zomi::engines
