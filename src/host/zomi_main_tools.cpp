/*
 * Carries out the host's calls for the pattern editor, the vocoder and the robot voice. Each one
 * goes straight to an object in the shared Library and keeps nothing in the instance, so a call
 * through one instance affects the others.
 */
#include "host/zomi_main.h"

#include "host/library.h"

namespace zomi {

// Pattern editor

void Zomi_main::SetPlayTime(double Time) {
    const TraceScope scope(library_.trace, "SetPlayTime");
    library_.barLine.SetPlayTime(Time);
}

Long Zomi_main::GetMatrixWert(Long pos) {
    const TraceScope scope(library_.trace, "GetMatrixWert");
    return library_.barLine.GetMatrixWert(pos);
}

void Zomi_main::SetzeVolumen(double wert) {
    const TraceScope scope(library_.trace, "SetzeVolumen");
    // Assigned without a range check; the bar line works with whatever number arrives here.
    library_.barLine.PlayVolume = wert;
}

void Zomi_main::StarteWave() {
    const TraceScope scope(library_.trace, "StarteWave");
    // The recording is shown before the bar line starts.
    library_.barLine.showRecording();
    library_.barLine.start();
}

void Zomi_main::SetTavikSample(const std::string& name) {
    const TraceScope scope(library_.trace, "SetTavikSample");
    library_.related.showCaption(name);
}

void Zomi_main::SavePresets(const std::string& name) {
    const TraceScope scope(library_.trace, "SavePresets");
    library_.presets.SavePresetFile(name);
}

void Zomi_main::LoadPresets(const std::string& name) {
    const TraceScope scope(library_.trace, "LoadPresets");
    library_.presets.LoadPresetFile(name);
}

Long Zomi_main::GetSliderValue(const std::string& buttonname) {
    // An unknown button or a missing "startwert" gives 0, the same as a slider at 0.
    return library_.values.number(buttonname, "startwert").value_or(0);
}

// Vocoder

void Zomi_main::LoadShowWave(const std::string& elementname, const std::string& wavePath) {
    library_.vocoder.LoadVocoderWave(elementname, wavePath);
}

void Zomi_main::SetVocoderSampleName(const std::string& elementname, const std::string& pfad) {
    library_.vocoder.ShowVocoderSampleName(elementname, pfad);
}

void Zomi_main::StopVocoderPlay() {
    // Makes no call to the buttons, whereas the command word "stopvocoder" also switches play and
    // loop to passive.
    library_.vocoder.VocoderStop();
}

// Robot voice

void Zomi_main::InitRobotVoice() {
    library_.robot.RobotVoiceInit("start.zmv");
}

void Zomi_main::LoadSpeachFile(const std::string& path) {
    library_.speechFiles.ReadSpeachFile(path, true);
}

void Zomi_main::SaveSpeachFile(const std::string& path) {
    library_.speechFiles.WriteSpeachFile(path);
}

void Zomi_main::SetVoiceSampleName(const std::string& samplename) {
    // Passes the name on as it is and in any mode, while the command word "mixname" cuts ".mix"
    // and checks the mode first.
    library_.robotScene.ShowVoiceSampleName(samplename);
}

} // namespace zomi
