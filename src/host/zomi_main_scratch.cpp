/*
 * Carries out the host's calls for the scratch desk by passing them to the shared display,
 * turntables, desk controls and scratch mode. InitScratch is the one long sequence: it closes the
 * previous session, sets paths and speeds, prepares the working file, then loads and paints. The
 * other operations are short steps, several of which InitScratch reuses. Angles and the mouse
 * speed are passed by reference, so the host must expect its variables to change.
 */
#include "host/zomi_main.h"

#include "host/library.h"

namespace zomi {

void Zomi_main::InitScratch(const std::string& samplePath, const std::string& floFilePath,
                            const std::string& tmpFile, Long fadenPosition, Long pitchSpeed) {
    const TraceScope scope(library_.trace, "InitScratch");
    // Closing comes first, while the display still has the paths and settings of the previous
    // sample.
    CloseScratchRestart();
    library_.scratchDisplay->SetWavFile(samplePath);
    // Without a scroller to read, the display keeps the speed that it has.
    if (std::optional<Long> mouseSpeed = readMouseScratchSpeed())
        SetScratchMouseSpeed(*mouseSpeed);
    SetFlowFile(floFilePath);
    SetTempFile(tmpFile);
    // The old working file goes, so that a sample without a flow of its own starts with no working
    // flow rather than the last take. Copying first keeps a flow file that is its own working copy,
    // under whatever spelling: that copy cannot fail, so what a failed one leaves is no flow file.
    platform::Files& files = *library_.platform.files;
    // If the flow file is missing, the first copy fails, the old working file is removed and the
    // second copy fails too, which leaves no working file. The second attempt pays off when the
    // target could not be replaced but could be removed. If nothing was removed, there is no
    // second attempt.
    if (!files.copy(floFilePath, tmpFile) && files.remove(tmpFile))
        static_cast<void>(files.copy(floFilePath, tmpFile));
    SetFadenPos(fadenPosition);
    SetPitchSpeed(pitchSpeed);
    // Loading waits until paths, working file, thread position and speed are set, and painting
    // comes last so that it follows the load.
    library_.scratchDisplay->LadeSample();
    PaintScratch();
}

void Zomi_main::CloseScratchRestart() {
    const TraceScope scope(library_.trace, "CloseScratchRestart");
    library_.scratchDisplay->CloseScratchRestart();
}

void Zomi_main::SetFlowFile(const std::string& floFilePath) {
    const TraceScope scope(library_.trace, "SetFlowFile");
    library_.scratchDisplay->SetFloFile(floFilePath);
}

void Zomi_main::SetTempFile(const std::string& tempFilePath) {
    const TraceScope scope(library_.trace, "SetTempFile");
    library_.scratchDisplay->SetTmpFile(tempFilePath);
}

void Zomi_main::SetSaveFile(const std::string& saveFilePath) {
    const TraceScope scope(library_.trace, "SetSaveFile");
    library_.scratchDisplay->SetSaveFile(saveFilePath);
}

void Zomi_main::SetFadenPos(Long fadenPosition) {
    const TraceScope scope(library_.trace, "SetFadenPos");
    library_.scratchDisplay->SetScratchFadenPos(fadenPosition);
}

void Zomi_main::PaintScratch() {
    const TraceScope scope(library_.trace, "PaintScratch");
    // Paints from the flow file that the display holds at this moment, not from the working file.
    // SetFlowFile itself does not repaint, so call this after it.
    library_.scratchDisplay->BildNeu(library_.scratchDisplay->floFile);
}

void Zomi_main::ScratchStart() {
    const TraceScope scope(library_.trace, "ScratchStart");
    // The right arm goes on before scratch mode begins. ScratchStop makes no arm call of its own;
    // StopRight is the operation for that.
    ArmOn_R();
    library_.scratching.ScratchModeStart();
}

void Zomi_main::ScratchStop() {
    const TraceScope scope(library_.trace, "ScratchStop");
    library_.scratching.ScratchModeStop();
}

void Zomi_main::SetSpeed(Long speed) {
    const TraceScope scope(library_.trace, "SetSpeed");
    library_.turntables.TurnTableSetSpeed(speed);
}

void Zomi_main::SetPitchSpeed(Long pitchSpeed) {
    const TraceScope scope(library_.trace, "SetPitchSpeed");
    // Pitch speed and speed are one setting of the turntables, so whichever of the two operations
    // is called last decides.
    SetSpeed(pitchSpeed);
}

void Zomi_main::PlayLeft(Long speed) {
    const TraceScope scope(library_.trace, "PlayLeft");
    // The arm goes on before the table starts, and StopLeft undoes this in reverse: table, then
    // arm.
    ArmOn_L();
    StartTurnTable_L(speed);
}

void Zomi_main::StopLeft() {
    const TraceScope scope(library_.trace, "StopLeft");
    StopTurnTable_L();
    ArmOff_L();
    Long angle = 0;
    // Resets the angle last, when the table has been stopped. Before that, a turning table could
    // move it again.
    library_.turntables.SetTableAngle_L(angle);
}

void Zomi_main::StartRight() {
    const TraceScope scope(library_.trace, "StartRight");
    // Unlike PlayLeft, this starts no table and takes no speed: the right side gets its arm here
    // and its angle through SetRight.
    ArmOn_R();
}

void Zomi_main::StopRight() {
    const TraceScope scope(library_.trace, "StopRight");
    ArmOff_R();
}

void Zomi_main::SetLeft(Long& angle) {
    const TraceScope scope(library_.trace, "SetLeft");
    SetTurnTable_L(angle);
}

void Zomi_main::SetRight(Long& angle) {
    const TraceScope scope(library_.trace, "SetRight");
    SetTurnTable_R(angle);
}

Long Zomi_main::GetFaderValueL() {
    const TraceScope scope(library_.trace, "GetFaderValueL");
    // A desk without this value reports 0, so the host cannot tell that from a real 0. The same
    // holds for the right fader and the volume.
    return library_.desk.FaderValueL().value_or(0);
}

Long Zomi_main::GetFaderValueR() {
    const TraceScope scope(library_.trace, "GetFaderValueR");
    return library_.desk.FaderValueR().value_or(0);
}

void Zomi_main::SetFader(Long Value) {
    const TraceScope scope(library_.trace, "SetFader");
    library_.desk.SetFaderValue(Value);
}

Long Zomi_main::GetVolume() {
    const TraceScope scope(library_.trace, "GetVolume");
    return library_.desk.SampleVolume().value_or(0);
}

void Zomi_main::SetVolume(Long volume) {
    const TraceScope scope(library_.trace, "SetVolume");
    library_.desk.SetSampleVolume(volume);
}

Long Zomi_main::GetMouseScratchSpeed() {
    // InitScratch calls readMouseScratchSpeed instead, because with this 0 it would take a missing
    // scroller for a speed and set it.
    return readMouseScratchSpeed().value_or(0);
}

void Zomi_main::SetScratchMouseSpeed(Long& mousespeed) {
    const TraceScope scope(library_.trace, "SetScratchMouseSpeed");
    library_.scratchDisplay->SetMouseSpeedScratch(mousespeed);
    // The host reads back the limited speed, and the scroller's percentage is worked out from the
    // same number, so the two agree. A request below kSlowestMouseSpeed comes back as
    // kSlowestMouseSpeed.
    mousespeed =
        std::clamp(mousespeed, DeskControls::kSlowestMouseSpeed, DeskControls::kFullMouseSpeed);
    SetMouseSpeedScroller(DeskControls::percentOfMouseSpeed(mousespeed));
}

void Zomi_main::SetSample(const std::string& samplePath) {
    const TraceScope scope(library_.trace, "samplePath");
    // Shows a name on the desk and nothing more: the folder is cut off and no sample is loaded.
    // Loading is done by InitScratch.
    library_.desk.ShowScratchSample(std::string(FileNameOnly(samplePath)));
}

void Zomi_main::SetPegel(Long pegelPromille) {
    const TraceScope scope(library_.trace, "pegelPromille");
    library_.desk.SetScratchPegel(pegelPromille);
}

// These steps have lines of their own in the trace.

void Zomi_main::ArmOn_L() {
    const TraceScope scope(library_.trace, "ArmOn_L");
    library_.turntables.TableArmOn_L();
}

void Zomi_main::ArmOff_L() {
    const TraceScope scope(library_.trace, "ArmOff_L");
    library_.turntables.TableArmOff_L();
}

void Zomi_main::ArmOn_R() {
    const TraceScope scope(library_.trace, "ArmOn_R");
    library_.turntables.TableArmOn_R();
}

void Zomi_main::ArmOff_R() {
    const TraceScope scope(library_.trace, "ArmOff_R");
    library_.turntables.TableArmOff_R();
}

void Zomi_main::StartTurnTable_L(Long speed) {
    const TraceScope scope(library_.trace, "StartTurnTable_L");
    library_.turntables.TurnTableStart_L(speed);
}

void Zomi_main::StopTurnTable_L() {
    const TraceScope scope(library_.trace, "StopTurnTable_L");
    library_.turntables.TurnTableStop_L();
}

void Zomi_main::SetTurnTable_L(Long& angle) {
    const TraceScope scope(library_.trace, "SetTurnTable_L");
    library_.turntables.SetTableAngle_L(angle);
}

void Zomi_main::SetTurnTable_R(Long& angle) {
    const TraceScope scope(library_.trace, "SetTurnTable_R");
    library_.turntables.SetTableAngle_R(angle);
}

std::optional<Long> Zomi_main::readMouseScratchSpeed() {
    // Traced under the public operation's name. GetMouseScratchSpeed opens no scope itself, so a
    // call from the host is not traced twice, and the read inside InitScratch appears under the
    // same name.
    const TraceScope scope(library_.trace, "GetMouseScratchSpeed");
    return library_.desk.MouseScratchSpeed();
}

void Zomi_main::SetMouseSpeedScroller(Long percent) {
    const TraceScope scope(library_.trace, "SetMouseSpeedScroller");
    library_.desk.SetMouseSpeedValue(percent);
}

} // namespace zomi
