/*
 * Creates the text box, styles it, then places it with the common events, minus the focus handler
 * and with a short sleep on each press.
 */
#include "elements/text_field.h"

namespace zomi {

void Zm_TextFeld::Start() {
    if (!ensureWindow(Zm_Text, &platform::Frame::createTextBox))
        return;
    Zm_Text->setStyle(describedStyle({.font = {.size = 12}, .background = {255, 255, 255}}));

    platform::WindowEvents events = commonEvents(Keys::StayHere);
    events.focused = nullptr;
    events.pressed = [&clock = clock_](platform::PointerEvent) { clock.sleep(10); };
    place(*Zm_Text, std::move(events));
}

} // namespace zomi
