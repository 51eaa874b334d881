#pragma once

#include "base/pixels.h"

#include <functional>
#include <string_view>

struct _XDisplay;

namespace zomi::test {

/// Runs step (a tick, or a pump) until done() holds. False when that takes absurdly long.
bool runUntil(const std::function<void()>& step, const std::function<bool()>& done);

/// The window of a host that knows only Xlib, and the user in front of it. Positions count from the
/// window's top left corner. The X server has acted when a call returns, but the library learns of
/// input a little later: wait for its effect with runUntil().
class HostWindow {
public:
    static constexpr int kLeftButton = 1;
    static constexpr int kRightButton = 3;
    static constexpr int kWheelUp = 4;
    static constexpr int kWheelDown = 5;
    static constexpr Color kBackground{0x40, 0x40, 0x40};

    /// Opens DISPLAY, and returns once the window can be seen.
    explicit HostWindow(Rect bounds);
    ~HostWindow();

    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    Long handle() const { return static_cast<Long>(window_); }
    _XDisplay* display() const { return display_; }

    /// Takes the windows inside with it.
    void destroy();

    /// Any window, as a host sizes the scene by its handle.
    void resize(Long window, Size size);

    void takeFocus();
    Long focusedWindow() const;

    /// How many key presses the host itself has received.
    int keysReceived();

    Point toScreen(Point position) const;

    /// What the screen shows there, whichever window it belongs to.
    Pixel pixel(Point position) const;
    PixelBuffer capture(Rect area) const;

    void movePointer(Point position);
    void movePointerBy(Point distance);
    void press(int button = kLeftButton);
    void release(int button = kLeftButton);
    void click(Point position, int button = kLeftButton);

    /// Takes X key names, joined by "+" for a chord: "a", "KP_Add", "Alt_L+F4".
    void tap(std::string_view chord);
    void hold(std::string_view key, bool down);

    /// Printable ASCII and line feeds.
    void type(std::string_view text);

private:
    void sendKey(unsigned long symbol, bool down);

    _XDisplay* display_;
    unsigned long window_ = 0;
    int keysReceived_ = 0;
};

} // namespace zomi::test
