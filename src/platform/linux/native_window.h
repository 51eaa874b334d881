#pragma once

#include "base/guard.h"
#include "platform/linux/toolkit.h"
#include "platform/window.h"

#include <QPointer>
#include <QWindow>

#include <vector>

namespace zomi::platform {

class NativeWindow;

/// What the windows of one desktop share.
struct WindowGroup {
    std::vector<NativeWindow*> windows;
    PointerShape pointer = PointerShape::Default;
    /// Was to have the focus while it could not be seen.
    QPointer<NativeWindow> awaitingFocus;
    /// Got the press of the button that is being held.
    QPointer<NativeWindow> holdingPointer;

    void discardWindows();
};

struct ButtonPress {
    PointerEvent pointer;
    Qt::MouseButton button;
    bool secondClick;
};

/// What every kind of window has: an X window of its own, its place, its pointer and its input.
///
/// Input is posted, not handled inside Qt's event, so a handler can destroy any window at once.
/// When the host's Qt application ends first, the X window goes with it and every call is harmless.
class NativeWindow : public QObject {
public:
    ~NativeWindow() override;

    void setEvents(WindowEvents events) { events_ = std::move(events); }
    void place(Rect bounds);
    void setShown(bool shown);
    void moveToTop();
    void takeFocus();
    void setOwnPointer(PointerShape shape);
    void refreshPointer();

    /// Gives up everything it has of Qt's.
    void discard();

protected:
    explicit NativeWindow(WindowGroup& group);

    /// Takes over window, which belongs to owner or is it. parent may be null.
    void adopt(QObject* owner, QWindow* window, NativeWindow* parent);

    void reparent(xcb_window_t parent);

    /// Qt's side of the matter, in Qt's units.
    virtual void applyGeometry(QRect geometry) { window_->setGeometry(geometry); }
    virtual void applyVisible(bool visible) { window_->setVisible(visible); }
    virtual void applyPointer(PointerShape shape);

    virtual void onPress(ButtonPress press) { report(&WindowEvents::pressed, press.pointer); }
    virtual void onMove(PointerEvent pointer) { report(&WindowEvents::moved, pointer); }
    virtual void onKey(KeyStroke stroke) { report(&WindowEvents::keyDown, stroke); }
    /// In eighths of a degree, away from the user.
    virtual void onWheel(int /*angle*/) {}

    /// False when the handler has destroyed the window.
    template <typename Handler, typename... Arguments>
    bool report(Handler WindowEvents::*event, Arguments... arguments) {
        const QPointer<NativeWindow> self(this);
        if (const Handler handler = events_.*event)
            guarded([&] { handler(arguments...); });
        return !self.isNull();
    }

    /// For when the window has come into view.
    void claimAwaitedFocus();

    /// Runs work soon, unless the window has gone by then.
    void post(std::function<void()> work);

    /// Null once the toolkit has gone.
    QWindow* window() const { return window_; }

    /// Only while there is a window().
    const XServer& server() const { return toolkit_->server(); }

    WindowGroup& group() const { return group_; }
    xcb_window_t id() const { return id_; }

    /// As last placed.
    Size placedSize() const { return size_; }
    bool isShown() const { return shown_; }
    bool isMapped() const { return window_ && window_->isVisible(); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void takePress(const QMouseEvent& event);
    void takeMoveOrRelease(const QMouseEvent& event);
    bool takeKey(const QKeyEvent& event);
    void refreshVisible();

    WindowGroup& group_;
    QPointer<Toolkit> toolkit_ = Toolkit::running();
    std::unique_ptr<QWindow> parent_;
    std::unique_ptr<QObject> owner_;
    QPointer<QWindow> window_;
    xcb_window_t id_ = XCB_NONE;
    WindowEvents events_;
    Size size_;
    bool shown_ = false;
    PointerShape pointer_ = PointerShape::Default;
};

/// Implements what Window asks of Kind with a NativeWindow.
template <typename Kind, typename Native = NativeWindow>
class WindowOf : public Kind, public Native {
public:
    using Native::Native;

    void listen(WindowEvents events) override { Native::setEvents(std::move(events)); }
    void setBounds(Rect bounds) override { Native::place(bounds); }
    void show() override { Native::setShown(true); }
    void hide() override { Native::setShown(false); }
    void raise() override { Native::moveToTop(); }
    void focus() override { Native::takeFocus(); }
    void setPointer(PointerShape shape) override { Native::setOwnPointer(shape); }
};

QCursor toCursor(PointerShape shape);

} // namespace zomi::platform
