/*
 * Fills the interpreter's word table with handlers for the robot voice, the vocoder and dropped
 * samples. The functions here only register; the work happens later, when a command with one of
 * these words arrives. The handlers keep references to the objects passed in, so those must
 * outlive the table. The vocoder handlers share the two playback buttons and call back into the
 * interpreter to restart, while the drop handlers hand a name and a position to each other through
 * DropState.
 */
#include "host/command_words.h"

namespace zomi {

void addRobotWords(Interpreter& interpreter, const Settings& settings, RobotVoice& robot,
                   RobotScene& scene, SpeechFiles& speechFiles) {
    using Purpose = RobotVoice::Purpose;
    WordTable& words = interpreter.words;
    words.add("speak", [&](const Command&) { robot.followButton(Purpose::Speakers); });
    words.add("savespeak", [&](const Command&) { robot.followButton(Purpose::Saving); });
    words.add("openfxscene", [&](const Command&) { robot.followButton(Purpose::Effects); });
    words.add("loadvoicefile", [&](const Command&) { speechFiles.LoadSpeachFileDialog(); });
    words.add("savevoicefile", [&](const Command&) { speechFiles.SaveSpeachFileDialog(); });
    words.add("mixname", [&](const Command& command) {
        // Cuts a ".mix" ending in upper or lower case: "Beat.MIX" becomes "Beat", while "Beat.wav"
        // stays whole. The view points into the command's text, so it must not be kept beyond this
        // handler.
        const std::string_view MixName =
            withoutLast(command.value, endsWithNoCase(command.value, ".mix") ? 4 : 0);
        if (settings.mode() == Mode::RobotVoice)
            scene.ShowVoiceSampleName(MixName);
    });
}

void addVocoderWords(Interpreter& interpreter, Switches& switches, Vocoder& vocoder,
                     HostEvents& host, platform::Desktop& desktop) {
    // With "fake" the buttons stay as they are.
    const auto restartEngine = [&](const std::string& value) {
        interpreter.ExecuteBefehl("invisible", value, {});
        interpreter.ExecuteBefehl("visible", value, {});
        vocoder.reloadWaves();
    };
    const auto playback = [&](std::string_view button, std::string_view other,
                              void (Vocoder::*start)()) {
        // The handler runs after playback and the outer function have returned, so it takes copies
        // of their locals, restartEngine included. The two button names are copied as views and
        // must refer to text that outlives the table.
        return [&switches, &vocoder, restartEngine, button, other, start](const Command&) {
            switches.setPassiveIfActive({other});
            vocoder.VocoderStop();
            if (switches.isActive(button))
                restartEngine("fake");
            // Asked again, because the host may have ended the scene from inside "invisible".
            if (switches.isActive(button)) {
                vocoder.SetVocoderParameters();
                (vocoder.*start)();
            } else if (switches.exists(button)) {
                vocoder.VocoderStop();
            }
        };
    };

    WordTable& words = interpreter.words;
    words.add("playvocoder", playback(kVocoderPlay, kVocoderLoop, &Vocoder::VocoderPlay));
    words.add("loopvocoder", playback(kVocoderLoop, kVocoderPlay, &Vocoder::VocoderLoop));
    words.add("savevocoder", [&, restartEngine](const Command&) {
        switches.setPassiveIfActive({kVocoderLoop, kVocoderPlay});
        vocoder.VocoderStop();
        const auto path = vocoder.VocoderSave();
        // VocoderSave has returned by now, so the hourglass covers the host's handling of the
        // event and the restart. Without a path no event goes out, but the engine is restarted all
        // the same.
        desktop.setPointer(platform::PointerShape::Hourglass);
        if (path)
            host.EventAuslösen({"ZomiBefehl", "savevocoder", *path});
        restartEngine("");
        desktop.setPointer(platform::PointerShape::Default);
    });
    words.add("stopvocoder", [&](const Command&) {
        vocoder.VocoderStop();
        switches.setPassiveIfActive({kVocoderLoop, kVocoderPlay});
    });
    for (const auto* word : {"setvocodervolume", "setvocodertone", "setvocodercontour"})
        words.add(word, [&](const Command&) { vocoder.SetVocoderParameters(); });
}

void addDropWords(Interpreter& interpreter, const Settings& settings, DropState& drop,
                  Switches& switches, Vocoder& vocoder) {
    WordTable& words = interpreter.words;
    // The two displays stand one above the other, so xpos has nothing to decide.
    words.add("ypos",
              [&](const Command& command) { assignIfAny(drop.DropY, toLong(command.value)); });
    words.add("dropname", [&](const Command& command) {
        if (settings.mode() == Mode::Vocoder) {
            vocoder.VocoderStop();
            switches.setPassive({kVocoderPlay, kVocoderLoop, "VOCODER_SAVE"});
        }
        // Stored whatever the mode. A later "drop" uses the name and position stored last, so
        // "dropname" and "ypos" have to come before it.
        drop.DropName = command.value;
    });
    words.add("drop", [&](const Command& command) {
        if (settings.mode() == Mode::Vocoder)
            vocoder.takeDrop(command.value, drop.DropName, drop.DropY);
    });
}

} // namespace zomi
