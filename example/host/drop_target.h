#pragma once

#include <filesystem>
#include <optional>

#include <X11/Xlib.h>

namespace example {

struct Drop {
    std::filesystem::path file;
    /// From the window's top left corner.
    int x = 0;
    int y = 0;
};

/// Lets a window take files through the XDND protocol. A source addresses the top-level window, so
/// drops onto the embedded scene arrive here too.
class DropTarget {
public:
    DropTarget(Display* display, Window window);

    /// Wants to see every event. Answers the first local file once a drop is complete.
    std::optional<Drop> take(const XEvent& event);

private:
    Atom atom(const char* name) const { return XInternAtom(display_, name, False); }
    void answer(const char* message, long first, long second, long fourth);
    std::optional<Drop> finish(Atom property);

    Display* display_;
    Window window_;
    Window source_ = None;
    int x_ = 0;
    int y_ = 0;
};

} // namespace example
