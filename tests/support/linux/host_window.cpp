#include "support/linux/host_window.h"

#include "support/linux/virtual_display.h"

#include <stdexcept>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace zomi::test {

HostWindow::HostWindow(Rect bounds) : display_(XOpenDisplay(nullptr)) {
    if (!display_)
        throw std::runtime_error("cannot open the display");
    XSynchronize(display_, True);
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), bounds.left, bounds.top,
                                  bounds.width, bounds.height, 0, 0, kBackground.pixel());
    XSelectInput(display_, window_, ExposureMask | KeyPressMask);
    XMapWindow(display_, window_);
    XEvent exposure;
    XWindowEvent(display_, window_, ExposureMask, &exposure);
}

HostWindow::~HostWindow() {
    destroy();
    XCloseDisplay(display_);
}

void HostWindow::destroy() {
    if (window_ != None)
        XDestroyWindow(display_, window_);
    window_ = None;
}

void HostWindow::resize(Long window, Size size) {
    XResizeWindow(display_, window, size.width, size.height);
}

void HostWindow::takeFocus() {
    XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
}

Long HostWindow::focusedWindow() const {
    Window window = None;
    int revertTo = 0;
    XGetInputFocus(display_, &window, &revertTo);
    return static_cast<Long>(window);
}

int HostWindow::keysReceived() {
    for (XEvent event; XCheckTypedEvent(display_, KeyPress, &event);)
        ++keysReceived_;
    return keysReceived_;
}

Point HostWindow::toScreen(Point position) const {
    Window child = None;
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), position.x, position.y,
                          &position.x, &position.y, &child);
    return position;
}

PixelBuffer HostWindow::capture(Rect area) const {
    const Point corner = toScreen({area.left, area.top});
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), corner.x, corner.y, area.width,
                              area.height, AllPlanes, ZPixmap);
    PixelBuffer pixels(area.size());
    for (Long y = 0; y < area.height; ++y)
        for (Long x = 0; x < area.width; ++x)
            pixels.row(y)[x] |= static_cast<Pixel>(XGetPixel(image, x, y));
    XDestroyImage(image);
    return pixels;
}

void HostWindow::movePointer(Point position) {
    const Point target = toScreen(position);
    XTestFakeMotionEvent(display_, -1, target.x, target.y, CurrentTime);
}

void HostWindow::movePointerBy(Point distance) {
    XTestFakeRelativeMotionEvent(display_, distance.x, distance.y, CurrentTime);
}

void HostWindow::sendButton(int button, bool down) {
    XTestFakeButtonEvent(display_, button, down, CurrentTime);
}

void HostWindow::hold(std::string_view key, bool down) {
    sendKey(XStringToKeysym(std::string(key).c_str()), down);
}

void HostWindow::type(std::string_view text) {
    for (const char character : text) {
        const KeySym symbol = character == '\n' ? XK_Return : static_cast<KeySym>(character);
        const bool shifted =
            XkbKeycodeToKeysym(display_, XKeysymToKeycode(display_, symbol), 0, 0) != symbol;
        if (shifted)
            sendKey(XK_Shift_L, true);
        sendKey(symbol, true);
        sendKey(symbol, false);
        if (shifted)
            sendKey(XK_Shift_L, false);
    }
}

void HostWindow::sendKey(unsigned long symbol, bool down) {
    const KeyCode code = XKeysymToKeycode(display_, symbol);
    if (code == 0)
        throw std::runtime_error("the keyboard has no such key");
    XTestFakeKeyEvent(display_, code, down, CurrentTime);
}

void provideScreen() {
    VirtualDisplay::start();
}

std::unique_ptr<EmbeddingHost> openHost(Rect bounds) {
    provideScreen();
    return std::make_unique<HostWindow>(bounds);
}

} // namespace zomi::test
