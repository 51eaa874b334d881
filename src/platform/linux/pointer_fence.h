#pragma once

#include "base/geometry.h"
#include "base/interface.h"
#include "platform/linux/toolkit.h"

#include <QPointer>

namespace zomi::platform {

/// Keeps the pointer inside an area of the screen for as long as it exists. X confines a pointer
/// only to a window, and only during a grab: the window is an invisible one below all others, and
/// the grab is made on Qt's connection, whose windows therefore go on getting their events.
class PointerFence : Interface {
public:
    PointerFence(Toolkit& toolkit, Rect area);
    ~PointerFence() override;

    /// The grab fails while a button is held in another program's window; this tries again.
    void enforce();

private:
    QPointer<Toolkit> toolkit_;
    xcb_window_t window_;
    bool grabbed_ = false;
};

} // namespace zomi::platform
