/*
 * Stands in for the desktop with plain members that a test sets and reads. Frames register in
 * windows, so the desktop must outlive them.
 */
#pragma once

#include "platform/desktop.h"
#include "support/fake_windows.h"

#include <set>

namespace zomi::test {

struct FakeDesktop final : platform::Desktop {
    bool hasDisplay = true;
    Size screen{1280, 1024};
    Long dpi = 96;
    std::set<platform::FunctionKey> pressedKeys;
    platform::PointerShape shape = platform::PointerShape::Default;
    Point position;
    std::optional<Rect> confinement;
    FakeWindowList windows;

    /// Moves the pointer as a user would: no further than its confinement.
    void nudgePointer(Point distance) {
        // Adding in Wide and saturating keeps extreme distances from overflowing.
        movePointer(
            {saturate(Wide{position.x} + distance.x), saturate(Wide{position.y} + distance.y)});
    }

    std::unique_ptr<platform::Frame> createFrame() override {
        // Without a display there is no frame, and callers get null.
        return hasDisplay ? std::make_unique<FakeFrame>(windows) : nullptr;
    }

    void pumpEvents() override {}
    void updateHostWindow(platform::WindowHandle) override {}
    Size screenSize() override { return screen; }
    Long dotsPerInch() override { return dpi; }
    Color systemColor(int number) override { return number == 5 ? Color{255, 255, 255} : Color{}; }
    // Asking uses the key press up: a second question returns false until the test inserts the key
    // again.
    bool keyPressed(platform::FunctionKey key) override { return pressedKeys.erase(key) != 0; }
    void setPointer(platform::PointerShape pointerShape) override { shape = pointerShape; }
    platform::PointerShape pointer() override { return shape; }
    std::optional<Point> pointerPosition() override { return position; }

    void movePointer(Point to) override {
        position = to;
        // right() and bottom() lie just outside, so a left of 0 and a width of 100 allow x up to
        // 99. An empty area would give std::clamp reversed bounds.
        if (confinement && !confinement->empty())
            position = {
                saturate(std::clamp<Wide>(to.x, confinement->left, confinement->right() - 1)),
                saturate(std::clamp<Wide>(to.y, confinement->top, confinement->bottom() - 1))};
    }

    void confinePointer(std::optional<Rect> area) override {
        confinement = area;
        // Pulls a pointer that is now outside into the new area at once.
        movePointer(position);
    }
};

} // namespace zomi::test
