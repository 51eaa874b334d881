#pragma once

#include "elements/painter.h"

namespace zomi {

/// Element states by name. Setting one repaints it, so the host may re-enter (see PaintButton).
class Switches {
public:
    Switches(Tables& tables, Painter& painter) : tables_(tables), painter_(painter) {}

    bool exists(std::string_view name) const { return tables_.Buttons.numberOf(name) != 0; }

    /// The rollover states are neither active nor passive, and nor is a missing element.
    bool isActive(std::string_view name) const { return inState(name, kActive); }
    bool isPassive(std::string_view name) const { return inState(name, kPassive); }

    /// Repaints also when the element has that state already.
    void SetButtonState(std::string_view name, std::string_view state);

    void setPassive(std::initializer_list<std::string_view> names);
    void setPassiveIfActive(std::initializer_list<std::string_view> names);
    void setWithoutRepaint(std::string_view name, std::string_view state);

    /// Every active element of the group becomes passive.
    void ResetRadioGroup(std::string_view group);

private:
    bool inState(std::string_view name, std::string_view state) const;

    Tables& tables_;
    Painter& painter_;
};

} // namespace zomi
