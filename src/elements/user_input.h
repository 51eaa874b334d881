#pragma once

#include "description/host_events.h"
#include "platform/clock.h"
#include "platform/window.h"

namespace zomi {

/// What the scene window and the element windows record of the user, for the tick to act on.
class UserInput {
public:
    UserInput(platform::Clock& clock, HostEvents& host) : clock_(clock), host_(host) {}

    /// In pixels of the scene window.
    Long PointerX = 0;
    Long PointerY = 0;
    /// 0 after a quick tip was dismissed.
    platform::Milliseconds LastInputTime = 0;
    Long HoveredElement = 0;
    bool MouseButtonDown = false;
    bool CloseRequested = false;

    void noteInput() { LastInputTime = clock_.now(); }
    void setPointer(Point position);

    /// A move that repeats the known position does not count as input.
    void noteMove(Point position, Long hoveredElement);

    /// Hands the key to the host, and takes Alt+F4 for a request to close.
    void reportKey(platform::KeyStroke key);

    /// Whether a drag goes on with the pointer at this place along its axis. The first step beyond
    /// either end still does, so that the control reaches its limit.
    bool continueDrag(double position, double start, double end);

private:
    platform::Clock& clock_;
    HostEvents& host_;
    /// One for all drags, and kept from one to the next.
    bool PointerOutside = false;
};

} // namespace zomi
