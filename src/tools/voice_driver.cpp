/*
 * Turns the scene's controls into calls on a speech control that is made at first need. Scroller
 * positions are mapped onto the ranges the control reports, so the ranges are fetched after the
 * voice is chosen and before the settings are applied. The last applied values stay in members,
 * from which rendering to a file builds its tags. A missing list, scroller or text box ends an
 * operation before anything is spoken.
 */
#include "tools/voice_driver.h"

namespace zomi {

Zm_Speach& VoiceDriver::control() {
    if (!synthesizer_)
        synthesizer_ = speech_.createSynthesizer();
    // Built on the synthesizer, which outlives it: after releaseControl() only this part is made
    // again.
    return control_ ? *control_ : control_.emplace(*synthesizer_);
}

void VoiceDriver::shutDown() {
    // The control holds on to the synthesizer it was built with, so it has to go first.
    control_.reset();
    synthesizer_.reset();
}

bool VoiceDriver::FillVoiceList() {
    Zm_List* list = scene_.voiceList();
    if (!list)
        return false;
    for (const std::string& name : control().voiceNames())
        list->AddEntry(name);
    return true;
}

bool VoiceDriver::SelectVoice() {
    const Zm_List* list = scene_.voiceList();
    // The list's index is one lower than the number the control expects: index 0 selects voice 1.
    if (list)
        control().selectVoice(list->ListIndex() + 1);
    return list != nullptr;
}

bool VoiceDriver::applyVoiceAndSettings() {
    if (!SelectVoice())
        return false;
    GetVoiceRanges();
    return ApplyVoiceSettings();
}

std::optional<Long> VoiceDriver::mapped(std::string_view scrollerName,
                                        platform::Range range) const {
    const ButtonInfo* scroller = scene_.element(scrollerName);
    const auto value =
        scroller ? ScrollerAxis::vertical(*scroller).value(scroller->StartWert) : std::nullopt;
    if (!value)
        return std::nullopt;
    // The scroller's value counts in thousandths: 500 in a range of 50 to 250 gives 50 + 200 * 500
    // / 1000 = 150. Subtracting as double keeps a very wide range from overflowing Long.
    return floorToLong(range.low + (static_cast<double>(range.high) - range.low) * *value / 1000);
}

bool VoiceDriver::ApplyVoiceSettings() {
    return ApplyVoiceVolume() && ApplyVoiceSpeed() && ApplyVoicePitch();
}

bool VoiceDriver::ApplyVoiceVolume() {
    const auto volume = mapped(kRobotVolume, ranges_.volume);
    const auto Volume2Value = mapped(kRobotVolume, ranges_.playbackLevel);
    // One scroller feeds both levels, and both must be known before either is set.
    if (!volume || !Volume2Value)
        return false;
    VolumeValue = *volume;
    control().setVolume(VolumeValue);
    control().setPlaybackLevel(*Volume2Value);
    return true;
}

bool VoiceDriver::ApplyVoiceSpeed() {
    const auto speed = mapped(kRobotSpeed, ranges_.speed);
    if (!speed)
        return false;
    SpeedValue = *speed;
    control().setSpeed(SpeedValue);
    return true;
}

bool VoiceDriver::ApplyVoicePitch() {
    const auto pitch = mapped(kRobotTune, ranges_.pitch);
    if (!pitch)
        return false;
    PitchValue = *pitch;
    control().setPitch(PitchValue);
    return true;
}

bool VoiceDriver::RobotSpeak() {
    if (!applyVoiceAndSettings())
        return false;
    control().setOutputFile("");
    return SpeakText();
}

bool VoiceDriver::SpeakText() {
    platform::TextBox* box = scene_.textBox();
    if (!box)
        return false;
    std::string text = box->selectedText();
    if (text.empty())
        text = box->text();
    return !text.empty() && control().speak(std::move(text));
}

bool VoiceDriver::SpeakToWaveFile(std::string path) {
    // First of all, so that no synthesizer is started for a scene that has closed.
    platform::TextBox* box = scene_.textBox();
    if (!box)
        return false;

    GetVoiceRanges();
    if (!ApplyVoiceSettings())
        return false;
    control().setOutputFile(std::move(path));
    // The tags repeat what ApplyVoiceSettings() has just stored, so they cannot be added before
    // it.
    control().addTag("\\spd=" + std::to_string(SpeedValue));
    control().addTag("\\pit=" + std::to_string(PitchValue));
    control().addTag("\\vol=" + std::to_string(VolumeValue));

    std::string text = box->text();
    return !text.empty() && control().speak(std::move(text));
}

void VoiceDriver::StopSpeaking() {
    // Asks the member and not control(), which would start a synthesizer just to stop it.
    if (control_)
        control_->stop();
}

std::optional<Zm_Speach::AudioStop> VoiceDriver::takeAudioStop() {
    return control_ ? control_->takeAudioStop() : std::nullopt;
}

} // namespace zomi
