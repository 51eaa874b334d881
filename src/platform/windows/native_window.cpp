#include "platform/windows/native_window.h"

#include "base/guard.h"

#include <windowsx.h>

#include <utility>

namespace zomi::platform::win32 {
namespace {

/// Posted to a window that has lost the pointer in the middle of a drag.
constexpr UINT kDragCutShort = WM_APP + 1;

PointerEvent pointerEvent(Message message) {
    constexpr WPARAM kButtons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2;
    return {{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)},
            (message.wParam & kButtons) != 0};
}

KeyStroke keyStroke(Message message) {
    const auto bitFor = [](int key, int bit) { return GetKeyState(key) < 0 ? bit : 0; };
    return {static_cast<int>(message.wParam), bitFor(VK_SHIFT, KeyStroke::kShift) |
                                                  bitFor(VK_CONTROL, KeyStroke::kControl) |
                                                  bitFor(VK_MENU, KeyStroke::kAlt)};
}

} // namespace

bool NativeWindow::open(const wchar_t* windowClass, DWORD style) {
    const auto call = ownCall();
    hwnd_ = CreateWindowExW(WS_EX_NOPARENTNOTIFY, windowClass, L"",
                            style | WS_CLIPSIBLINGS | (parent_ ? WS_CHILD : WS_POPUP), 0, 0, 0, 0,
                            parent_ ? parent_->hwnd() : nullptr, nullptr, thisModule(), nullptr);
    if (!hwnd_)
        return false;
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    classProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&windowProcedure)));
    system_->add(*this);
    // The system puts a new child below its siblings.
    if (parent_)
        raise();
    return true;
}

NativeWindow::~NativeWindow() {
    if (const HWND hwnd = hwnd_) {
        const auto call = ownCall();
        detach();
        DestroyWindow(hwnd);
    }
}

void NativeWindow::detach() {
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure_));
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    system_->remove(*this);
    hwnd_ = nullptr;
}

void NativeWindow::retire() {
    events_ = {};
    if (hwnd_ && GetCapture() == hwnd_)
        ReleaseCapture();
    setVisible(false);
}

void NativeWindow::setBounds(Rect bounds) {
    // Positions travel through 16-bit halves of a message.
    constexpr Long kFarthest = 32767 - Window::kLongestSide;
    const auto call = ownCall();
    SetWindowPos(hwnd_, nullptr, std::clamp(bounds.left, -kFarthest, kFarthest),
                 std::clamp(bounds.top, -kFarthest, kFarthest),
                 std::clamp(bounds.width, 0, Window::kLongestSide),
                 std::clamp(bounds.height, 0, Window::kLongestSide), SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeWindow::setVisible(bool visible) {
    const auto self = shared_from_this();
    const auto call = ownCall();
    ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
    system_->grantFocus();
}

void NativeWindow::raise() {
    const auto call = ownCall();
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void NativeWindow::setPointer(PointerShape shape) {
    pointer_ = shape;
    system_->refreshCursor();
}

LRESULT CALLBACK NativeWindow::windowProcedure(HWND hwnd, UINT id, WPARAM wParam, LPARAM lParam) {
    auto* window = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!window)
        return DefWindowProcW(hwnd, id, wParam, lParam);
    LRESULT result = 0;
    guarded([&] { result = window->shared_from_this()->receive({id, wParam, lParam}); });
    return result;
}

LRESULT NativeWindow::respond(Message message) {
    return hwnd_
               ? CallWindowProcW(classProcedure_, hwnd_, message.id, message.wParam, message.lParam)
               : 0;
}

LRESULT NativeWindow::receive(Message message) {
    switch (message.id) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDBLCLK:
        return onPress(message);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
        return onRelease(message);
    case WM_MOUSEMOVE:
        // The system repeats the position whenever the capture or a window changes.
        if (drag_ == pointerEvent(message).position)
            return 0;
        if (drag_)
            drag_ = pointerEvent(message).position;
        respond(message);
        emit(&WindowEvents::moved, pointerEvent(message));
        return 0;
    case WM_CAPTURECHANGED:
        // A message box or another program has taken the pointer, and with it the release.
        if (drag_ && reinterpret_cast<HWND>(message.lParam) != hwnd_)
            PostMessageW(hwnd_, kDragCutShort, 0, 0);
        break;
    case kDragCutShort:
        if (drag_ && GetCapture() != hwnd_)
            emit(&WindowEvents::released, PointerEvent{*std::exchange(drag_, std::nullopt)});
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        emit(&WindowEvents::keyDown, keyStroke(message));
        break;
    case WM_SETFOCUS:
        respond(message);
        emit(&WindowEvents::focused);
        return 0;
    case WM_SETCURSOR:
        if (const HCURSOR cursor = system_->cursorOver(*this);
            cursor && reinterpret_cast<HWND>(message.wParam) == hwnd_) {
            SetCursor(cursor);
            return TRUE;
        }
        break;
    case WM_PAINT:
        // The only sign that the host has shown the window that we are embedded in.
        system_->grantFocus();
        break;
    case WM_NCDESTROY:
        respond(message);
        detach();
        return 0;
    default:
        break;
    }
    return respond(message);
}

LRESULT NativeWindow::onPress(Message message) {
    // Before the control does so itself, so that no handler runs in the middle of its code.
    if (GetFocus() != hwnd_)
        SetFocus(hwnd_);
    const LRESULT result = respond(message);
    if (!IsWindowVisible(hwnd_))
        return result;

    drag_ = pointerEvent(message).position;
    if (GetCapture() != hwnd_)
        SetCapture(hwnd_);
    if (isDoubleClick(message))
        emit(&WindowEvents::doubleClicked);
    else
        emit(&WindowEvents::pressed, pointerEvent(message));
    return result;
}

LRESULT NativeWindow::onRelease(Message message) {
    const PointerEvent event = pointerEvent(message);
    // Without a press it is the tail of a click that went to another window.
    const bool pressedHere = drag_.has_value();
    if (!event.buttonHeld)
        drag_.reset();
    const LRESULT result = respond(message);
    if (!event.buttonHeld && GetCapture() == hwnd_)
        ReleaseCapture();
    if (pressedHere)
        emit(&WindowEvents::released, event);
    return result;
}

} // namespace zomi::platform::win32
