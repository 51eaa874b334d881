#pragma once

#include "base/interface.h"
#include "base/pixels.h"

#include <functional>
#include <memory>
#include <string_view>

namespace zomi::test {

/// Runs step (a tick, or a pump) until done() holds. False when that takes absurdly long.
bool runUntil(const std::function<void()>& step, const std::function<bool()>& done);

/// A host's window on either system, and the user in front of it. Positions count from the window's
/// top left corner. The system has acted when a call returns, but the library learns of input a
/// little later: wait for its effect with runUntil().
class EmbeddingHost : public Interface {
public:
    static constexpr int kLeftButton = 1;
    static constexpr int kRightButton = 3;
    static constexpr int kWheelUp = 4;
    static constexpr int kWheelDown = 5;
    static constexpr Color kBackground{0x40, 0x40, 0x40};

    virtual Long handle() const = 0;

    /// One round of the host's own event loop.
    virtual void runLoop() {}

    /// Takes the windows inside with it.
    virtual void destroy() = 0;

    /// Any window, as a host sizes the scene by its handle.
    virtual void resize(Long window, Size size) = 0;

    virtual void takeFocus() = 0;
    virtual Long focusedWindow() const = 0;

    /// How many key presses the host itself has received.
    virtual int keysReceived() = 0;

    virtual Point toScreen(Point position) const = 0;

    /// What the screen shows there, whichever window it belongs to.
    virtual PixelBuffer capture(Rect area) const = 0;
    Pixel pixel(Point position) const;

    virtual void movePointer(Point position) = 0;
    virtual void movePointerBy(Point distance) = 0;
    void press(int button = kLeftButton) { sendButton(button, true); }
    void release(int button = kLeftButton) { sendButton(button, false); }
    void click(Point position, int button = kLeftButton);

    /// Takes X key names on both systems, joined by "+" for a chord: "a", "KP_Add", "Alt_L+F4".
    void tap(std::string_view chord);
    virtual void hold(std::string_view key, bool down) = 0;

    /// Printable ASCII and line feeds.
    virtual void type(std::string_view text) = 0;

private:
    virtual void sendButton(int button, bool down) = 0;
};

/// Makes sure that there is a screen of 1280 by 1024 to open windows on.
void provideScreen();

/// The plainest host of this system; its window can be seen.
std::unique_ptr<EmbeddingHost> openHost(Rect bounds);

} // namespace zomi::test
