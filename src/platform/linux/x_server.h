#pragma once

#include "base/geometry.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include <xcb/xcb.h>

namespace zomi::platform {

struct XRelease {
    void operator()(void* block) const { std::free(block); }
};

template <typename Kind>
using XReply = std::unique_ptr<Kind, XRelease>;

/// The requests that Qt has no words for, in real pixels whatever Qt's scale factor is. The host
/// can destroy any window at any time, so a refused request is an ordinary answer.
class XServer {
public:
    explicit XServer(xcb_connection_t* connection) : connection_(connection) {}

    xcb_connection_t* connection() const { return connection_; }

    /// Sends a request and waits for its reply, which is null for a refusal.
    template <typename Request, typename Fetch, typename... Arguments>
    auto ask(Request request, Fetch fetch, Arguments... arguments) const {
        xcb_generic_error_t* error = nullptr;
        auto* reply = fetch(connection_, request(connection_, arguments...), &error);
        std::free(error);
        return XReply<std::remove_pointer_t<decltype(reply)>>(reply);
    }

    /// Queues a "checked" request, so that its refusal reaches nobody's error handler.
    template <typename Request, typename... Arguments>
    void send(Request request, Arguments... arguments) const {
        xcb_discard_reply(connection_, request(connection_, arguments...).sequence);
    }

    /// Returns when everything sent so far has been carried out.
    void sync() const;

    xcb_atom_t atom(std::string_view name) const;
    xcb_window_t root() const;

    bool canHoldWindows(xcb_window_t window) const;
    bool isViewable(xcb_window_t window) const;

    /// Whether a window manager has taken charge of it.
    bool isManaged(xcb_window_t window) const;

    xcb_window_t parentOf(xcb_window_t window) const;
    /// The window itself or the one around it that a window manager deals with, if any.
    xcb_window_t outermostOf(xcb_window_t window) const;
    bool isInside(xcb_window_t window, xcb_window_t ancestor) const;

    /// In the parent's coordinates.
    std::optional<Rect> boundsOf(xcb_window_t window) const;
    std::optional<Point> screenOrigin(xcb_window_t window) const;

    void move(xcb_window_t window, Point position) const;
    void place(xcb_window_t window, Rect bounds) const;

    /// Minimises the top-level window that it is or lies in.
    void iconify(xcb_window_t window) const;

    xcb_window_t focus() const;

    /// False for a window that cannot be seen.
    bool setFocus(xcb_window_t window) const;

private:
    xcb_connection_t* connection_;
};

/// The protocol's coordinates have 16 bits.
inline std::int16_t toCoordinate(Wide value) {
    return static_cast<std::int16_t>(std::clamp<Wide>(value, INT16_MIN, INT16_MAX));
}

} // namespace zomi::platform
