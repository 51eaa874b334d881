/*
 * Serves as the desktop, partly through Qt and partly by direct X requests. Methods that need the
 * toolkit start it on demand and give an empty result or do nothing if that fails, while
 * pumpEvents() works only with one already running. Frames are made with one shared WindowGroup,
 * through which a new pointer shape reaches the windows.
 */
#include "platform/linux/keyboard.h"
#include "platform/linux/pointer_fence.h"
#include "platform/linux/qt_text.h"
#include "platform/linux/qt_windows.h"
#include "platform/linux/services.h"

#include <QGuiApplication>
#include <QScreen>

namespace zomi::platform {
namespace {

/// Skins were drawn against Windows' own colours, not against a Linux theme. As 0xBBGGRR.
constexpr auto kSystemColors = std::to_array<std::uint32_t>({
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xD77800, 0xF0F0F0,
});

class QtDesktop final : public Desktop {
public:
    std::unique_ptr<Frame> createFrame() override {
        if (!Toolkit::start())
            return nullptr;
        Toolkit::forgetPastRequests();
        return makeFrame(group_);
    }

    void pumpEvents() override {
        // The grab may have failed while a button was held, so each pump tries again. Once it has
        // succeeded, this returns at once.
        if (fence_)
            fence_->enforce();
        // Last, because a handler may destroy the desktop.
        if (Toolkit* toolkit = Toolkit::running())
            toolkit->pump();
    }

    void updateHostWindow(WindowHandle window) override {
        if (const Toolkit* toolkit = Toolkit::start()) {
            // A width and height of zero mean the whole window, and true asks for exposures, which
            // make the host repaint it.
            toolkit->server().send(xcb_clear_area_checked, true, window, 0, 0, 0, 0);
            toolkit->server().sync();
        }
    }

    Size screenSize() override {
        const QScreen* screen = Toolkit::start() ? QGuiApplication::primaryScreen() : nullptr;
        if (!screen)
            return {};
        // Qt gives the size in its scaled units: 1280 by 720 at a ratio of 1.5 is 1920 by 1080
        // real pixels.
        const QSize size = screen->size() * screen->devicePixelRatio();
        return {size.width(), size.height()};
    }

    Long dotsPerInch() override { return kDotsPerInch; }

    Color systemColor(int number) override {
        // The table has 31 entries, so 30 is the last known number. Anything outside gives a
        // default Color, where at() alone would throw.
        const bool known = number >= 0 && number < std::ssize(kSystemColors);
        return known ? Color::fromValue(kSystemColors.at(number)) : Color{};
    }

    bool keyPressed(FunctionKey key) override {
        // Created on the first question, so a desktop that is never asked about keys does without
        // it.
        if (!functionKeys_)
            functionKeys_.emplace();
        return functionKeys_->pressed(key);
    }

    void setPointer(PointerShape shape) override {
        // The new shape is stored before the windows refresh, because refreshPointer() is not told
        // the shape. Setting the same one again costs no requests.
        if (std::exchange(group_.pointer, shape) == shape)
            return;
        for (NativeWindow* window : group_.windows)
            window->refreshPointer();
    }

    PointerShape pointer() override { return group_.pointer; }

    std::optional<Point> pointerPosition() override {
        const Toolkit* toolkit = Toolkit::start();
        if (!toolkit)
            return std::nullopt;
        const XServer& server = toolkit->server();
        const auto reply = server.ask(xcb_query_pointer, xcb_query_pointer_reply, server.root());
        if (!reply)
            return std::nullopt;
        return Point{reply->root_x, reply->root_y};
    }

    void movePointer(Point position) override {
        if (const Toolkit* toolkit = Toolkit::start()) {
            const XServer& server = toolkit->server();
            // With no source window the move is unconditional, and with the root as target the
            // position counts from the root's corner.
            server.send(xcb_warp_pointer_checked, XCB_NONE, server.root(), 0, 0, 0, 0,
                        toCoordinate(position.x), toCoordinate(position.y));
            server.sync();
        }
    }

    void confinePointer(std::optional<Rect> area) override {
        // The old fence goes first in every case. Without an area that is all there is to do, and
        // the pointer is free again.
        fence_.reset();
        if (!area)
            return;
        if (Toolkit* toolkit = Toolkit::start())
            fence_.emplace(*toolkit, *area);
    }

private:
    WindowGroup group_;
    std::optional<FunctionKeys> functionKeys_;
    // Empty while the pointer is free. Its destructor ends the grab, so destroying the desktop
    // also frees the pointer.
    std::optional<PointerFence> fence_;
};

} // namespace

std::unique_ptr<Desktop> createDesktop() {
    return std::make_unique<QtDesktop>();
}

} // namespace zomi::platform
