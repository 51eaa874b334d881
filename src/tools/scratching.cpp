/*
 * Runs a scratch from start to stop. Both starts go through startPlayback, which reopens the wave
 * in the engine at the needle and notes that place in FadenStart. Each tick then reads the
 * engine's cursor, turns the right table and, while ScratchRunning is set, passes the position to
 * the engine and moves the needle relative to FadenStart. The flags live in a ScratchState that
 * the display reads too, so the stops clear them before they repaint.
 */
#include "tools/scratching.h"

#include "tools/flow_smoothing.h"

#include <cmath>

namespace zomi {
namespace {

/// A recording of 22 points or fewer is taken for a slip.
constexpr std::uint64_t kShortestRecording = 180;

/// The middle two thirds of a window.
Rect middleOf(Rect window) {
    const auto sixths = [](Long length, int count) {
        return roundToLong(1.0 * length * count / 6).value_or(0);
    };
    // A width of 1000 gives a left edge of 167 and a width of 833 - 167 = 666. Both edges are
    // rounded first, and the size is their difference.
    const Long left = sixths(window.width, 1);
    const Long top = sixths(window.height, 1);
    return {saturate(Wide{window.left} + left), saturate(Wide{window.top} + top),
            sixths(window.width, 5) - left, sixths(window.height, 5) - top};
}

} // namespace

double waveLengthMs(engines::ScratchEngine& engine, std::string_view path) {
    constexpr double kBytesPerMs = 176.4;
    return roundHalfEven(static_cast<double>(engine.AWaveDauer(path)) / kBytesPerMs);
}

Wide alignedStart(double position) {
    return static_cast<Wide>(roundHalfEven(position)) / 8 * 8;
}

void Scratching::ScratchModeStop() {
    state_.ScratchRunning = false;
    ShowMousePointer();
}

void Scratching::HideMousePointer() {
    if (stage_.FrameForm)
        desktop_.setPointer(platform::PointerShape::Blank);
}

void Scratching::StartLiveScratch() {
    state_.LiveScratchOn = startPlayback();
}

void Scratching::StartRecScratch() {
    state_.RecScratchOn = startPlayback();
    // With an empty TmpFile the scratch still counts as a recording one, though nothing is
    // recorded, and it is StopRecScratch that ends it.
    if (state_.RecScratchOn && !display_.TmpFile.empty())
        engine_.scratchStartRecord(display_.TmpFile);
}

bool Scratching::startPlayback() {
    // The host may have closed the scene on hearing of the command, and nothing would stop us then.
    if (!stage_.FrameForm) {
        ScratchModeStop();
        return false;
    }

    constexpr double kSamplesPerMs = 88.2;
    desktop_.setPointer(platform::PointerShape::Hourglass);
    assignIfAny(state_.FaderLock, desk_.FaderValueL());
    engine_.Sclose();

    const double length = waveLengthMs(engine_, display_.wavFile());
    // The share of a whole of 1 is the needle's place itself, kept because the needle moves during
    // the scratch while each tick counts from the start.
    FadenStart = display_.atNeedle(1);
    engine_.Sinit(display_.wavFile(), alignedStart(display_.atNeedle(length * kSamplesPerMs)),
                  display_.mouseSpeed(), DeskControls::kFullVolume - desk_.scratchVolume());

    HideMousePointer();
    engine_.scratchStartAbsoluteCursor(middleOf(stage_.FrameForm->screenBounds()));
    return true;
}

void Scratching::StopLiveScratch() {
    state_.LiveScratchOn = false;
    state_.ScratchRunning = false;
    engine_.scratchStopAbsoluteCursor();
    LiveButtonPassive();
    engine_.Sclose();
    ShowMousePointer();
    display_.PaintTempFadenFlow();
}

void Scratching::StopRecScratch() {
    engine_.scratchStopRecord();
    state_.RecScratchOn = false;
    state_.ScratchRunning = false;
    engine_.scratchStopAbsoluteCursor();

    // A take is kept in the tempo of the left turntable; one that stands has no tempo to give.
    const Long speed = turntables_.leftSpeed();
    // The recording has been stopped above, before its file is rewritten here. A left speed of 500
    // gives the factor 0.5, and a standing table gives 1.
    GlätteFlow(files_, display_.TmpFile, speed > 0 ? speed / 1000.0 : 1);
    // A take whose size cannot be read counts as 0 bytes, so it too is replaced by the host's
    // flow. This comes before the repaint, which draws TmpFile.
    if (files_.size(display_.TmpFile).value_or(0) < kShortestRecording)
        static_cast<void>(files_.copy(display_.floFile, display_.TmpFile));

    display_.PaintTempFadenFlow();
    RecButtonPassive();
    ShowMousePointer();
    engine_.Sclose();
}

void Scratching::interrupt() {
    if (state_.LiveScratchOn)
        StopLiveScratch();
    else if (state_.RecScratchOn)
        StopRecScratch();
    else
        ScratchModeStop();
    turntables_.TableArmOff_R();
}

void Scratching::sceneCloses() {
    // Both stops clear ScratchRunning, so the last check acts only on a scratch mode that ran
    // without sound.
    if (state_.LiveScratchOn)
        StopLiveScratch();
    if (state_.RecScratchOn)
        StopRecScratch();
    if (state_.ScratchRunning)
        ScratchModeStop();
}

void Scratching::ScratchTick() {
    // One degree for every 10 ms of wave, against the direction of the pointer.
    const Long degrees = roundToLong(engine_.scratchGetAbsoluteCursorX() / -10.0).value_or(0);
    // The remainder keeps its sign in C++, so a turn is added: a cursor at 50 gives -5 degrees,
    // which becomes 355.
    Long angle = (degrees % 360 + 360) % 360;
    turntables_.SetTableAngle_R(angle);
    if (!state_.ScratchRunning)
        return;

    const Long position = engine_.scratchGetAbsoluteCursorX();
    engine_.Supdate(position);
    PaintActualFaden(position);
}

void Scratching::PaintActualFaden(Long X) {
    const double length = waveLengthMs(engine_, display_.wavFile());
    if (length <= 0)
        return;
    // In a wave of 2000 ms, at speed 1000 and from a start of 0.9, X = 500 gives 1.15. Taking off
    // the floor wraps that to 0.15, and likewise turns -0.1 into 0.9.
    const double share = X / length * display_.mouseSpeed() / 1000 + FadenStart;
    display_.moveNeedleTo(share - std::floor(share));
}

} // namespace zomi
