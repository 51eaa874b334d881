#pragma once

#include "description/persistence.h"
#include "elements/switches.h"
#include "platform/clock.h"

namespace zomi {

/// What a press does to on/off, radio and push elements.
class ButtonPresses {
public:
    ButtonPresses(Tables& tables, Painter& painter, Switches& switches, Persistence& persistence,
                  HostEvents& host, platform::Clock& clock)
        : tables_(tables), painter_(painter), switches_(switches), persistence_(persistence),
          host_(host), clock_(clock) {}

    static bool isOnOff(const ButtonInfo& element);

    void toggle(Long index);

    /// After its command, a push element that is on shows so for a moment and then goes off.
    void springBack(Long index);

private:
    void chooseInGroup(Long index);
    void show(ButtonInfo& element, std::string_view state);

    /// Tells the host, which may answer with another state. False when it has ended the scene.
    [[nodiscard]] bool announce(Long index);
    void store(Long index);

    Tables& tables_;
    Painter& painter_;
    Switches& switches_;
    Persistence& persistence_;
    HostEvents& host_;
    platform::Clock& clock_;
};

} // namespace zomi
