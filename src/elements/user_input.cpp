/*
 * Records pointer, hover and key input for the tick to read, and remembers between drag steps
 * whether the pointer was outside.
 */
#include "elements/user_input.h"

#include <utility>

namespace zomi {

void UserInput::setPointer(Point position) {
    PointerX = position.x;
    PointerY = position.y;
}

void UserInput::noteMove(Point position, Long hoveredElement) {
    // Compared before setPointer() overwrites the known position.
    if (position != Point{PointerX, PointerY})
        noteInput();
    setPointer(position);
    HoveredElement = hoveredElement;
}

void UserInput::reportKey(platform::KeyStroke key) {
    constexpr int kF4 = 115;
    host_.EventAuslösen({"ZomiKeyCode", std::to_string(key.code), std::to_string(key.shift)});
    if (key.code == kF4 && key.shift == platform::KeyStroke::kAlt)
        CloseRequested = true;
    noteInput();
}

bool UserInput::continueDrag(double position, double start, double end) {
    // The ends themselves count as outside. Between 0 and 100, the positions 50, 120, 130 and 90
    // give true, true, false and true.
    const bool outside = !(start < position && position < end);
    const bool wasOutside = std::exchange(PointerOutside, outside);
    return !outside || !wasOutside;
}

} // namespace zomi
