#pragma once

#include "platform/platform.h"
#include "tools/speech_files.h"

namespace zomi {

/// Follows an utterance from the press of its button to the reset that ends it.
class RobotVoice {
public:
    enum class Purpose { Speakers, Saving, Effects };

    RobotVoice(RobotScene& scene, VoiceDriver& voice, SpeechFiles& speechFiles, Switches& switches,
               const Settings& settings, HostEvents& host, platform::Platform& platform)
        : scene_(scene), voice_(voice), speechFiles_(speechFiles), switches_(switches),
          settings_(settings), host_(host), platform_(platform) {}

    /// Fills the voice list, and reads a speech settings file of the library's folder.
    void RobotVoiceInit(std::string_view fileName);

    /// Starts an utterance when the button for that purpose is active, and else comes to rest.
    void followButton(Purpose purpose);

    /// Delivers the speech control's event, if it has one.
    void deliverAudioStop();

    /// The tick's share: when an utterance has ended, reports its file and resets.
    void finishUtterance();

    /// Stops, and leaves no control and no thread behind.
    void shutDown();

private:
    void ResetRobotVoice();
    void Voice_AudioStop(bool fileComplete);
    void SpeakingFinished();
    void ResetRobotButtons();
    void clearFlags();
    void showDefaultPointer();
    std::string renderedFile() const;

    RobotScene& scene_;
    VoiceDriver& voice_;
    SpeechFiles& speechFiles_;
    Switches& switches_;
    const Settings& settings_;
    HostEvents& host_;
    platform::Platform& platform_;

    bool RobotSpeaking = false;
    /// An utterance has ended, and the tick has yet to deal with that.
    bool RobotWasSpeaking = false;
    bool FxRenderPending = false;
    bool SaveRenderPending = false;
};

} // namespace zomi
