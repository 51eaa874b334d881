/*
 * Adds the command words of the pattern editor, the equalizer and the sample list to the
 * interpreter's table. Each word is a small function that checks its value and calls one module.
 * The functions keep references to what is passed in here, so those objects must live as long as
 * commands can run. Some words issue further commands through the interpreter, so that these reach
 * the host like others.
 */
#include "host/command_words.h"

namespace zomi {

void addPatternWords(Interpreter& interpreter, Switches& switches, StepMatrix& matrix,
                     BarLine& barLine) {
    WordTable& words = interpreter.words;
    words.add("wave", [&](const Command&) { barLine.showRecording(); });
    words.add("loadpreset", [&](const Command&) {
        // With the bar line off there is nothing to stop, and the play button keeps its state.
        if (!barLine.isOn())
            return;
        interpreter.ExecuteBefehl("StopTaktleiste", "", {});
        switches.SetButtonState("play", kPassive);
    });
    words.add("resetMatrix", [&](const Command&) { matrix.ResetMatrix(); });
    words.add("StartTaktleiste", [&](const Command&) { barLine.start(); });
    words.add("StopTaktleiste", [&](const Command&) { barLine.stop(); });
    // A value that is not a number counts as page 0.
    words.add("SetViewMatrix",
              [&](const Command& command) { barLine.showPage(toLong(command.value).value_or(0)); });
    words.add("SetActiveMatrix", [&](const Command& command) {
        barLine.updatePlayingPage(toLong(command.value).value_or(0));
    });
}

void addEqualizerWords(Interpreter& interpreter, Zm_EQ& equalizer, Stores& stores,
                       const PresetState& preset) {
    WordTable& words = interpreter.words;
    words.add("eqsliderchange", [&](const Command& command) {
        if (!command.value.empty())
            equalizer.SetEqualizerState(command.value);
    });
    // Outside a load each non-empty value is taken. During one, Presets sets EqualizerApplying
    // just while it applies the equalizer element, so that curve gets through and one from another
    // button's commands does not.
    words.add("SetEQPreset", [&](const Command& command) {
        // A preset file's own curve must not give way to that of the button which is active in it.
        if (!command.value.empty() && (!preset.PresetLoading || preset.EqualizerApplying))
            equalizer.SetEqualizerState(command.value);
    });
    words.add("GetEQPersistenz", [&](const Command& command) {
        // Case does not matter here, and a value other than u1 or u2 does nothing.
        Store* store = equalsNoCase(command.value, "u1")   ? &stores.EqPreset1
                       : equalsNoCase(command.value, "u2") ? &stores.EqPreset2
                                                           : nullptr;
        if (!store)
            return;
        // An empty store is filled with the flat curve first, so the store and the equalizer agree
        // afterwards.
        if (store->text().empty())
            store->assign(std::string(Zm_EQ::kFlatState));
        equalizer.SetEqualizerState(store->text());
    });
}

void addListWords(Interpreter& interpreter, const Settings& settings, Zm_List& list,
                  VoiceDriver& voice) {
    // Static because the handler reads it long after this function has returned.
    static constexpr std::pair<std::string_view, std::string_view> kListFiles[] = {
        {"mellow", "tliste1.txt"},
        {"bass", "tliste2.txt"},
        {"acid", "tliste3.txt"},
        {"xtra", "tliste4.txt"},
    };

    WordTable& words = interpreter.words;
    words.add("FillList", [&](const Command& command) {
        // A category that is not in the table leaves the list as it is.
        for (const auto& [category, file] : kListFiles)
            if (equalsNoCase(command.value, category))
                list.Readliste(settings.inAppPath(file));
    });
    words.add("Listclick", [&](const Command&) {
        if (settings.mode() == Mode::RobotVoice)
            voice.SelectVoice();
    });
    words.add("Listdblclick", [&](const Command&) {
        // Makes two commands: deactivatebutton with the value PLAY$%$REC, then Stoptaktleiste with
        // an empty value, for which the trailing separator stands.
        if (settings.editsPatterns())
            interpreter.ExecuteBefehle("deactivatebutton%&%Stoptaktleiste", "PLAY$%$REC%&%", {});
        if (settings.mode() == Mode::RobotVoice)
            voice.SelectVoice();
    });
}

} // namespace zomi
