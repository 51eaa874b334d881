/*
 * Wraps X requests in two ways: queries go through ask() and block for the reply, while changes
 * other than setFocus() go through send(), which drops their errors unread. A missing reply
 * becomes XCB_NONE, false or nullopt, so callers need no separate error path. The walks up the
 * window tree rest on parentOf() and cost at least one round trip per level.
 */
#include "platform/linux/x_server.h"

#include <array>

namespace zomi::platform {
namespace {

constexpr std::uint32_t kWithdrawnState = 0;
constexpr std::uint32_t kIconicState = 3;

} // namespace

// The server handles a connection's requests in order, so the reply to this query proves that the
// earlier ones are done.
void XServer::sync() const {
    focus();
}

xcb_atom_t XServer::atom(std::string_view name) const {
    // With false for only_if_exists the server creates a missing atom, so XCB_NONE means that the
    // request failed.
    const auto reply = ask(xcb_intern_atom, xcb_intern_atom_reply, false, name.size(), name.data());
    return reply ? reply->atom : XCB_NONE;
}

xcb_window_t XServer::root() const {
    if (xcb_connection_has_error(connection_))
        return XCB_NONE;
    // Asked from the first screen, the pointer names the root of whichever screen it is on.
    const xcb_window_t first = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const auto pointer = ask(xcb_query_pointer, xcb_query_pointer_reply, first);
    return pointer ? pointer->root : first;
}

bool XServer::canHoldWindows(xcb_window_t window) const {
    const auto reply = ask(xcb_get_window_attributes, xcb_get_window_attributes_reply, window);
    return reply && reply->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
}

bool XServer::isViewable(xcb_window_t window) const {
    const auto reply = ask(xcb_get_window_attributes, xcb_get_window_attributes_reply, window);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool XServer::isManaged(xcb_window_t window) const {
    // A missing property still brings a reply, with format 0 and no value, so both are tested
    // before the first 32-bit word is read as the state.
    const auto state = ask(xcb_get_property, xcb_get_property_reply, false, window,
                           atom("WM_STATE"), XCB_GET_PROPERTY_TYPE_ANY, 0, 1);
    return state && state->format == 32 && state->value_len > 0 &&
           *static_cast<std::uint32_t*>(xcb_get_property_value(state.get())) != kWithdrawnState;
}

xcb_window_t XServer::parentOf(xcb_window_t window) const {
    const auto tree = ask(xcb_query_tree, xcb_query_tree_reply, window);
    return tree ? tree->parent : XCB_NONE;
}

xcb_window_t XServer::outermostOf(xcb_window_t window) const {
    // The root has no parent, and a vanished window gets no reply; either gives XCB_NONE and ends
    // the walk.
    while (window != XCB_NONE && !isManaged(window))
        window = parentOf(window);
    return window;
}

bool XServer::isInside(xcb_window_t window, xcb_window_t ancestor) const {
    // Starts at the parent, so a window is not inside itself.
    while ((window = parentOf(window)) != XCB_NONE)
        if (window == ancestor)
            return true;
    return false;
}

std::optional<Rect> XServer::boundsOf(xcb_window_t window) const {
    const auto reply = ask(xcb_get_geometry, xcb_get_geometry_reply, window);
    if (!reply)
        return std::nullopt;
    return Rect{reply->x, reply->y, reply->width, reply->height};
}

std::optional<Point> XServer::screenOrigin(xcb_window_t window) const {
    // Translating the window's own 0,0 into root coordinates works at any depth, whereas
    // boundsOf() counts from the parent.
    const auto reply =
        ask(xcb_translate_coordinates, xcb_translate_coordinates_reply, window, root(), 0, 0);
    if (!reply)
        return std::nullopt;
    return Point{reply->dst_x, reply->dst_y};
}

void XServer::move(xcb_window_t window, Point position) const {
    // Values follow the order of the mask bits, x before y. An x of 40000 is clamped to 32767
    // instead of wrapping to a negative number.
    const std::array<std::int32_t, 2> values{toCoordinate(position.x), toCoordinate(position.y)};
    send(xcb_configure_window_checked, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
         values.data());
}

void XServer::place(xcb_window_t window, Rect bounds) const {
    const std::array<std::int32_t, 4> values{toCoordinate(bounds.left), toCoordinate(bounds.top),
                                             bounds.width, bounds.height};
    send(xcb_configure_window_checked, window,
         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
             XCB_CONFIG_WINDOW_HEIGHT,
         values.data());
}

void XServer::iconify(xcb_window_t window) const {
    window = outermostOf(window);
    if (window == XCB_NONE)
        return;
    xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                       .format = 32,
                                       .window = window,
                                       .type = atom("WM_CHANGE_STATE")};
    message.data.data32[0] = kIconicState;
    // The message names the window but goes to the root, where the substructure masks deliver it
    // to the window manager.
    send(xcb_send_event_checked, false, root(),
         XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
         reinterpret_cast<const char*>(&message));
    // The round trip also flushes the message out; the window manager may still act on it later.
    sync();
}

xcb_window_t XServer::focus() const {
    const auto reply = ask(xcb_get_input_focus, xcb_get_input_focus_reply);
    return reply ? reply->focus : XCB_NONE;
}

bool XServer::setFocus(xcb_window_t window) const {
    const xcb_void_cookie_t request =
        xcb_set_input_focus_checked(connection_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    // The check waits for the server's verdict and gives null on success; XReply frees the error
    // otherwise.
    return !XReply<xcb_generic_error_t>(xcb_request_check(connection_, request));
}

} // namespace zomi::platform
