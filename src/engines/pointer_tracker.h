#pragma once

#include "platform/desktop.h"

#include <optional>

namespace zomi::engines {

/// Adds up the pointer's sideways movement without an end stop, by fetching the pointer back to the
/// middle of its area whenever it strays.
class PointerTracker {
public:
    /// A relaxed 500 pixels a second is normal speed, and a flick of the wrist three times that,
    /// as on a record. The mouse speed can only make it finer.
    static constexpr Long kPositionPerPixel = 2;

    explicit PointerTracker(platform::Desktop& desktop) : desktop_(desktop) {}
    ~PointerTracker() { stop(); }

    PointerTracker(const PointerTracker&) = delete;
    PointerTracker& operator=(const PointerTracker&) = delete;

    /// Counts from 0, to the right, and keeps the pointer inside the area of the screen.
    void start(Rect area);

    /// Frees the pointer and puts it back where it was taken.
    void stop();

    /// After a stop it stays at its last value.
    Long position();

private:
    void recentre();

    platform::Desktop& desktop_;
    /// Set while tracking.
    std::optional<Point> takenAt_;
    Point home_;
    Long leash_ = 0;
    Long lastX_ = 0;
    Wide pixels_ = 0;
};

} // namespace zomi::engines
