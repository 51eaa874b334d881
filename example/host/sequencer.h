#pragma once

#include "voice.h"

#include <atomic>
#include <span>

namespace example {

/// What the user has set. The host's thread writes it and the sound thread reads it.
struct Patch {
    std::atomic<Family> family = Family::Mellow;
    std::atomic<std::uint32_t> variation = 0;
    std::atomic<float> volume = 0;
    std::atomic<bool> equalized = false;
    std::array<std::atomic<int>, Equalizer::kBands> curve;
};

/// Plays steps in time with the sound itself. Zomi may only be asked on the host's thread, so that
/// thread writes the steps a little ahead. render() is for the sound thread, the rest for the
/// host's.
class Sequencer {
public:
    /// A sixteenth note at 140 beats per minute, the tempo of Zomi's bar line.
    static constexpr int kStepFrames = 4725;
    static constexpr int kStepsAhead = 16;

    /// Answers of GetMatrixWert that are no note. Those below kCut mean that the pattern is over.
    static constexpr int kRest = -1;
    static constexpr int kCut = -2;

    explicit Sequencer(const Patch& patch) : patch_(patch) {}

    void write(int step, int value) { steps_[step % kStepsAhead] = value; }
    void start() { wantedRun_ = ++runs_; }
    void stop() { wantedRun_ = 0; }

    bool playing() const { return wantedRun_ != 0; }
    /// Since the last start.
    std::int64_t frames() const { return run_ == wantedRun_ ? frames_.load() : 0; }

    void render(std::span<float> block);

private:
    void enter(int value);

    const Patch& patch_;
    std::array<std::atomic<int>, kStepsAhead> steps_{};
    unsigned runs_ = 0;
    std::atomic<unsigned> wantedRun_ = 0;
    std::atomic<unsigned> run_ = 0;
    std::atomic<std::int64_t> frames_ = 0;

    Voice voice_;
    Equalizer equalizer_;
    float volume_ = 0;
};

} // namespace example
