/*
 * Holds the X11 window that the scene sits in and turns server events into listener calls. The
 * constructor creates the window, adopt() names the scene, and each dispatch() repaints the strip,
 * waits, and empties the event queue through handle(). scene_ is None before adopt() and again
 * once the scene is destroyed.
 */
#include "window.h"

#include <stdexcept>

#include <X11/Xutil.h>
#include <poll.h>

namespace example {
namespace {

Display* openDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        throw std::runtime_error("cannot open the X11 display");
    // The scene and the source of a drop are others' windows, and may be gone at any moment.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return display;
}

} // namespace

// display_ is declared before what is made on it, so it opens first and closes last.
HostWindow::HostWindow(const std::string& title, int width, int height)
    : width_(width), height_(height), display_(openDisplay(), XCloseDisplay),
      window_(XCreateSimpleWindow(display(), DefaultRootWindow(display()), 0, 0, width,
                                  height + EventStrip::kHeight, 0, 0, EventStrip::kBackground)),
      deleteWindow_(XInternAtom(display(), "WM_DELETE_WINDOW", False)),
      strip_(display(), window_, height, width), dropTarget_(display(), window_) {
    announce(title);
    // SubstructureNotifyMask reports the scene's moves and its end, FocusChangeMask the window's
    // own focus.
    XSelectInput(display(), window_, FocusChangeMask | SubstructureNotifyMask);
    XMapWindow(display(), window_);
    // Zomi has its own connection to the server, on which it must find the window.
    XSync(display(), False);
}

void HostWindow::announce(const std::string& title) {
    XSizeHints size{};
    size.flags = PMinSize | PMaxSize | PWinGravity;
    size.min_width = size.max_width = width_;
    size.min_height = size.max_height = height_ + EventStrip::kHeight;
    // With this gravity a requested position means the window's content, not its frame, as
    // followScene() needs.
    size.win_gravity = StaticGravity;
    XSetWMNormalHints(display(), window_, &size);
    XStoreName(display(), window_, title.c_str());
    XSetWMProtocols(display(), window_, &deleteWindow_, 1);
}

void HostWindow::adopt(Window scene) {
    scene_ = scene;
    // Zomi leaves the window at its unscaled size, whatever the resolution class.
    XResizeWindow(display(), scene_, width_, height_);
    XSync(display(), False);
}

void HostWindow::dispatch(std::chrono::milliseconds timeout, const Listener& listener) {
    strip_.repaint();
    pollfd connection{ConnectionNumber(display()), POLLIN, 0};
    // Xlib may already hold events that it read earlier. poll() sees only the socket and would
    // sleep on them.
    if (XPending(display()) == 0)
        poll(&connection, 1, static_cast<int>(timeout.count()));
    while (XPending(display()) > 0) {
        XEvent event;
        XNextEvent(display(), &event);
        handle(event, listener);
    }
}

void HostWindow::handle(const XEvent& event, const Listener& listener) {
    if (const auto drop = dropTarget_.take(event)) {
        listener.dropped(*drop);
    } else if (event.type == ClientMessage &&
               static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow_) {
        listener.closeRequested();
    } else if (event.type == FocusIn && event.xfocus.mode == NotifyNormal && scene_ != None &&
               (event.xfocus.detail == NotifyAncestor || event.xfocus.detail == NotifyNonlinear)) {
        // These details mean focus from outside, not back from a child window, so handing it on
        // causes no loop. NotifyNormal leaves out grabs.
        XSetInputFocus(display(), scene_, RevertToParent, CurrentTime);
        XSync(display(), False);
        listener.focused();
    } else if (event.type == ConfigureNotify && event.xconfigure.window == scene_) {
        followScene();
    } else if (event.type == DestroyNotify && event.xdestroywindow.window == scene_) {
        // Cleared first, so that a later FocusIn is not passed to a dead window.
        scene_ = None;
        listener.sceneClosed();
    }
}

/// Dragging the scene by its grip would slide it out of sight. The whole window moves instead.
void HostWindow::followScene() {
    XWindowAttributes scene;
    // The move to 0, 0 below raises another ConfigureNotify, which ends here.
    if (!XGetWindowAttributes(display(), scene_, &scene) || (scene.x == 0 && scene.y == 0))
        return;
    int left = 0;
    int top = 0;
    Window child = None;
    // Asked before the scene moves back: dragged to 30, 20 in a window at 100, 100 it gives 130,
    // 120, the window's new place.
    XTranslateCoordinates(display(), scene_, scene.root, 0, 0, &left, &top, &child);
    XMoveWindow(display(), scene_, 0, 0);
    XMoveWindow(display(), window_, left, top);
    XSync(display(), False);
}

} // namespace example
