#pragma once

#include "engines/clip_cache.h"
#include "engines/flow_recorder.h"
#include "engines/live_player.h"
#include "engines/pen_stroke.h"
#include "engines/pointer_tracker.h"
#include "engines/scratch_picture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zomi::engines {

/// Draws, plays, records and renders scratches. It has one current picture, wave, flow, pen stroke,
/// playback, tracking and recording. Every call is harmless in any order and with any values. Host
/// thread only; the services must outlive it.
///
/// A position is in milliseconds of wave at mouse speed 1000, counted from the needle.
class ScratchEngine {
public:
    ScratchEngine(platform::Files& files, platform::WaveFiles& waves, platform::SoundOutput& sound,
                  platform::Desktop& desktop, platform::Clock& clock);

    /// The colour of the waves that are drawn from now on.
    void scratchRGB(Color color) { color_ = color; }
    void scratchCreateBitmap(Size size);
    void scratchDeleteBitmap();
    /// Empty when there is none.
    const PixelBuffer& picture() const { return picture_.pixels(); }

    void scratchLoadWave(std::string_view path) { wave_ = clips_.clip(path); }
    /// Shows in picture() at once.
    void scratchDrawWave();
    void scratchDeleteWave() { wave_.reset(); }

    /// Also takes an earlier flow off the picture.
    void scratchDrawLine(Long x);
    /// The two updates bring picture() up to date.
    void scratchGetLineUpdate() { picture_.compose(); }
    void scratchGetFlowUpdate() { picture_.compose(); }

    void scratchStartFlow(std::string_view path) { flow_ = readFlow(path); }
    void scratchStopFlow() { flow_.reset(); }
    /// waveBytes gives the wave's length only when none has been drawn.
    void scratchDrawFlow(Long needleX, Long mouseSpeed, std::uint64_t waveBytes);

    void scratchStartPoint(std::string_view flowPath);
    /// Shows in picture() at once.
    void scratchDrawPoint(Point point, Long mouseSpeed);
    /// A stroke that is too short to be a flow leaves the file as it is.
    void scratchStopPoint(std::string_view flowPath);

    /// Volume runs from 0 to 32767. True only for a complete new file.
    [[nodiscard]] bool scratchSaveAudioStreamWithVolume(std::string_view wavePath,
                                                        std::string_view outputPath,
                                                        std::string_view flowPath, Long startMs,
                                                        Long mouseSpeed, Long volume);

    void scratchStartAbsoluteCursor(Rect screenArea) { tracker_.start(screenArea); }
    void scratchStopAbsoluteCursor() { tracker_.stop(); }
    /// The tracked position. A recording is made of these readings.
    Long scratchGetAbsoluteCursorX();

    void scratchStartRecord(std::string_view flowPath);
    /// A recording that is too short to be a flow leaves the file as it is.
    void scratchStopRecord();

    /// start counts 88.2 to the millisecond; attenuation is 32767 less the volume.
    void Sinit(std::string_view wavePath, Wide start, Long mouseSpeed, Long attenuation);
    void Supdate(Long position);
    void Sclose() { player_.reset(); }

    /// The length in bytes of 44.1 kHz 16-bit stereo, whatever the file's format; 0 for no wave.
    Wide AWaveDauer(std::string_view wavePath);

private:
    struct Recording {
        std::string path;
        FlowRecorder recorder;
    };

    std::optional<FlowCurve> readFlow(std::string_view path);
    void writeFlow(std::string_view path, const Flow& flow);
    std::optional<FlowChart> chart(Long mouseSpeed) const;
    void showFlow(const std::optional<FlowCurve>& curve, Long mouseSpeed);

    platform::Files& files_;
    platform::WaveFiles& waves_;
    platform::SoundOutput& sound_;
    platform::Clock& clock_;
    ClipCache clips_;

    Color color_ = ScratchPicture::kDefaultWave;
    ScratchPicture picture_;
    Long needle_ = 0;
    double drawnWaveMs_ = 0;
    double statedWaveMs_ = 0;

    std::shared_ptr<const AudioClip> wave_;
    std::optional<FlowCurve> flow_;
    std::optional<PenStroke> stroke_;
    PointerTracker tracker_;
    std::optional<Recording> recording_;
    std::optional<LivePlayer> player_;
};

} // namespace zomi::engines
