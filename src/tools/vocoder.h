#pragma once

#include "elements/scrollers.h"
#include "engines/vocoder_engine.h"
#include "platform/platform.h"

namespace zomi {

constexpr std::string_view kCarrierDisplay = "zm_waveshow1";
constexpr std::string_view kModulatorDisplay = "zm_waveshow2";
constexpr std::string_view kVocoderPlay = "VOCODER_PLAY";
constexpr std::string_view kVocoderLoop = "VOCODER_LOOP";

/// Stands between the vocoder scene and the engine. While the trace is on, most operations first
/// show a message box, during which the host may re-enter.
class Vocoder {
public:
    Vocoder(Tables& tables, const Settings& settings, Stage& stage, Painter& painter,
            Scrollers& scrollers, platform::Platform& platform, const Trace& trace)
        : tables_(tables), settings_(settings), stage_(stage), painter_(painter),
          scrollers_(scrollers), platform_(platform), trace_(trace),
          engine_(*platform.waves, *platform.sound) {}

    void VocoderInit();
    void VocoderEnd();

    /// Acts only on an engine that was ended.
    void VocoderReInit();

    /// Both start nothing until the two sources are usable.
    void VocoderPlay();
    void VocoderLoop();
    void VocoderStop();

    /// The path of the new "vocoder.wav" as the host can open it; nothing when none was written.
    std::optional<std::string> VocoderSave();

    /// Releases the displays' picture and stops playback.
    void VocoderClose();

    /// Sends the engine what the three scrollers say.
    void SetVocoderParameters();

    /// Shows the wave in any display of waves and stops playback. A usable file in one of the two
    /// vocoder displays becomes the carrier or the modulator.
    void LoadVocoderWave(std::string elementName, std::string wavePath);
    void reloadWaves();

    void ShowVocoderSampleName(std::string_view elementName, std::string_view path);

    /// Makes a work copy of a dropped file the carrier or, when it fell below the carrier's
    /// display, the modulator. A file that is no wave or cannot be copied changes nothing.
    void takeDrop(const std::string& path, std::string name, Long y);

private:
    bool WaveFileUsable(std::string_view path);
    bool sourcesUsable();
    std::optional<Long> parameterInThousandths(std::string_view scrollerName);
    void traceBox(std::string text);

    Tables& tables_;
    const Settings& settings_;
    Stage& stage_;
    Painter& painter_;
    Scrollers& scrollers_;
    platform::Platform& platform_;
    const Trace& trace_;

    engines::VocoderEngine engine_;
    std::string CarrierFile;
    std::string ModulatorFile;
    bool VocoderEnded = false;
};

} // namespace zomi
