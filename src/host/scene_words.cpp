/*
 * Registers the command words for elements, scrollers, the window and the life cycle. The add
 * functions fill interpreter.words with handlers that keep references to the objects passed in, so
 * these must live as long as the words can be executed. A handler mostly finds its argument in
 * command.value, as one name, a list or a name with a number, and hands the work on to those
 * objects.
 */
#include "host/command_words.h"

namespace zomi {
namespace {

/// A word whose value is a list of element names.
template <typename Action>
auto forEachName(Action act) {
    // The action is copied into the handler, which is still needed after this function has
    // returned. An empty value calls nothing.
    return [act](const Command& command) {
        if (!command.value.empty())
            for (const std::string& name : split(command.value, kItemSeparator))
                act(name);
    };
}

} // namespace

void addElementWords(Interpreter& interpreter, Tables& tables, NamedValues& values,
                     Switches& switches, Persistence& persistence, const PresetState& preset) {
    // Capturing by reference works here because the parameters are themselves references to the
    // caller's objects. A local variable caught this way would be gone when the word is executed.
    const auto activate = [&](const std::string& name) {
        // A preset that is loading blocks activatebutton and pushbutton, but not the words that
        // make a button passive.
        if (preset.PresetLoading)
            return;
        switches.SetButtonState(name, kActive);
        // Of the element words here, only this one also stores the new state as a persistent
        // value.
        persistence.SetPersistentValue(name, std::string(kActive));
    };
    const auto deactivate = [&](const std::string& name) {
        switches.SetButtonState(name, kPassive);
    };
    const auto toggle = [&](const std::string& name) {
        if (preset.PresetLoading)
            return;
        // Any state other than active, an empty one included, is switched to active.
        const bool isOn = equalsNoCase(values.text(name, "state"), kActive);
        switches.SetButtonState(name, isOn ? kPassive : kActive);
    };
    const auto pushIfActive = [&](const std::string& name) {
        if (!switches.isActive(name))
            return;
        // The button turns passive before its commands run. If they push the same button again,
        // the check above ends that call instead of letting it recurse.
        switches.SetButtonState(name, kPassive);
        if (const ButtonInfo* element = tables.Buttons.find(name);
            element && !element->FunctionName.empty())
            interpreter.ExecuteBefehle(element->FunctionName, element->FunctionValue, {});
    };

    WordTable& words = interpreter.words;
    words.add("activatebutton", forEachName(activate));
    words.add("deactivatebutton", forEachName(deactivate));
    words.add("pushbutton", forEachName(toggle));
    words.add("pushactivebutton", forEachName(pushIfActive));
    // Takes the whole value as a single name, without splitting it.
    words.add("resetbutton", [deactivate](const Command& command) { deactivate(command.value); });
}

void addScrollerWords(Interpreter& interpreter, Scrollers& scrollers) {
    // Builds a handler for either scroller method. The method pointer and the pixels are copied,
    // since both are parameters that end with this call.
    const auto by = [&](void (Scrollers::*change)(std::string_view, Long), Long pixels) {
        return [&scrollers, change, pixels](const Command& command) {
            (scrollers.*change)(command.value, pixels);
        };
    };

    WordTable& words = interpreter.words;
    // The signs differ between the pairs: increasing moves a scroller by -2, but resizes its head
    // by +30.
    words.add("increaseScroller", by(&Scrollers::MoveScroller, -2));
    words.add("decreaseScroller", by(&Scrollers::MoveScroller, 2));
    words.add("increaseScrollerhead", by(&Scrollers::ResizeScrollerHead, 30));
    words.add("decreaseScrollerhead", by(&Scrollers::ResizeScrollerHead, -30));
    words.add("SetScrollerToValue", [&](const Command& command) {
        // Expects exactly a name and a number. With one item, with three, or with a second item
        // that is no number, no scroller is changed.
        const auto items = split(command.value, kItemSeparator);
        if (const auto percent = items.size() == 2 ? toLong(items[1]) : std::nullopt)
            scrollers.SetScrollerPercent(items[0], *percent);
    });
}

void addWindowWords(Interpreter& interpreter, Stage& stage, WindowDrag& drag,
                    platform::Dialogs& dialogs) {
    WordTable& words = interpreter.words;
    words.add("minimize", [&](const Command&) {
        if (stage.FrameForm)
            stage.FrameForm->minimize();
    });
    // The drag begins at the position of the press; later moves reach it through SzeneMouseMove,
    // and letGo ends it.
    words.add("movewindow",
              [&](const Command& command) { drag.StartWindowDrag(command.position); });
    words.add("meldung", [&](const Command& command) { dialogs.showMessage(command.value); });
}

void addLifecycleWords(Interpreter& interpreter, const Settings& settings, Switches& switches,
                       UserInput& input, EventChannel& events, Vocoder& vocoder,
                       VoiceDriver& voice) {
    WordTable& words = interpreter.words;
    // This only records the wish to close in CloseRequested; the scene is not closed from within
    // its own command.
    words.add("close", [&](const Command&) {
        if (settings.mode() == Mode::RobotVoice)
            voice.StopSpeaking();
        switches.SetButtonState("close", kPassive);
        input.CloseRequested = true;
    });
    // Counterpart of visible: what is stopped here for the vocoder is set up again there, and the
    // sending of events goes off here and on there.
    words.add("invisible", [&](const Command& command) {
        if (settings.mode() == Mode::Vocoder) {
            vocoder.VocoderStop();
            vocoder.VocoderEnd();
            // With the value "fake" the vocoder stops all the same, but its buttons keep their
            // state.
            if (!equalsNoCase(command.value, "fake"))
                switches.setPassive({kVocoderLoop, kVocoderPlay});
        }
        if (settings.mode() == Mode::RobotVoice)
            voice.StopSpeaking();
        events.setSendEvents(false);
    });
    words.add("visible", [&](const Command&) {
        if (settings.mode() == Mode::Plixa)
            switches.setPassive({"rec", "wave"});
        if (settings.mode() == Mode::Vocoder)
            vocoder.VocoderReInit();
        events.setSendEvents(true);
    });
}

} // namespace zomi
