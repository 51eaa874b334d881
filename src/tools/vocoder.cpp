/*
 * Feeds a carrier and a modulator wave to the vocoder engine and plays them or renders them to a
 * file. LoadVocoderWave is the way in for both, whether a wave is dropped or reloaded: it updates
 * the display, stops playback, and remembers the path and tells the engine only if the file is
 * usable. Playing and saving check both remembered files again. VocoderEnded records that the
 * engine was shut down, and lets VocoderReInit bring it back.
 */
#include "tools/vocoder.h"

#include "platform/deleting.h"
#include "tools/wave_window.h"

namespace zomi {

void Vocoder::traceBox(std::string text) {
    if (trace_.DebugFlag())
        platform_.dialogs->showMessage(std::move(text));
}

void Vocoder::VocoderInit() {
    traceBox("VOCO_Initialise");
    engine_.VOCO_Initialise();
    VocoderEnded = false;
}

void Vocoder::VocoderEnd() {
    traceBox("voco_end");
    engine_.VOCO_End();
    VocoderEnded = true;
}

void Vocoder::VocoderReInit() {
    // Does nothing while the engine is up, so repeated calls reinitialise it only once after each
    // VocoderEnd.
    if (!VocoderEnded)
        return;
    traceBox("VOCO_ReInitialise");
    engine_.VOCO_ReInitialise();
    VocoderEnded = false;
}

void Vocoder::VocoderPlay() {
    traceBox("VOCO_StartPlayback(0)");
    if (sourcesUsable())
        engine_.VOCO_StartPlayback(false);
}

void Vocoder::VocoderLoop() {
    traceBox("VOCO_StartPlayback(1)");
    if (sourcesUsable())
        engine_.VOCO_StartPlayback(true);
}

void Vocoder::VocoderStop() {
    traceBox("VOCO_StopPlayback");
    engine_.VOCO_StopPlayback();
    // Every caller waits here too: reloadWaves loads two waves, each with a stop of its own, and
    // so waits twice.
    platform_.clock->sleep(100);
}

std::optional<std::string> Vocoder::VocoderSave() {
    platform::Files& files = *platform_.files;
    // The path is put in native form so that it can be compared with the sources below in the same
    // form.
    const std::string path = files.nativePath(settings_.inAppPath("vocoder.wav"));
    // A host may offer the last result as a source, and that must outlast the rendering.
    if (path != files.nativePath(CarrierFile) && path != files.nativePath(ModulatorFile))
        platform::DeleteFileWait(files, *platform_.clock, path);

    platform_.desktop->setPointer(platform::PointerShape::Hourglass);
    traceBox("VOCO_WriteToFile");
    // Without two usable sources the engine is not asked to write, and the result is empty, as for
    // a failed write. The pointer is restored either way.
    const bool written = sourcesUsable() && engine_.VOCO_WriteToFile(path);
    platform_.desktop->setPointer(platform::PointerShape::Default);
    return written ? std::optional(path) : std::nullopt;
}

void Vocoder::VocoderClose() {
    for (const std::string_view name : {kCarrierDisplay, kModulatorDisplay})
        if (const auto display = stage_.windowOf<zm_WaveShow>(tables_.Buttons.find(name)))
            display->Ende();
    VocoderStop();
}

std::optional<Long> Vocoder::parameterInThousandths(std::string_view scrollerName) {
    const ButtonInfo* scroller = tables_.Buttons.find(scrollerName);
    const auto value = scrollers_.GetScrollerValue(scrollerName);
    if (!scroller || !value)
        return std::nullopt;
    // The scroller's value counts in thousandths of its range. With Min -10, Max 10 and a value of
    // 750 this is 20 * 750 - 10000 = 5000, meaning 5. The sum is done in Wide, since the products
    // may not fit a Long.
    return narrow((Wide{scroller->Max} - scroller->Min) * *value + Wide{scroller->Min} * 1000);
}

void Vocoder::SetVocoderParameters() {
    constexpr Long kTimeFactor = 9;
    engine_.VOCO_SetTimeFactor(kTimeFactor);
    if (const auto tone = parameterInThousandths("VOCODER_TONE_SCROLLER"))
        engine_.VOCO_SetHiBoost(static_cast<float>(*tone) / 1000);
    // Smearing takes a whole number, so 2600 thousandths become 3, while tone and volume keep
    // their fractions.
    if (const auto contour = parameterInThousandths("VOCODER_CONTOUR_SCROLLER"))
        engine_.VOCO_SetSmearing(roundToLong(*contour / 1000.0).value_or(0));
    if (const auto volume = parameterInThousandths("VOCODER_VOLUME_SCROLLER"))
        engine_.VOCO_SetVolume(static_cast<float>(*volume) / 1000);
}

bool Vocoder::WaveFileUsable(std::string_view path) {
    constexpr std::uint64_t kBareHeader = 200;
    // A file whose size cannot be read counts as 0 bytes and is unusable, which also covers an
    // empty path that names no file.
    return platform_.files->size(path).value_or(0) > kBareHeader;
}

bool Vocoder::sourcesUsable() {
    return WaveFileUsable(CarrierFile) && WaveFileUsable(ModulatorFile);
}

void Vocoder::LoadVocoderWave(std::string elementName, std::string wavePath) {
    // The scratch display takes a wave in the same way.
    if (const auto display = stage_.windowOf<WaveWindow>(tables_.Buttons.find(elementName))) {
        display->SetWavFile(wavePath);
        display->CloseScratchRestart();
    }
    VocoderStop();
    // By now the display has the new path and playback has stopped, even for an unusable wave. The
    // engine and the remembered path keep the previous source.
    if (!WaveFileUsable(wavePath))
        return;
    // Names are compared without regard to case. A display that is neither of the two gets its
    // wave above, but no engine source changes.
    if (equalsNoCase(elementName, kCarrierDisplay)) {
        CarrierFile = wavePath;
        engine_.VOCO_SetCarrierFile(wavePath);
    } else if (equalsNoCase(elementName, kModulatorDisplay)) {
        ModulatorFile = wavePath;
        engine_.VOCO_SetModulatorFile(wavePath);
    }
}

void Vocoder::reloadWaves() {
    LoadVocoderWave(std::string(kCarrierDisplay), CarrierFile);
    LoadVocoderWave(std::string(kModulatorDisplay), ModulatorFile);
}

void Vocoder::ShowVocoderSampleName(std::string_view elementName, std::string_view path) {
    if (const ButtonInfo* element = tables_.Buttons.find(elementName))
        painter_.showCaption(tables_.Bitmaps.find(element->Passive), element, displayName(path));
}

void Vocoder::takeDrop(const std::string& path, std::string name, Long y) {
    const ButtonInfo* upperDisplay = tables_.Buttons.find(kCarrierDisplay);
    if (!upperDisplay)
        return;
    // The carrier display's lower edge divides the drops: with a bottom of 200, y = 199 loads the
    // carrier and y = 200 the modulator.
    const bool isCarrier = y < upperDisplay->rect().bottom();
    const std::string copy = settings_.inAppPath(isCarrier ? "carrier.wav" : "modulator.wav");
    // The size and format are checked before the copy, so a refused drop does not overwrite the
    // copy that an earlier one left.
    if (!WaveFileUsable(path) || !platform_.waves->format(path) ||
        !platform_.files->copy(path, copy))
        return;
    LoadVocoderWave(std::string(isCarrier ? kCarrierDisplay : kModulatorDisplay), copy);
    // The caption gets the name that came with the drop, since the copy is called the same for
    // every wave.
    ShowVocoderSampleName(isCarrier ? "VOCODER_SAMPLENAME1" : "VOCODER_SAMPLENAME2", name);
}

} // namespace zomi
