#include "support/embedding_host.h"

#include "platform/windows/win32.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace zomi::test {
namespace {

using namespace platform::win32;

int virtualKey(std::string_view name) {
    static const std::map<std::string_view, int> kKeys = {
        {"Alt_L", VK_LMENU},    {"Control_L", VK_LCONTROL}, {"Shift_L", VK_LSHIFT},
        {"Return", VK_RETURN},  {"Escape", VK_ESCAPE},      {"Home", VK_HOME},
        {"End", VK_END},        {"Down", VK_DOWN},          {"Next", VK_NEXT},
        {"equal", VK_OEM_PLUS}, {"minus", VK_OEM_MINUS},    {"KP_Subtract", VK_SUBTRACT},
        {"KP_Add", VK_ADD}};
    if (name.size() == 1)
        return LOBYTE(VkKeyScanW(name.front()));
    if (name.front() == 'F')
        return VK_F1 - 1 + std::stoi(std::string(name.substr(1)));
    return kKeys.at(name);
}

void sendKey(int key, bool down) {
    const bool isExtended = key >= VK_PRIOR && key <= VK_DOWN;
    keybd_event(key, MapVirtualKeyW(key, MAPVK_VK_TO_VSC),
                (down ? 0 : KEYEVENTF_KEYUP) | (isExtended ? KEYEVENTF_EXTENDEDKEY : 0), 0);
}

/// When the pointer or the focus enters a window, Wine takes over the X server's idea of which keys
/// are down, and so lets go of ours. It asks that server for the pointer only after 100 ms without
/// input; by the time of the answer, all such news has arrived.
void catchUpWithTheDisplay() {
    Sleep(120);
    POINT ignored;
    GetCursorPos(&ignored);
    GetQueueStatus(QS_ALLINPUT);
}

class Win32Host final : public EmbeddingHost {
public:
    explicit Win32Host(Rect bounds) {
        static const ATOM kClass = [] {
            const WNDCLASSW description{.lpfnWndProc = DefWindowProcW,
                                        .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                        .hbrBackground = CreateSolidBrush(toSystem(kBackground)),
                                        .lpszClassName = L"Host"};
            return RegisterClassW(&description);
        }();
        window_ = CreateWindowExW(0, MAKEINTATOM(kClass), L"Host",
                                  WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, bounds.left, bounds.top,
                                  bounds.width, bounds.height, nullptr, nullptr, nullptr, nullptr);
        if (!window_)
            throw std::runtime_error("cannot open a window");
        SetForegroundWindow(window_);
        runLoop();
    }

    ~Win32Host() override { destroy(); }

    Long handle() const override { return HandleToLong(window_); }

    void runLoop() override {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
            keysReceived_ += message.hwnd == window_ && message.message == WM_KEYDOWN;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    void destroy() override { DestroyWindow(std::exchange(window_, nullptr)); }

    void resize(Long window, Size size) override {
        SetWindowPos(static_cast<HWND>(LongToHandle(window)), nullptr, 0, 0, size.width,
                     size.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void takeFocus() override { SetFocus(window_); }
    Long focusedWindow() const override { return HandleToLong(GetFocus()); }
    int keysReceived() override { return keysReceived_; }

    Point toScreen(Point position) const override {
        POINT point{position.x, position.y};
        ClientToScreen(window_, &point);
        return {point.x, point.y};
    }

    PixelBuffer capture(Rect area) const override {
        const BITMAPINFO layout = pixelLayout(area.size());
        void* bits = nullptr;
        const GdiObject<HBITMAP> bitmap(
            CreateDIBSection(nullptr, &layout, DIB_RGB_COLORS, &bits, nullptr, 0));
        const Owned<HDC, DeleteDC> copy(CreateCompatibleDC(nullptr));
        SelectObject(copy.get(), bitmap.get());
        // Without the window's styles, so that its children are not clipped away.
        const HDC screen = GetDCEx(window_, nullptr, DCX_CACHE);
        BitBlt(copy.get(), 0, 0, area.width, area.height, screen, area.left, area.top, SRCCOPY);
        ReleaseDC(window_, screen);
        GdiFlush();

        PixelBuffer pixels(area.size());
        for (Long i = 0; i < area.width * area.height; ++i)
            pixels.row(0)[i] |= static_cast<const Pixel*>(bits)[i];
        return pixels;
    }

    void movePointer(Point position) override {
        const Point target = toScreen(position);
        SetCursorPos(target.x, target.y);
    }

    void movePointerBy(Point distance) override {
        POINT now{};
        GetCursorPos(&now);
        SetCursorPos(now.x + distance.x, now.y + distance.y);
    }

    void hold(std::string_view key, bool down) override {
        if (down)
            catchUpWithTheDisplay();
        sendKey(virtualKey(key), down);
    }

    void type(std::string_view text) override {
        for (const char character : text) {
            const SHORT key = VkKeyScanW(character == '\n' ? '\r' : character);
            if (HIBYTE(key))
                sendKey(VK_LSHIFT, true);
            sendKey(LOBYTE(key), true);
            sendKey(LOBYTE(key), false);
            if (HIBYTE(key))
                sendKey(VK_LSHIFT, false);
        }
    }

private:
    void sendButton(int button, bool down) override {
        if (button == kLeftButton)
            mouse_event(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        else if (button == kRightButton)
            mouse_event(down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
        else if (down)
            mouse_event(MOUSEEVENTF_WHEEL, 0, 0, button == kWheelUp ? WHEEL_DELTA : -WHEEL_DELTA,
                        0);
    }

    HWND window_ = nullptr;
    int keysReceived_ = 0;
};

} // namespace

// scripts/with-wine has started it.
void provideScreen() {}

std::unique_ptr<EmbeddingHost> openHost(Rect bounds) {
    return std::make_unique<Win32Host>(bounds);
}

} // namespace zomi::test
