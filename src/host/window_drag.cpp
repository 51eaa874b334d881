#include "host/window_drag.h"

namespace zomi {

void WindowDrag::StartWindowDrag(Point grabbedAt) {
    if (stage_.FrameForm)
        grabbedAt_ = grabbedAt;
}

void WindowDrag::DragWindow(Point pointer) {
    if (!grabbedAt_ || !stage_.FrameForm)
        return;
    stage_.FrameForm->moveBy(
        {saturate(Wide{pointer.x} - grabbedAt_->x), saturate(Wide{pointer.y} - grabbedAt_->y)});
    // Lets the window arrive before the next move is measured against it.
    clock_.sleep(5);
}

} // namespace zomi
