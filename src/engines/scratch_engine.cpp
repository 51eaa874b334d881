/*
 * Ties the host's calls to the parts that draw, play, record and render. Drawing calls change the
 * layers of the picture, and compose() makes them visible; a flow is placed by a chart made of the
 * picture's size, a wave length, the needle and the mouse speed. Flows pass between files and
 * curves through readFlow() and writeFlow(). Recording lives off the tracker: while it runs, each
 * reading of the cursor also goes to the recorder.
 */
#include "engines/scratch_engine.h"

#include "engines/flow_renderer.h"

#include <cmath>
#include <utility>

namespace zomi::engines {
namespace {

constexpr int kBytesPerFrame = platform::kChannels * sizeof(std::int16_t);

} // namespace

ScratchEngine::ScratchEngine(platform::Files& files, platform::WaveFiles& waves,
                             platform::SoundOutput& sound, platform::Desktop& desktop,
                             platform::Clock& clock)
    : files_(files), waves_(waves), sound_(sound), clock_(clock), clips_(files, waves),
      tracker_(desktop) {}

void ScratchEngine::scratchCreateBitmap(Size size) {
    picture_ = ScratchPicture(size);
    drawnWaveMs_ = statedWaveMs_ = 0;
}

void ScratchEngine::scratchDeleteBitmap() {
    scratchCreateBitmap({});
    // Clips still held by wave_ or by a running player live on through their shared pointers.
    clips_.clear();
}

void ScratchEngine::scratchDrawWave() {
    if (!wave_)
        return;
    picture_.drawWave(*wave_, color_);
    picture_.compose();
    drawnWaveMs_ = static_cast<double>(wave_->frames()) / kFramesPerMs;
}

void ScratchEngine::scratchDrawLine(Long x) {
    needle_ = x;
    picture_.placeNeedle(x);
    picture_.eraseFlow();
}

void ScratchEngine::scratchDrawFlow(Long needleX, Long mouseSpeed, std::uint64_t waveBytes) {
    needle_ = needleX;
    // For example, 176400 bytes are 44100 frames, or 1000 ms.
    statedWaveMs_ = static_cast<double>(waveBytes) / kBytesPerFrame / kFramesPerMs;
    showFlow(flow_, mouseSpeed);
}

void ScratchEngine::scratchStartPoint(std::string_view /*flowPath*/) {
    stroke_.emplace();
}

void ScratchEngine::scratchDrawPoint(Point point, Long mouseSpeed) {
    const auto where = chart(mouseSpeed);
    if (!stroke_ || !where)
        return;
    stroke_->add(point, *where);
    // The flow is made anew from all the points kept so far; while they make no curve, the picture
    // shows no flow.
    showFlow(FlowCurve::from(stroke_->flow()), mouseSpeed);
    picture_.compose();
}

void ScratchEngine::scratchStopPoint(std::string_view flowPath) {
    if (stroke_)
        writeFlow(flowPath, stroke_->flow());
    stroke_.reset();
}

bool ScratchEngine::scratchSaveAudioStreamWithVolume(std::string_view wavePath,
                                                     std::string_view outputPath,
                                                     std::string_view flowPath, Long startMs,
                                                     Long mouseSpeed, Long volume) {
    auto curve = readFlow(flowPath);
    const auto clip = clips_.clip(wavePath);
    if (!curve || !clip)
        return false;
    FlowRenderer renderer(*clip, std::move(*curve),
                          Groove(*clip, std::llround(startMs * kFramesPerMs), mouseSpeed, volume));
    return renderToFile(waves_, outputPath, renderer, renderer.frames());
}

Long ScratchEngine::scratchGetAbsoluteCursorX() {
    const Long position = tracker_.position();
    if (recording_)
        recording_->recorder.add(position, clock_.now());
    return position;
}

void ScratchEngine::scratchStartRecord(std::string_view flowPath) {
    // A recording that is still running is replaced and its motion lost, as only
    // scratchStopRecord() writes it out.
    recording_ = {std::string(flowPath), FlowRecorder(tracker_.position(), clock_.now())};
}

void ScratchEngine::scratchStopRecord() {
    if (!recording_)
        return;
    // Takes one last reading at the moment of the stop, since the host may have read the cursor
    // some time ago.
    recording_->recorder.add(tracker_.position(), clock_.now());
    writeFlow(recording_->path, recording_->recorder.flow());
    recording_.reset();
}

void ScratchEngine::Sinit(std::string_view wavePath, Wide start, Long mouseSpeed,
                          Long attenuation) {
    // Ends the old playback first, waiting for its fade, even if the new wave cannot be loaded.
    Sclose();
    if (const auto clip = clips_.clip(wavePath)) {
        // start counts the samples of both channels, so 88200 is frame 44100, one second in. Wide
        // keeps the subtraction from overflowing when attenuation is far below zero.
        player_.emplace(sound_, clock_, clip,
                        Groove(*clip, start / platform::kChannels, mouseSpeed,
                               Wide{Groove::kFullVolume} - attenuation));
    }
}

void ScratchEngine::Supdate(Long position) {
    if (player_)
        player_->moveTo(position);
}

Wide ScratchEngine::AWaveDauer(std::string_view wavePath) {
    return clips_.frames(wavePath) * kBytesPerFrame;
}

std::optional<FlowCurve> ScratchEngine::readFlow(std::string_view path) {
    return FlowCurve::from(decodeFlow(files_.read(path).value_or("")));
}

void ScratchEngine::writeFlow(std::string_view path, const Flow& flow) {
    // A failure needs no report: the old flow stays, and the next repaint shows it.
    if (FlowCurve::from(flow))
        static_cast<void>(files_.replace(path, encodeFlow(flow)));
}

std::optional<FlowChart> ScratchEngine::chart(Long mouseSpeed) const {
    // The length of a drawn wave wins; the stated one serves only until a wave has been drawn on
    // this picture.
    return FlowChart::of(picture().size(), drawnWaveMs_ > 0 ? drawnWaveMs_ : statedWaveMs_, needle_,
                         mouseSpeed);
}

void ScratchEngine::showFlow(const std::optional<FlowCurve>& curve, Long mouseSpeed) {
    if (const auto where = chart(mouseSpeed); curve && where)
        picture_.drawFlow(*curve, *where);
    else
        picture_.eraseFlow();
}

} // namespace zomi::engines
