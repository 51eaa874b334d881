#include "tools/robot_voice.h"

#include "platform/deleting.h"

namespace zomi {

void RobotVoice::RobotVoiceInit(std::string_view fileName) {
    if (voice_.FillVoiceList())
        speechFiles_.ReadSpeachFile(settings_.inAppPath(fileName), true);
}

void RobotVoice::followButton(Purpose purpose) {
    const std::string_view button = purpose == Purpose::Speakers ? kRobotPlay
                                    : purpose == Purpose::Saving ? kRobotWave
                                                                 : kRobotFx;
    if (!switches_.exists(button))
        return;
    if (!switches_.isActive(button)) {
        ResetRobotVoice();
        return;
    }

    if (purpose == Purpose::Speakers)
        host_.EventAuslösen({"ZomiBefehl", "robotplay", ""});
    platform_.desktop->setPointer(platform::PointerShape::Hourglass);
    voice_.StopSpeaking();
    for (const std::string_view other : {kRobotPlay, kRobotWave, kRobotFx})
        if (other != button)
            switches_.SetButtonState(other, kPassive);

    // Whatever was under way has just been stopped, and is not to be reported.
    clearFlags();
    SaveRenderPending = purpose == Purpose::Saving;
    FxRenderPending = purpose == Purpose::Effects;
    RobotSpeaking = true;

    if (purpose != Purpose::Speakers)
        platform::DeleteFileWait(*platform_.files, *platform_.clock, renderedFile());
    if (!(purpose == Purpose::Speakers ? voice_.RobotSpeak()
                                       : voice_.SpeakToWaveFile(renderedFile())))
        SpeakingFinished();
}

void RobotVoice::deliverAudioStop() {
    if (const auto event = voice_.takeAudioStop(); event && RobotSpeaking)
        Voice_AudioStop(event->fileComplete);
}

void RobotVoice::Voice_AudioStop(bool fileComplete) {
    switches_.setPassive({kRobotPlay, kRobotWave, kRobotFx});
    if (!fileComplete)
        clearFlags();
    if (!FxRenderPending && !SaveRenderPending)
        showDefaultPointer();
    platform_.clock->sleep(500);
    RobotSpeaking = false;
    RobotWasSpeaking = true;
}

void RobotVoice::finishUtterance() {
    if (!RobotWasSpeaking)
        return;
    const char* report = FxRenderPending ? "fxsave" : SaveRenderPending ? "savespeak" : nullptr;
    clearFlags();
    if (report)
        host_.EventAuslösen({"ZomiBefehl", report, renderedFile()});
    // The host may have answered by starting the next utterance.
    if (!RobotSpeaking)
        ResetRobotVoice();
}

void RobotVoice::ResetRobotVoice() {
    clearFlags();
    voice_.StopSpeaking();
    ResetRobotButtons();
    showDefaultPointer();

    const std::string snapshot = settings_.inAppPath("temp.zmv");
    const auto caption = scene_.caption(kRobotSampleName);
    if (!speechFiles_.WriteSpeachFile(snapshot) || !caption)
        return;
    voice_.releaseControl();
    if (speechFiles_.ReadSpeachFile(snapshot, false))
        scene_.showCaption(kRobotSampleName, *caption);
}

void RobotVoice::SpeakingFinished() {
    clearFlags();
    ResetRobotButtons();
    showDefaultPointer();
}

void RobotVoice::shutDown() {
    voice_.shutDown();
    if (RobotSpeaking || RobotWasSpeaking)
        showDefaultPointer();
    clearFlags();
}

void RobotVoice::ResetRobotButtons() {
    switches_.setPassive({kRobotPlay, kRobotWave, kRobotFx, "ROBOT_LOAD", "ROBOT_SAVE"});
}

void RobotVoice::clearFlags() {
    RobotSpeaking = RobotWasSpeaking = FxRenderPending = SaveRenderPending = false;
}

void RobotVoice::showDefaultPointer() {
    platform_.desktop->setPointer(platform::PointerShape::Default);
}

std::string RobotVoice::renderedFile() const {
    return platform_.files->nativePath(settings_.inAppPath("voice.wav"));
}

} // namespace zomi
