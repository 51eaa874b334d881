/*
 * Turns a press into a change of an element's state, its picture and its saved value. An on/off
 * element is shown as on before the host hears of it, whereas a radio element is announced while
 * still off and its group changes only afterwards. The tables can change during an announcement,
 * so methods pass indices across it, and a false result ends the press with nothing saved.
 */
#include "host/button_presses.h"

namespace zomi {
namespace {

// For a press, the rollover states count as the states that they stand for.

bool isOff(const ButtonInfo& element) {
    return element.State.empty() || containsNoCase(element.State, kPassive);
}

bool isOn(const ButtonInfo& element) {
    return containsNoCase(element.State, kActive);
}

} // namespace

bool ButtonPresses::isOnOff(const ButtonInfo& element) {
    return containsNoCase(element.SubTyp, "on") && containsNoCase(element.SubTyp, "off");
}

void ButtonPresses::toggle(Long index) {
    ButtonInfo& element = *tables_.Buttons.find(index);
    if (!element.RadioGroup.empty()) {
        // A radio element that is already on ignores the press, so pressing cannot leave its group
        // without a choice.
        if (isOff(element))
            chooseInGroup(index);
    } else if (isOff(element)) {
        show(element, kActive);
        if (announce(index))
            store(index);
    } else if (isOn(element)) {
        show(element, kPassive);
        store(index);
    }
}

void ButtonPresses::chooseInGroup(Long index) {
    // A copy, because the element may be gone after announce().
    const std::string group = tables_.Buttons.find(index)->RadioGroup;
    if (!announce(index))
        return;
    tables_.forEachElement([&](Long member) {
        const ButtonInfo& element = *tables_.Buttons.find(member);
        // Only the pressed element and members that are on get past this: with A on and B pressed,
        // A goes off, B goes on and C, being off, is skipped.
        if (!equalsNoCase(element.RadioGroup, group) || (member != index && !isOn(element)))
            return;
        switches_.SetButtonState(element.Name, member == index ? kActive : kPassive);
        store(member);
    });
}

void ButtonPresses::springBack(Long index) {
    ButtonInfo* element = tables_.Buttons.find(index);
    if (!element || !containsNoCase(element->SubTyp, "push") || !isOn(*element))
        return;
    clock_.sleep(100);
    show(*element, kPassive);
}

void ButtonPresses::show(ButtonInfo& element, std::string_view state) {
    element.State = state;
    painter_.paintLook(state == kActive ? element.Active : element.Passive, element);
}

bool ButtonPresses::announce(Long index) {
    const unsigned generation = tables_.generation;
    const ButtonInfo& element = *tables_.Buttons.find(index);
    const std::string state = element.State;
    const Triple answer = host_.EventAuslösen({"ButtonAktiv", element.Name, state});
    if (tables_.generation != generation)
        return false;
    // For an on/off element, the host's answer is thereby what toggle() stores.
    if (answer.value2 != state)
        tables_.Buttons.find(index)->State = answer.value2;
    return true;
}

void ButtonPresses::store(Long index) {
    if (const ButtonInfo* element = tables_.Buttons.find(index))
        persistence_.SetPersistentValue(element->Name, element->State);
}

} // namespace zomi
