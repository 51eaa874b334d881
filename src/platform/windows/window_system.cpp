/*
 * Keeps what the windows of one desktop share: their window class, the pending focus request and
 * the pointer's shape. Windows are held as plain pointers, so each must be removed before it is
 * destroyed. Only one focus request can wait, and a newer one replaces it.
 */
#include "platform/windows/window_system.h"

#include "platform/windows/native_window.h"

#include <utility>

namespace zomi::platform::win32 {

// The object's address makes the class name unique among live instances in the process.
WindowSystem::WindowSystem()
    : canvasClass_(L"Zomi.Canvas." + std::to_wstring(reinterpret_cast<std::uintptr_t>(this))) {
    // Without CS_DBLCLKS, the second click of a double click arrives as a press like any other.
    const WNDCLASSW description{.lpfnWndProc = DefWindowProcW,
                                .hInstance = thisModule(),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = canvasClass()};
    RegisterClassW(&description);
}

WindowSystem::~WindowSystem() {
    UnregisterClassW(canvasClass(), thisModule());
}

void WindowSystem::add(NativeWindow& window) {
    windows_.push_back(&window);
}

void WindowSystem::remove(NativeWindow& window) {
    std::erase(windows_, &window);
    if (awaitingFocus_ == &window)
        awaitingFocus_ = nullptr;
}

void WindowSystem::requestFocus(NativeWindow& window) {
    awaitingFocus_ = &window;
    grantFocus();
}

void WindowSystem::grantFocus() {
    if (awaitingFocus_ && IsWindowVisible(awaitingFocus_->hwnd())) {
        // Held until SetFocus returns, as that sends messages first. The request is cleared before
        // the call, so a nested grantFocus() finds nothing to repeat.
        const OwnCall call = awaitingFocus_->ownCall();
        SetFocus(std::exchange(awaitingFocus_, nullptr)->hwnd());
    }
}

void WindowSystem::setPointer(PointerShape shape) {
    pointer_ = shape;
    refreshCursor();
}

// A shape set for the whole system wins over the window's own.
HCURSOR WindowSystem::cursorOver(const NativeWindow& window) const {
    return cursors_.of(pointer_ == PointerShape::Default ? window.pointer() : pointer_);
}

void WindowSystem::refreshCursor() const {
    // A window that has captured the mouse decides the cursor wherever the pointer is. If the
    // window found is not one of ours, the cursor is left alone.
    HWND pointedAt = GetCapture();
    if (POINT position; !pointedAt && GetCursorPos(&position))
        pointedAt = WindowFromPoint(position);
    for (const NativeWindow* window : windows_) {
        if (window->hwnd() == pointedAt) {
            const HCURSOR cursor = cursorOver(*window);
            SetCursor(cursor
                          ? cursor
                          : reinterpret_cast<HCURSOR>(GetClassLongPtrW(pointedAt, GCLP_HCURSOR)));
        }
    }
}

} // namespace zomi::platform::win32
