/*
 * Finds elements by name, changes their state and has them painted, always in that order, so that
 * the painter sees the new state. An unknown name changes nothing and reads as being in no state.
 */
#include "elements/switches.h"

namespace zomi {

bool Switches::inState(std::string_view name, std::string_view state) const {
    const ButtonInfo* element = tables_.Buttons.find(name);
    return element && element->inState(state);
}

void Switches::SetButtonState(std::string_view name, std::string_view state) {
    setWithoutRepaint(name, state);
    painter_.PaintButton(name);
}

void Switches::setPassive(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        SetButtonState(name, kPassive);
}

void Switches::setPassiveIfActive(std::initializer_list<std::string_view> names) {
    // Each state is tested just before its own change, so the effects of earlier repaints in the
    // list are taken into account.
    for (const std::string_view name : names)
        if (isActive(name))
            SetButtonState(name, kPassive);
}

void Switches::setWithoutRepaint(std::string_view name, std::string_view state) {
    if (ButtonInfo* element = tables_.Buttons.find(name))
        element->State = state;
}

void Switches::ResetRadioGroup(std::string_view group) {
    tables_.forEachElement([&](Long index) {
        ButtonInfo& element = *tables_.Buttons.find(index);
        if (equalsNoCase(element.RadioGroup, group) && element.inState(kActive)) {
            // Set before the repaint, so a host that re-enters from it finds this element already
            // passive.
            element.State = kPassive;
            painter_.PaintButton(element.Name);
        }
    });
}

} // namespace zomi
