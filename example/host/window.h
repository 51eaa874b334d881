#pragma once

#include "drop_target.h"
#include "event_strip.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <X11/Xlib.h>

namespace example {

/// The host's own window: room for the scene, and the event strip below it.
class HostWindow {
public:
    struct Listener {
        std::function<void()> closeRequested;
        std::function<void()> focused;
        std::function<void()> sceneClosed;
        std::function<void(const Drop&)> dropped;
    };

    /// Takes the size of the scene. Throws when there is no display.
    HostWindow(const std::string& title, int width, int height);

    Window handle() const { return window_; }
    EventStrip& strip() { return strip_; }

    /// Takes a scene that Zomi has moved into this window, and gives it its full size.
    void adopt(Window scene);

    /// Waits for the timeout unless there is something to report earlier.
    void dispatch(std::chrono::milliseconds timeout, const Listener& listener);

private:
    Display* display() const { return display_.get(); }
    void announce(const std::string& title);
    void handle(const XEvent& event, const Listener& listener);
    void followScene();

    int width_;
    int height_;
    std::unique_ptr<Display, int (*)(Display*)> display_;
    Window window_;
    Window scene_ = None;
    Atom deleteWindow_;
    EventStrip strip_;
    DropTarget dropTarget_;
};

} // namespace example
