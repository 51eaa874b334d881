/*
 * Ties a Qt window to its X window and turns its Qt events into the program's own, in real pixels.
 * adopt() takes over the Qt window, puts it below its parent and installs the event filter; after
 * that, mouse, wheel and key events pass through eventFilter(), which posts the handlers' work
 * instead of running it within the event. Position, focus and stacking go the other way, to Qt or
 * straight to the X server. Windows of one group share the pointer shape, the window that holds a
 * drag and the one that still waits for the focus.
 */
#include "platform/linux/native_window.h"

#include "platform/linux/keyboard.h"
#include "platform/pen_pointer.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>

namespace zomi::platform {
namespace {

QCursor penCursor() {
    QImage picture(kPointerSide, kPointerSide, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < kPointerSide; ++y) {
        for (int x = 0; const char dot : kPenPicture.at(y)) {
            if (dot != ' ')
                picture.setPixelColor(x, y,
                                      dot == '#'   ? Qt::black
                                      : dot == 'o' ? Qt::white
                                                   : Qt::gray);
            ++x;
        }
    }
    return QCursor(QPixmap::fromImage(picture), kPenHotSpot.x, kPenHotSpot.y);
}

Point rounded(QPointF position) {
    return {qRound(position.x()), qRound(position.y())};
}

/// Qt scales each screen about its own top left corner.
Point onScreen(const QMouseEvent& event, const QWindow& window) {
    // On a screen with its corner at (1920, 0) and a scale of 2, the position (2020, 50) is (100,
    // 50) from the corner and becomes (2120, 100).
    const QPointF corner = window.screen()->geometry().topLeft();
    return rounded(corner + (event.globalPosition() - corner) * window.devicePixelRatio());
}

PointerEvent inWindow(const QMouseEvent& event, const QWindow& window) {
    return {rounded(event.position() * window.devicePixelRatio()), event.buttons() != Qt::NoButton};
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? KeyStroke::kShift : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? KeyStroke::kControl : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? KeyStroke::kAlt : 0);
}

void passOn(const XServer& server, const QKeyEvent& event, xcb_window_t receiver) {
    const bool down = event.type() == QEvent::KeyPress;
    const xcb_key_press_event_t message{
        .response_type = static_cast<std::uint8_t>(down ? XCB_KEY_PRESS : XCB_KEY_RELEASE),
        .detail = static_cast<xcb_keycode_t>(event.nativeScanCode()),
        .time = static_cast<xcb_timestamp_t>(event.timestamp()),
        .root = server.root(),
        .event = receiver,
        .state = static_cast<std::uint16_t>(event.nativeModifiers()),
        .same_screen = 1};
    server.send(xcb_send_event_checked, false, receiver,
                down ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                reinterpret_cast<const char*>(&message));
    server.sync();
}

} // namespace

QCursor toCursor(PointerShape shape) {
    switch (shape) {
    case PointerShape::Hourglass:
        return Qt::WaitCursor;
    case PointerShape::Blank:
        return Qt::BlankCursor;
    case PointerShape::Pen:
        return penCursor();
    default:
        return Qt::ArrowCursor;
    }
}

NativeWindow::NativeWindow(WindowGroup& group) : group_(group) {
    group_.windows.push_back(this);
}

NativeWindow::~NativeWindow() {
    std::erase(group_.windows, this);
    discard();
    if (toolkit_)
        server().sync();
}

void NativeWindow::discard() {
    // Taken off first, so that the events of the window's own end no longer reach us.
    if (window_)
        window_->removeEventFilter(this);
    owner_.reset();
    parent_.reset();
}

void WindowGroup::discardWindows() {
    // Newest first, so that children go before their frame.
    std::for_each(windows.rbegin(), windows.rend(), std::mem_fn(&NativeWindow::discard));
}

void NativeWindow::adopt(QObject* owner, QWindow* window, NativeWindow* parent) {
    owner_.reset(owner);
    window_ = window;
    // Before winId(), which creates the X window if there is none yet, so that it comes into being
    // inside its parent.
    if (parent)
        reparent(parent->id_);
    id_ = static_cast<xcb_window_t>(window->winId());
    window->installEventFilter(this);
    // Each window of the group connects this, so the windows may be discarded several times over,
    // which does no harm once the pointers are empty.
    connect(toolkit_, &QObject::destroyed, this, [this] { group_.discardWindows(); });
    refreshPointer();
    server().sync();
}

void NativeWindow::reparent(xcb_window_t parent) {
    // Our frame is a stranger to its children too: Qt activates a widget only below a foreign
    // window.
    std::unique_ptr<QWindow> standIn(QWindow::fromWinId(parent));
    window_->setParent(standIn.get());
    parent_ = std::move(standIn);
}

void NativeWindow::place(Rect bounds) {
    // Kept as asked for, even when empty: X gets a side of at least 1, and refreshVisible() hides
    // the window by the true size.
    size_ = {std::clamp(bounds.width, 0, Window::kLongestSide),
             std::clamp(bounds.height, 0, Window::kLongestSide)};
    if (!window_)
        return;
    const Rect real{toCoordinate(bounds.left), toCoordinate(bounds.top), std::max(size_.width, 1),
                    std::max(size_.height, 1)};
    // A Qt host may scale its windows. Qt is told the nearest it can express, the server the truth.
    const qreal scale = window_->devicePixelRatio();
    // At a scale of 1.5, a width of 100 becomes 67 for Qt, which stands for 100.5 real pixels. The
    // server's own call has to follow, to set the 100.
    applyGeometry({QPoint(real.left, real.top) / scale,
                   (QSize(real.width, real.height) / scale).expandedTo({1, 1})});
    server().place(id_, real);
    refreshVisible();
}

void NativeWindow::setShown(bool shown) {
    shown_ = shown;
    if (window_)
        refreshVisible();
}

void NativeWindow::refreshVisible() {
    // X has no empty windows.
    const bool visible = shown_ && size_.width > 0 && size_.height > 0;
    if (visible != isMapped())
        applyVisible(visible);
    server().sync();
}

void NativeWindow::moveToTop() {
    if (!window_)
        return;
    window_->raise();
    server().sync();
}

void NativeWindow::takeFocus() {
    // A window that the server refuses the focus is remembered, and tries again when it is
    // exposed. The group remembers just one, so a later request takes the place of an earlier one.
    if (window_)
        group_.awaitingFocus = server().setFocus(id_) ? nullptr : this;
}

void NativeWindow::claimAwaitedFocus() {
    if (group_.awaitingFocus == this)
        takeFocus();
}

void NativeWindow::setOwnPointer(PointerShape shape) {
    if (std::exchange(pointer_, shape) != shape)
        refreshPointer();
}

void NativeWindow::refreshPointer() {
    // A shape set for the group outranks the window's own, which is kept and returns when the
    // group goes back to Default.
    if (window_)
        applyPointer(group_.pointer == PointerShape::Default ? pointer_ : group_.pointer);
}

void NativeWindow::applyPointer(PointerShape shape) {
    window_->setCursor(toCursor(shape));
}

void NativeWindow::post(std::function<void()> work) {
    if (!toolkit_)
        return;
    // The window may be gone before the work's turn comes. The check lets the work use a bare
    // pointer to the window that it was posted on.
    toolkit_->post([self = QPointer<NativeWindow>(this), work = std::move(work)] {
        if (self)
            work();
    });
}

bool NativeWindow::eventFilter(QObject* /*watched*/, QEvent* event) {
    bool consumed = false;
    guarded([&] {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            takePress(static_cast<QMouseEvent&>(*event));
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            takeMoveOrRelease(static_cast<QMouseEvent&>(*event));
            break;
        case QEvent::Wheel:
            // The angle is read now, since the event does not outlive this call.
            post([this, angle = static_cast<QWheelEvent*>(event)->angleDelta().y()] {
                onWheel(angle);
            });
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // A key that takeKey() has passed on must not reach Qt as well, so the filter swallows
            // it.
            consumed = !takeKey(static_cast<QKeyEvent&>(*event));
            break;
        case QEvent::Expose:
            claimAwaitedFocus();
            break;
        default:
            break;
        }
    });
    return consumed;
}

void NativeWindow::takePress(const QMouseEvent& event) {
    group_.holdingPointer = this;
    // Asked before takeFocus(), which would make the answer useless, and posted ahead of the
    // press, so that the window learns of its focus first.
    if (server().focus() != id_)
        post([this] { report(&WindowEvents::focused); });
    takeFocus();

    const ButtonPress press{inWindow(event, *window_), event.button(),
                            event.flags().testFlag(Qt::MouseEventCreatedDoubleClick)};
    post([this, press] { onPress(press); });
}

void NativeWindow::takeMoveOrRelease(const QMouseEvent& event) {
    const bool release = event.type() == QEvent::MouseButtonRelease;
    const bool held = event.buttons() != Qt::NoButton;
    // While the pointer is confined, X no longer keeps a drag with the window it began in.
    NativeWindow* receiver = group_.holdingPointer ? group_.holdingPointer.data() : this;
    // Only after the receiver is chosen, so that the release that ends a drag still goes to the
    // window where it began. While another button is down, the drag goes on.
    if (!held)
        group_.holdingPointer.clear();
    if (!held && !release) {
        post([this, pointer = inWindow(event, *window_)] { onMove(pointer); });
        return;
    }

    // A drag may move the window, so the position is worked out only when its turn has come.
    receiver->post([receiver, release, held, position = onScreen(event, *window_)] {
        const std::optional<Point> origin = receiver->server().screenOrigin(receiver->id_);
        if (!origin)
            return;
        const PointerEvent pointer{{position.x - origin->x, position.y - origin->y}, held};
        if (release)
            receiver->report(&WindowEvents::released, pointer);
        else
            receiver->onMove(pointer);
    });
}

/// False for a key that is not ours.
bool NativeWindow::takeKey(const QKeyEvent& event) {
    // X gives a key to the window under the pointer whenever that lies inside the focused one.
    const xcb_window_t focus = server().focus();
    // Only a focused window around ours gets the key back. With the focus on the root or on a
    // window elsewhere, the key is treated as our own.
    if (focus != id_ && focus != server().root() && server().isInside(id_, focus)) {
        passOn(server(), event, focus);
        return false;
    }
    if (event.type() == QEvent::KeyPress) {
        const KeyStroke stroke{
            virtualKey(server(), event.nativeScanCode(), event.nativeVirtualKey()),
            shiftState(event.modifiers())};
        // Keys without a Windows code make no stroke, yet count as ours, so Qt still gets them.
        if (stroke.code != 0)
            post([this, stroke] { onKey(stroke); });
    }
    return true;
}

} // namespace zomi::platform
