#pragma once

#include "tools/robot_scene.h"
#include "tools/speech_control.h"

namespace zomi {

/// Gives the speech control what the scene shows: voice, speed, pitch, volume and text. An
/// operation ends at its first step that fails. None of them hands control to the host.
class VoiceDriver {
public:
    VoiceDriver(RobotScene& scene, platform::Speech& speech) : scene_(scene), speech_(speech) {}

    /// Appends to the voice list.
    [[nodiscard]] bool FillVoiceList();

    bool SelectVoice();

    /// SelectVoice(), then the three scrollers.
    [[nodiscard]] bool applyVoiceAndSettings();

    /// Speaks the selection, or else the whole text; false when nothing is spoken.
    [[nodiscard]] bool RobotSpeak();

    /// Renders the whole text with the voice chosen before; false when nothing is rendered.
    [[nodiscard]] bool SpeakToWaveFile(std::string path);

    void StopSpeaking();

    std::optional<Zm_Speach::AudioStop> takeAudioStop();

    /// The next operation makes a fresh control.
    void releaseControl() { control_.reset(); }

    /// Also ends the synthesizer, which is too costly to start again for every utterance.
    void shutDown();

private:
    Zm_Speach& control();
    void GetVoiceRanges() { ranges_ = control().ranges(); }
    [[nodiscard]] bool ApplyVoiceSettings();
    [[nodiscard]] bool ApplyVoiceVolume();
    [[nodiscard]] bool ApplyVoiceSpeed();
    [[nodiscard]] bool ApplyVoicePitch();
    [[nodiscard]] bool SpeakText();
    std::optional<Long> mapped(std::string_view scrollerName, platform::Range range) const;

    RobotScene& scene_;
    platform::Speech& speech_;

    std::unique_ptr<platform::Synthesizer> synthesizer_;
    std::optional<Zm_Speach> control_;
    platform::VoiceRanges ranges_;
    Long SpeedValue = 0;
    Long PitchValue = 0;
    Long VolumeValue = 0;
};

} // namespace zomi
