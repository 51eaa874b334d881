#pragma once

#include "platform/desktop.h"
#include "platform/linux/x_server.h"

#include <array>

namespace zomi::platform {

/// Windows virtual-key codes that the backend itself needs.
namespace key {
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kF4 = 115;
} // namespace key

/// The Windows code of the key that has just produced symbol; 0 where Windows has none.
int virtualKey(const XServer& server, xcb_keycode_t keycode, xcb_keysym_t symbol);

/// Follows F1 and F2 through raw key events, which the server sends whoever has the focus. It has a
/// connection of its own, so it needs neither Qt nor anybody's event loop.
class FunctionKeys : Interface {
public:
    FunctionKeys();
    ~FunctionKeys() override;

    bool pressed(FunctionKey key);

private:
    struct State {
        xcb_keysym_t symbol;
        xcb_keycode_t keycode = 0;
        bool down = false;
        bool struck = false;
    };

    void findKeys();
    void take(const xcb_generic_event_t& event);

    XServer server_;
    std::array<State, 2> keys_;
};

} // namespace zomi::platform
