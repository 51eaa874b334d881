#pragma once

#include "platform/window.h"

#include <memory>
#include <optional>

namespace zomi::platform {

enum class FunctionKey { F1, F2 };

/// The screen, the pointer and the keyboard. Without a display every call is harmless. Host thread
/// only; the windows must be destroyed before it.
class Desktop : public Interface {
public:
    /// Null without a display.
    virtual std::unique_ptr<Frame> createFrame() = 0;

    /// Delivers the pending events of our windows, where the host's own loop does not. Returns at
    /// once, and may be called from inside a handler.
    virtual void pumpEvents() = 0;

    /// Has a window of the host repainted now.
    virtual void updateHostWindow(WindowHandle window) = 0;

    /// Of the primary screen; zero without a display.
    virtual Size screenSize() = 0;
    virtual Long dotsPerInch() = 0;

    /// For a Windows system colour number, such as 5 for the background of a window.
    virtual Color systemColor(int number) = 0;

    /// Down now or pressed since the last call, whichever window has the focus. Called on every
    /// tick, so it does not wait for the display.
    virtual bool keyPressed(FunctionKey key) = 0;

    /// The pointer over all our windows. Unless it is Default it overrides each window's own.
    virtual void setPointer(PointerShape shape) = 0;
    virtual PointerShape pointer() = 0;

    /// In screen coordinates; nothing without a display.
    virtual std::optional<Point> pointerPosition() = 0;
    virtual void movePointer(Point position) = 0;

    /// Keeps the pointer inside an area of the screen, or frees it. Our windows go on getting their
    /// events meanwhile.
    virtual void confinePointer(std::optional<Rect> area) = 0;
};

} // namespace zomi::platform
