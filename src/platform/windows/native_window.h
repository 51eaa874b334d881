#pragma once

#include "platform/window.h"
#include "platform/windows/window_system.h"

#include <optional>

namespace zomi::platform::win32 {

struct Message {
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

/// A system window, and the translation of its messages into WindowEvents.
///
/// It is shared by the Window that the core holds, by its children and by every message in
/// progress, so a handler can destroy the Window without pulling the ground from under the
/// system's code. The handle is null once the system's window is gone, which also happens when a
/// host destroys the window that we are embedded in.
class NativeWindow : public Interface, public std::enable_shared_from_this<NativeWindow> {
public:
    /// A window of its own where there is no parent. Null when the system refuses.
    template <typename Kind>
    static std::shared_ptr<Kind> create(std::shared_ptr<WindowSystem> system,
                                        std::shared_ptr<NativeWindow> parent,
                                        const wchar_t* windowClass, DWORD style) {
        auto window = std::make_shared<Kind>();
        window->system_ = std::move(system);
        window->parent_ = std::move(parent);
        return window->open(windowClass, style) ? window : nullptr;
    }

    ~NativeWindow() override;

    HWND hwnd() const { return hwnd_; }
    const std::shared_ptr<WindowSystem>& system() const { return system_; }
    WindowSystem::OwnCall ownCall() const { return WindowSystem::OwnCall(system_); }

    void listen(WindowEvents events) { events_ = std::move(events); }
    void setBounds(Rect bounds);
    void setVisible(bool visible);
    void raise();

    PointerShape pointer() const { return pointer_; }
    void setPointer(PointerShape shape);

    /// Off the screen and silent for good.
    void retire();

    LRESULT send(UINT id, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(hwnd_, id, wParam, lParam);
    }

protected:
    /// Added to the number of a message that a control's parent hands back to the control.
    static constexpr UINT kReflected = WM_USER + 0x1C00;

    /// What this kind of window does with a message. Input passes through here too; the events for
    /// it are raised around this call.
    virtual LRESULT respond(Message message);

    /// Whether a press is reported as doubleClicked.
    virtual bool isDoubleClick(Message /*press*/) const { return false; }

    template <typename Handler, typename... Arguments>
    void emit(Handler WindowEvents::*event, Arguments... arguments) {
        // A copy, since the handler may replace or drop itself.
        if (const Handler handler = events_.*event; handler && !system_->insideOwnCall())
            handler(arguments...);
    }

private:
    static LRESULT CALLBACK windowProcedure(HWND hwnd, UINT id, WPARAM wParam, LPARAM lParam);

    bool open(const wchar_t* windowClass, DWORD style);
    void detach();
    LRESULT receive(Message message);
    LRESULT onPress(Message message);
    LRESULT onRelease(Message message);

    std::shared_ptr<WindowSystem> system_;
    std::shared_ptr<NativeWindow> parent_;
    HWND hwnd_ = nullptr;
    WNDPROC classProcedure_ = nullptr;
    WindowEvents events_;
    PointerShape pointer_ = PointerShape::Default;
    /// Where the pointer was last seen, from a press until the last button is released.
    std::optional<Point> drag_;
};

/// The members that every kind of Window has.
template <typename Kind, typename Native>
class WindowOver : public Kind {
public:
    explicit WindowOver(std::shared_ptr<Native> native) : native_(std::move(native)) {}
    ~WindowOver() override { native_->retire(); }

    void listen(WindowEvents events) override { native_->listen(std::move(events)); }
    void setBounds(Rect bounds) override { native_->setBounds(bounds); }
    void show() override { native_->setVisible(true); }
    void hide() override { native_->setVisible(false); }
    void raise() override { native_->raise(); }
    void focus() override { native_->system()->requestFocus(*native_); }
    void setPointer(PointerShape shape) override { native_->setPointer(shape); }

protected:
    std::shared_ptr<Native> native_;
};

/// An HWND has 32 significant bits, also in a 64-bit process.
inline HWND toSystem(WindowHandle handle) {
    return static_cast<HWND>(LongToHandle(handle));
}

} // namespace zomi::platform::win32
