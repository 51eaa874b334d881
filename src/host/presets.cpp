/*
 * Loads a preset in two passes over the elements: the first applies the stored values and tells
 * the host the states, the second runs the commands of active elements. Running them later lets
 * commands find the whole preset in place. PresetLoading is set throughout, so the interpreter
 * neither forwards these commands nor runs their hooks, while events sent straight to host_ still
 * go out.
 */
#include "host/presets.h"

#include <utility>

namespace zomi {
namespace {

/// Puts the earlier value back, since the host may load one preset from inside another.
class ScopedFlag {
public:
    ScopedFlag(bool& flag, bool value) : flag_(flag), before_(std::exchange(flag, value)) {}
    // Runs on early returns too, so a load that is cut short does not leave the flag set.
    ~ScopedFlag() { flag_ = before_; }

    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
    bool before_;
};

} // namespace

void Presets::LoadPresetFile(std::string_view path) {
    const ScopedFlag loading(state_.PresetLoading, true);
    files_.readPreset(path);
    // The matrix takes its marks from the stores that readPreset has just filled, so it must
    // follow it.
    matrix_.restore();
    // If either pass comes back false, the load ends without the final matrix reads and the list's
    // name.
    if (!tables_.forEachElement([this](Long index) { apply(index); }) ||
        !tables_.forEachElement([this](Long index) { runCommands(index); }))
        return;

    matrix_.ReadViewMatrix();
    matrix_.ReadActiveMatrices();
    if (const auto list = stage_.windowOf<Zm_List>(tables_.Buttons.find("ZM_SAMPLELIST")))
        host_.EventAuslösen({"ZomiBefehl", "SetzeName", list->selectedEntry()});
}

void Presets::apply(Long index) {
    const ButtonInfo* element = tables_.Buttons.find(index);
    if (element->Persistent.empty())
        return;
    const ScopedFlag applying(state_.EqualizerApplying,
                              equalsNoCase(element->Name, "ZM_EQUILIZER"));
    stored_.ApplyPersistence("preset", index);

    // Looked up again because the element may have moved or gone while its value was applied,
    // hence the null check. The host gets ButtonAktiv with the name for an active element, but the
    // name itself as the event for a passive one; other states are not reported.
    element = tables_.Buttons.find(index);
    if (element && element->inState(kActive))
        host_.EventAuslösen({"ButtonAktiv", element->Name, element->State});
    else if (element && element->inState(kPassive))
        host_.EventAuslösen({element->Name, std::string(kPassive), ""});
}

void Presets::runCommands(Long index) {
    const ButtonInfo& element = *tables_.Buttons.find(index);
    if (!element.inState(kActive) || element.FunctionName.empty() || element.Persistent.empty())
        return;
    // Copied, since the first run may change the tables that the element lives in.
    const std::string words = element.FunctionName;
    const std::string values = element.FunctionValue;
    // Twice, which hosts see in the events that the commands raise.
    commands_.ExecuteBefehle(words, values, {});
    commands_.ExecuteBefehle(words, values, {});
}

} // namespace zomi
