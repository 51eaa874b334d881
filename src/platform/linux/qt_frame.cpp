/*
 * Puts frames and their canvases on the screen as windows that show an image in memory. Areas of
 * that image are marked by invalidate() and repainted by update(), while copyToScreen() puts the
 * pixels of another buffer straight into the window. Position, parentage and management are asked
 * of the X server and not of Qt, so moving, embedding and hiding depend on what the server answers
 * at that moment.
 */
#include "platform/linux/painted_window.h"
#include "platform/linux/qt_windows.h"

#include <chrono>
#include <thread>

namespace zomi::platform {
namespace {

/// A window manager acts in its own time, and a broken one never.
void awaitWindowManager(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    // A condition that already holds returns without sleeping. Running out of time is not
    // reported, so callers go on as if it had been met.
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
}

template <typename Kind>
class CanvasOf : public WindowOf<Kind, PaintedWindow> {
public:
    using WindowOf<Kind, PaintedWindow>::WindowOf;

    PixelBuffer& image() override { return image_; }
    void invalidate(Rect area) override { this->mark(area); }
    void update() override { this->repaintMarked(); }

    void copyToScreen(Rect target, const PixelBuffer& source, Point origin) override {
        const Rect area = image_.copiedArea(target, source, origin);
        if (area.empty() || !this->isMapped())
            return;
        // Clipping may have moved the area's corner, so the source corner moves by as much. With
        // target.left 10, area.left 15 and origin.x 3, copying starts at source column 8.
        this->put(area, source,
                  {saturate(Wide{area.left} - target.left + origin.x),
                   saturate(Wide{area.top} - target.top + origin.y)});
        this->server().sync();
    }

private:
    const PixelBuffer& picture() override { return image_; }

    PixelBuffer image_;
};

class QtFrame final : public CanvasOf<Frame> {
public:
    explicit QtFrame(WindowGroup& group) : CanvasOf(group, nullptr) {}

    WindowHandle handle() override { return static_cast<WindowHandle>(id()); }

    void setTitle(std::string_view title) override {
        if (window())
            window()->setTitle(toQString(title));
    }

    void embedInto(WindowHandle parent) override {
        const auto target = static_cast<xcb_window_t>(parent);
        // A window can be put neither into itself nor into one of its own descendants, as that
        // would close a loop in the window tree.
        if (!window() || !server().canHoldWindows(target) || target == id() ||
            server().isInside(target, id()))
            return;

        // Hiding comes before the new parent is set, while applyVisible() still sees a frame
        // without one and waits for the window manager to release it.
        const bool shown = isShown();
        setShown(false);
        reparent(target);
        server().move(id(), {0, 0});
        setShown(shown);
    }

    Rect screenBounds() override {
        if (!window())
            return {};
        const Point origin = server().screenOrigin(id()).value_or(Point{});
        const Rect bounds = server().boundsOf(id()).value_or(Rect{});
        // An X window is at least one pixel wide and high, so a side that was placed as zero is
        // reported from placedSize() and not from the server.
        return {origin.x, origin.y, placedSize().width > 0 ? bounds.width : 0,
                placedSize().height > 0 ? bounds.height : 0};
    }

    void moveBy(Point distance) override {
        if (!window())
            return;
        // Standing alone, its parent may be a window manager's frame, but it moves on the screen.
        const Rect now =
            window()->parent() ? server().boundsOf(id()).value_or(Rect{}) : screenBounds();
        server().move(
            id(), {saturate(Wide{now.left} + distance.x), saturate(Wide{now.top} + distance.y)});
        server().sync();
    }

    void minimize() override {
        if (window())
            server().iconify(id());
    }

    std::unique_ptr<Canvas> createCanvas() override {
        return canHaveChildren() ? std::make_unique<CanvasOf<Canvas>>(group(), this) : nullptr;
    }

    std::unique_ptr<ListBox> createListBox() override {
        return canHaveChildren() ? makeListBox(group(), *this) : nullptr;
    }

    std::unique_ptr<TextBox> createTextBox() override {
        return canHaveChildren() ? makeTextBox(group(), *this) : nullptr;
    }

private:
    // Asked before any child is made; when it fails, the create methods return null.
    bool canHaveChildren() const { return window() && server().canHoldWindows(id()); }

    /// A window manager that still deals with the frame would pull it back out of the host's
    /// window, so hiding waits until the manager has seen it come and has let it go.
    void applyVisible(bool visible) override {
        const bool withdrawing = !visible && !window()->parent();
        if (withdrawing)
            awaitWindowManager(
                [this] { return server().isViewable(id()) || server().isManaged(id()); });
        window()->setVisible(visible);
        if (withdrawing)
            awaitWindowManager([this] {
                // A manager may have wrapped the frame in a window of its own, so being unmanaged
                // is not enough: the frame must also be back directly under the root.
                return !server().isManaged(id()) && server().parentOf(id()) == server().root();
            });
    }
};

} // namespace

std::unique_ptr<Frame> makeFrame(WindowGroup& group) {
    return std::make_unique<QtFrame>(group);
}

} // namespace zomi::platform
