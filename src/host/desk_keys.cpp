/*
 * Turns virtual-key codes into commands, so a key press takes the same path through Commands as
 * other command words. Each public method ignores codes that are not its own, and moveFader also
 * reports whether it took the key. The scratch state is only read here.
 */
#include "host/desk_keys.h"

namespace zomi {
namespace {

enum Key : Long {
    Escape = 27,
    Pad1 = 97,
    Pad2 = 98,
    Pad3 = 99,
    PadPlus = 107,
    PadMinus = 109,
    Plus = 187,
    Minus = 189,
};

} // namespace

bool DeskKeys::moveFader(Long code) {
    switch (code) {
    case '1':
    case Pad1:
        setFader(0);
        return true;
    case '2':
    case Pad2:
        // The middle is 50 of 100, but FaderLock takes its place while either kind of scratching
        // is on.
        setFader(state_.LiveScratchOn || state_.RecScratchOn ? state_.FaderLock : 50);
        return true;
    case '3':
    case Pad3:
        setFader(100);
        return true;
    case 'A':
        commands_.ExecuteBefehl("increasescroller", std::string(kFaderScroller), {});
        return true;
    case 'B':
        commands_.ExecuteBefehl("decreasescroller", std::string(kFaderScroller), {});
        return true;
    default:
        return false;
    }
}

void DeskKeys::setFader(Long percent) {
    commands_.ExecuteBefehl(
        "SetScrollerToValue",
        std::string(kFaderScroller).append(kItemSeparator).append(std::to_string(percent)), {});
}

void DeskKeys::changeMouseSpeed(Long code) {
    if (code == Plus || code == PadPlus)
        commands_.ExecuteBefehl("increasescroller", std::string(kMouseSpeedScroller), {});
    else if (code == Minus || code == PadMinus)
        commands_.ExecuteBefehl("decreasescroller", std::string(kMouseSpeedScroller), {});
}

void DeskKeys::switchScratching(Long code) {
    if (code == 'R' || (code == Escape && state_.LiveScratchOn))
        toggle("livescratchkey");
    // Esc with both scratches on toggles both; this test reads the state as the first toggle left
    // it.
    if (code == 'S' || (code == Escape && state_.RecScratchOn))
        toggle("recscratchkey");
}

/// Puts the pen down first.
void DeskKeys::toggle(std::string_view word) {
    // The trailing separator adds an empty second value. The number of values decides how many
    // commands run, so with one value the second word would be dropped.
    commands_.ExecuteBefehle(std::string("pushactivebutton%&%").append(word), "scratch_stift%&%",
                             {});
}

} // namespace zomi
