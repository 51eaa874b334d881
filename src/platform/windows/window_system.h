#pragma once

#include "platform/windows/cursors.h"

#include <vector>

namespace zomi::platform::win32 {

class NativeWindow;

/// What the windows of one desktop have in common. Each of them keeps it alive, so the window class
/// is unregistered only after the last one has gone.
class WindowSystem {
public:
    /// The system answers many of our calls with messages before it returns. They are not the
    /// user's doing, so no handler hears of them while one of these lives.
    class OwnCall {
    public:
        explicit OwnCall(std::shared_ptr<WindowSystem> system) : system_(std::move(system)) {
            ++system_->ownCalls_;
        }

        ~OwnCall() { --system_->ownCalls_; }

        OwnCall(const OwnCall&) = delete;
        OwnCall& operator=(const OwnCall&) = delete;

    private:
        std::shared_ptr<WindowSystem> system_;
    };

    WindowSystem();
    ~WindowSystem();

    const wchar_t* canvasClass() const { return canvasClass_.c_str(); }
    bool insideOwnCall() const { return ownCalls_ > 0; }

    void add(NativeWindow& window);
    void remove(NativeWindow& window);

    /// Now if the window can be seen, else at the first grantFocus() that finds it so.
    void requestFocus(NativeWindow& window);
    void grantFocus();

    PointerShape pointer() const { return pointer_; }
    void setPointer(PointerShape shape);

    /// Null where the window's class decides.
    HCURSOR cursorOver(const NativeWindow& window) const;

    /// The system asks for the cursor only when the pointer moves, and never during a drag.
    void refreshCursor() const;

private:
    std::wstring canvasClass_;
    Cursors cursors_;
    std::vector<NativeWindow*> windows_;
    NativeWindow* awaitingFocus_ = nullptr;
    PointerShape pointer_ = PointerShape::Default;
    int ownCalls_ = 0;
};

} // namespace zomi::platform::win32
