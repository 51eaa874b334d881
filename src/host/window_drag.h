#pragma once

#include "elements/stage.h"
#include "platform/clock.h"

#include <optional>

namespace zomi {

/// Moves the scene window so that the point at which it was grabbed stays under the pointer.
class WindowDrag {
public:
    WindowDrag(Stage& stage, platform::Clock& clock) : stage_(stage), clock_(clock) {}

    void StartWindowDrag(Point grabbedAt);

    /// Call it for every move of the pointer, given in the window's own pixels.
    void DragWindow(Point pointer);

    void end() { grabbedAt_.reset(); }

private:
    Stage& stage_;
    platform::Clock& clock_;
    std::optional<Point> grabbedAt_;
};

} // namespace zomi
