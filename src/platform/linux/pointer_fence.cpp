/*
 * Confines the pointer by grabbing it for an input-only window laid over the area. The constructor
 * creates and maps the window, releases a grab that a held button has caused, and makes a first
 * attempt; enforce() can be called again until one succeeds. Destroying the window ends the
 * confinement.
 */
#include "platform/linux/pointer_fence.h"

#include <xcb/xinput.h>

namespace zomi::platform {

PointerFence::PointerFence(Toolkit& toolkit, Rect area)
    : toolkit_(&toolkit), window_(xcb_generate_id(toolkit.server().connection())) {
    const XServer& server = toolkit.server();
    // Keeps a window manager from moving or framing the window.
    const std::uint32_t unmanaged = 1;
    const std::uint32_t lowest = XCB_STACK_MODE_BELOW;
    // X refuses a window without width or height, so an empty area still gets one pixel.
    server.send(xcb_create_window_checked, 0, window_, server.root(), toCoordinate(area.left),
                toCoordinate(area.top), toCoordinate(std::max(area.width, 1)),
                toCoordinate(std::max(area.height, 1)), 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &unmanaged);
    server.send(xcb_configure_window_checked, window_, XCB_CONFIG_WINDOW_STACK_MODE, &lowest);
    server.send(xcb_map_window_checked, window_);

    // A button held in one of our windows is a grab of another kind, which would stand in the way.
    if (const auto pointer = server.ask(xcb_input_xi_get_client_pointer,
                                        xcb_input_xi_get_client_pointer_reply, XCB_NONE))
        server.send(xcb_input_xi_ungrab_device_checked, XCB_CURRENT_TIME, pointer->deviceid);
    // Comes after the mapping, since a grab fails for a window that is not viewable.
    enforce();
}

PointerFence::~PointerFence() {
    if (!toolkit_)
        return;
    // The grab ends with its window.
    toolkit_->server().send(xcb_destroy_window_checked, window_);
    toolkit_->server().sync();
}

void PointerFence::enforce() {
    if (grabbed_ || !toolkit_)
        return;
    const auto reply = toolkit_->server().ask(xcb_grab_pointer, xcb_grab_pointer_reply, true,
                                              window_, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                              window_, XCB_NONE, XCB_CURRENT_TIME);
    // Any other status, or no reply, leaves this false, so the next call tries again.
    grabbed_ = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
}

} // namespace zomi::platform
