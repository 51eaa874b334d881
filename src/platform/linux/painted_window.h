#pragma once

#include "platform/linux/native_window.h"

namespace zomi::platform {

/// A window that shows a pixel buffer. The pixels go straight to the X server: there is no second
/// copy in a backing store, and no scaling by a Qt host.
class PaintedWindow : public NativeWindow {
public:
    /// parent may be null.
    PaintedWindow(WindowGroup& group, NativeWindow* parent);
    ~PaintedWindow() override;

protected:
    /// What the window is to show now.
    virtual const PixelBuffer& picture() = 0;

    /// The area is repainted with the next events, or by repaintMarked() before that.
    void mark(Rect area);
    void repaintMarked();

    /// Shows the part of source at origin, which must exist, in area.
    void put(Rect area, const PixelBuffer& source, Point origin);

private:
    class Surface;

    void repaint(Rect area);
    void fillBlack(Rect area);

    xcb_gcontext_t context_ = XCB_NONE;
    std::uint8_t depth_ = 0;
    std::vector<Rect> marked_;
    bool repaintPosted_ = false;
};

} // namespace zomi::platform
