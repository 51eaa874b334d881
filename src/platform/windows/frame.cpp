#include "platform/windows/frame.h"

#include "platform/windows/controls.h"

namespace zomi::platform::win32 {
namespace {

/// Shows the part of source that begins at origin and must lie within it.
void blit(HDC screen, Rect target, const PixelBuffer& source, Point origin) {
    if (target.empty())
        return;
    // Handing over just these rows spares us the system's bottom-up counting of a source's rows.
    const BITMAPINFO layout = pixelLayout({source.width(), target.height});
    SetDIBitsToDevice(screen, target.left, target.top, target.width, target.height, origin.x, 0, 0,
                      target.height, source.row(origin.y), &layout, DIB_RGB_COLORS);
}

class NativeCanvas final : public NativeWindow {
public:
    static std::shared_ptr<NativeCanvas> create(const std::shared_ptr<WindowSystem>& system,
                                                std::shared_ptr<NativeWindow> parent) {
        return NativeWindow::create<NativeCanvas>(system, std::move(parent), system->canvasClass(),
                                                  WS_CLIPCHILDREN);
    }

    PixelBuffer image;

private:
    LRESULT respond(Message message) override {
        switch (message.id) {
        case WM_PAINT:
            paint();
            return 0;
        case WM_ERASEBKGND:
            return TRUE;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            if (const LRESULT brush =
                    SendMessageW(reinterpret_cast<HWND>(message.lParam), kReflected + message.id,
                                 message.wParam, message.lParam))
                return brush;
            break;
        case WM_GETDLGCODE:
            // A host that is a dialog would use these to move the focus.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_CLOSE:       // Only the core closes a scene; an edit control asks for it on Escape.
        case WM_CONTEXTMENU: // The right button works the elements, not the host's menu.
            return 0;
        default:
            break;
        }
        return NativeWindow::respond(message);
    }

    void paint() {
        PAINTSTRUCT painting;
        const HDC screen = BeginPaint(hwnd(), &painting);
        if (!screen)
            return;
        const Rect covered = fromSystem(painting.rcPaint).intersected(image.bounds());
        blit(screen, covered, image, {covered.left, covered.top});
        ExcludeClipRect(screen, 0, 0, image.width(), image.height());
        FillRect(screen, &painting.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EndPaint(hwnd(), &painting);
    }
};

/// To the painting functions a null handle means the whole screen, so a lost window stays away
/// from them.
template <typename Kind>
class CanvasOver : public WindowOver<Kind, NativeCanvas> {
public:
    using WindowOver<Kind, NativeCanvas>::WindowOver;

    PixelBuffer& image() override { return this->native_->image; }

    void invalidate(Rect area) override {
        const RECT marked = toSystem(area.intersected({0, 0, MAXSHORT, MAXSHORT}));
        if (hwnd())
            InvalidateRect(hwnd(), &marked, FALSE);
    }

    void update() override {
        if (hwnd())
            UpdateWindow(hwnd());
    }

    void copyToScreen(Rect target, const PixelBuffer& source, Point origin) override {
        const Rect area = image().copiedArea(target, source, origin);
        if (area.empty() || !hwnd())
            return;
        const HDC screen = GetDC(hwnd());
        blit(screen, area, source,
             {saturate(Wide{area.left} - target.left + origin.x),
              saturate(Wide{area.top} - target.top + origin.y)});
        ReleaseDC(hwnd(), screen);
    }

protected:
    HWND hwnd() const { return this->native_->hwnd(); }
};

class SystemFrame final : public CanvasOver<Frame> {
public:
    using CanvasOver::CanvasOver;

    WindowHandle handle() override { return HandleToLong(hwnd()); }

    void setTitle(std::string_view title) override {
        SetWindowTextW(hwnd(), toWide(title).c_str());
    }

    void embedInto(WindowHandle parent) override {
        // The host's window procedure runs inside these calls and may end the library.
        const auto native = native_;
        const HWND window = hwnd();
        const HWND host = toSystem(parent);
        if (!window || !IsWindow(host) || host == window || IsChild(window, host))
            return;

        const auto call = native->ownCall();
        const HWND focused = GetFocus();
        if (IsIconic(window))
            ShowWindow(window, IsWindowVisible(window) ? SW_SHOWNOACTIVATE : SW_HIDE);
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        SetWindowLongPtrW(window, GWL_STYLE, (style & ~LONG_PTR{LONG(WS_POPUP)}) | WS_CHILD);
        SetParent(window, host);
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        if (focused == window || IsChild(window, focused)) {
            SetActiveWindow(GetAncestor(host, GA_ROOT));
            SetFocus(focused);
        }
        native->system()->grantFocus();
    }

    Rect screenBounds() override {
        RECT bounds{};
        GetWindowRect(hwnd(), &bounds);
        return fromSystem(bounds);
    }

    void moveBy(Point distance) override {
        const Rect now = screenBounds();
        POINT corner{now.left, now.top};
        ScreenToClient(GetAncestor(hwnd(), GA_PARENT), &corner);
        setBounds({saturate(Wide{corner.x} + distance.x), saturate(Wide{corner.y} + distance.y),
                   now.width, now.height});
    }

    void minimize() override {
        const auto call = native_->ownCall();
        ShowWindow(hwnd(), SW_MINIMIZE);
    }

    std::unique_ptr<Canvas> createCanvas() override {
        auto canvas = NativeCanvas::create(native_->system(), native_);
        return canvas ? std::make_unique<CanvasOver<Canvas>>(std::move(canvas)) : nullptr;
    }

    std::unique_ptr<ListBox> createListBox() override { return win32::createListBox(native_); }
    std::unique_ptr<TextBox> createTextBox() override { return win32::createTextBox(native_); }
};

} // namespace

std::unique_ptr<Frame> createFrame(std::shared_ptr<WindowSystem> system) {
    auto canvas = NativeCanvas::create(system, nullptr);
    return canvas ? std::make_unique<SystemFrame>(std::move(canvas)) : nullptr;
}

} // namespace zomi::platform::win32
