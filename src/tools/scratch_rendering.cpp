/*
 * Play and save differ only in the command word they give to render, which waits for the engine
 * under an hourglass and then sends that word with the native path of savetemp.wav.
 */
#include "tools/scratch_rendering.h"

#include "platform/deleting.h"
#include "tools/scratching.h"

namespace zomi {

void ScratchRendering::render(std::string word) {
    const double WaveLengthMs = waveLengthMs(engine_, display_.wavFile());
    // With the needle at a quarter of a 10001 ms wave, 2500.25 is rounded to 2500 and cut to 2496,
    // the multiple of 8 below.
    const Long start = saturate(alignedStart(display_.atNeedle(WaveLengthMs)));
    const std::string SaveTempPath = settings_.inAppPath("savetemp.wav");

    showBusy(true);
    // A host may offer the last take as the next sample, and that must outlast the rendering.
    if (files_.nativePath(display_.wavFile()) != files_.nativePath(SaveTempPath))
        platform::DeleteFileWait(files_, clock_, SaveTempPath);
    const bool written = engine_.scratchSaveAudioStreamWithVolume(
        display_.wavFile(), SaveTempPath, display_.TmpFile, start, display_.mouseSpeed(),
        desk_.scratchVolume());
    showBusy(false);

    if (written)
        commands_.ExecuteBefehl(std::move(word), files_.nativePath(SaveTempPath), {});
}

void ScratchRendering::showBusy(bool busy) {
    if (stage_.FrameForm)
        stage_.FrameForm->setPointer(busy ? platform::PointerShape::Hourglass
                                          : platform::PointerShape::Default);
}

} // namespace zomi
