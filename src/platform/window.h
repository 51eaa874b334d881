#pragma once

#include "base/interface.h"
#include "base/pixels.h"
#include "platform/text_painter.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Windows have no border and no title bar, and all coordinates are screen pixels. Everything here
// belongs to the host's thread.

namespace zomi::platform {

/// An X11 window id or an HWND; 0 for none.
using WindowHandle = Long;

enum class PointerShape { Default, Hourglass, Blank, Pen };

struct PointerEvent {
    /// From the window's top left corner; outside it while a button is held.
    Point position;
    bool buttonHeld = false;
};

struct KeyStroke {
    static constexpr int kShift = 1;
    static constexpr int kControl = 2;
    static constexpr int kAlt = 4;

    /// A Windows virtual-key code, on every system.
    int code = 0;
    int shift = 0;
};

/// Handlers may be empty. They run for the user's input only, never from inside a member of the
/// window. A handler may destroy its window, and no event follows after that.
struct WindowEvents {
    /// Any button but the wheel; the second click of a double click too. The window has been given
    /// the keyboard focus by then, and gets the moves and the release wherever the pointer goes.
    std::function<void(PointerEvent)> pressed;
    std::function<void(PointerEvent)> moved;
    std::function<void(PointerEvent)> released;
    /// Only the window that has the focus hears of a key.
    std::function<void(KeyStroke)> keyDown;
    /// The user has moved the keyboard focus here.
    std::function<void()> focused;
    /// List boxes only. For a click it comes before pressed.
    std::function<void()> selectionChanged;
    /// List boxes only, in place of the second pressed.
    std::function<void()> doubleClicked;
};

/// Hidden at first. Destroying it takes it off the screen at once; the system's window goes as soon
/// as none of its handlers is running.
class Window : public Interface {
public:
    /// Larger sizes are cut to this, negative ones to nothing.
    static constexpr Long kLongestSide = 4096;

    virtual void listen(WindowEvents events) = 0;

    /// In the parent's coordinates; the screen's when there is no parent.
    virtual void setBounds(Rect bounds) = 0;

    virtual void show() = 0;
    virtual void hide() = 0;

    /// Above its siblings.
    virtual void raise() = 0;

    /// Gives it the keyboard focus; if it cannot be seen yet, as soon as it can.
    virtual void focus() = 0;

    /// Shows while the desktop's pointer is the default one.
    virtual void setPointer(PointerShape shape) = 0;
};

/// A window that repaints itself from a persistent image, and is black beyond it.
class Canvas : public Window {
public:
    /// Empty at first; assign to it to size it. Changes show once their area is repainted.
    virtual PixelBuffer& image() = 0;

    /// Marks an area for the next repaint.
    virtual void invalidate(Rect area) = 0;

    /// Repaints what is marked, and no more, before it returns.
    virtual void update() = 0;

    /// Like image().copy(), but straight onto the screen: the image stays as it is and comes back
    /// when the area is next repainted.
    virtual void copyToScreen(Rect target, const PixelBuffer& source, Point origin) = 0;
};

struct TextStyle {
    Font font;
    Color text;
    Color background;
};

/// Single selection, in the order of insertion, without scroll bars.
class ListBox : public Window {
public:
    virtual void setStyle(const TextStyle& style, Long rowHeight) = 0;

    virtual void clear() = 0;
    virtual void append(std::string_view entry) = 0;
    virtual Long count() = 0;

    /// Empty for an index outside the list.
    virtual std::string entry(Long index) = 0;

    /// -1 for none.
    virtual Long selection() = 0;

    /// Takes -1 or the index of an entry, which is scrolled into view.
    virtual void select(Long index) = 0;

    virtual Long topIndex() = 0;

    /// Takes the index of an entry, and scrolls no further than is needed to show the last one.
    virtual void setTopIndex(Long index) = 0;
};

/// Multi-line plain text with word wrap and the clipboard. Lines end in CR LF on every system. The
/// selection stays when the focus goes.
class TextBox : public Window {
public:
    virtual void setStyle(const TextStyle& style) = 0;

    virtual std::string text() = 0;
    virtual void setText(std::string_view text) = 0;
    virtual std::string selectedText() = 0;
};

/// A canvas that stands alone or inside a window of the host, which may also move and resize it by
/// its handle. Its children must be destroyed before it. It survives the loss of the host's window.
class Frame : public Canvas {
public:
    virtual WindowHandle handle() = 0;
    virtual void setTitle(std::string_view title) = 0;

    /// Becomes a child of the host's window, at its top left corner, and stays hidden or shown as
    /// it is. A handle that names no window changes nothing.
    virtual void embedInto(WindowHandle parent) = 0;

    /// Where it is on the screen now.
    virtual Rect screenBounds() = 0;
    virtual void moveBy(Point distance) = 0;
    virtual void minimize() = 0;

    /// Children; null when the system refuses.
    virtual std::unique_ptr<Canvas> createCanvas() = 0;
    virtual std::unique_ptr<ListBox> createListBox() = 0;
    virtual std::unique_ptr<TextBox> createTextBox() = 0;
};

} // namespace zomi::platform
