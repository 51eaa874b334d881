#include "platform/windows/fonts.h"
#include "platform/windows/frame.h"
#include "platform/windows/native_window.h"
#include "platform/windows/services.h"

namespace zomi::platform::win32 {
namespace {

class SystemDesktop final : public Desktop {
public:
    ~SystemDesktop() override { confinePointer(std::nullopt); }

    std::unique_ptr<Frame> createFrame() override { return win32::createFrame(system_); }

    // Our windows' messages share the queue of the host's thread, so its loop delivers them.
    // Taking some out here would carry keys past the host's accelerators.
    void pumpEvents() override {}

    void updateHostWindow(WindowHandle window) override {
        if (IsWindow(toSystem(window)))
            UpdateWindow(toSystem(window));
    }

    Size screenSize() override {
        return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }

    Long dotsPerInch() override { return screenDotsPerInch(); }

    Color systemColor(int number) override { return Color::fromValue(GetSysColor(number)); }

    bool keyPressed(FunctionKey key) override {
        return GetAsyncKeyState(key == FunctionKey::F1 ? VK_F1 : VK_F2) != 0;
    }

    void setPointer(PointerShape shape) override { system_->setPointer(shape); }
    PointerShape pointer() override { return system_->pointer(); }

    std::optional<Point> pointerPosition() override {
        POINT position;
        if (!GetCursorPos(&position))
            return std::nullopt;
        return Point{position.x, position.y};
    }

    void movePointer(Point position) override { SetCursorPos(position.x, position.y); }

    void confinePointer(std::optional<Rect> area) override {
        if (area && !area->empty()) {
            const RECT fence = toSystem(*area);
            confined_ = ClipCursor(&fence) || confined_;
        } else if (confined_) {
            // The fence is the whole system's, so we lift none but our own.
            ClipCursor(nullptr);
            confined_ = false;
        }
    }

private:
    std::shared_ptr<WindowSystem> system_ = std::make_shared<WindowSystem>();
    bool confined_ = false;
};

} // namespace

std::unique_ptr<Desktop> createDesktop() {
    return std::make_unique<SystemDesktop>();
}

} // namespace zomi::platform::win32
