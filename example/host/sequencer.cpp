/*
 * Turns the steps that the host's thread has written ahead into sound, block by block. A block
 * takes up a new run, the equalizer curve and the volume once, then sends its frames through
 * voice, equalizer and soft limit.
 */
#include "sequencer.h"

#include "speaker.h"

#include <cmath>

namespace example {

void Sequencer::render(std::span<float> block) {
    constexpr float kHeadroom = 0.4F;
    constexpr float kVolumeGlide = 0.005F;

    const unsigned run = wantedRun_;
    if (run != run_) {
        voice_.release();
        // Cleared before run_ changes, since frames() trusts the count as soon as run_ matches.
        frames_ = 0;
        run_ = run;
    }

    Equalizer::Curve curve;
    for (int band = 0; band < Equalizer::kBands; ++band)
        curve[band] = patch_.equalized ? patch_.curve[band].load() : Equalizer::kFlat;
    equalizer_.set(curve);

    const float volume = patch_.volume;
    std::int64_t frame = frames_;
    for (std::size_t i = 0; i < block.size(); i += kChannels, ++frame) {
        // Step 17 begins at frame 80325 and reads slot 1 of the ring.
        if (run != 0 && frame % kStepFrames == 0)
            enter(steps_[frame / kStepFrames % kStepsAhead]);
        volume_ += (volume - volume_) * kVolumeGlide;
        block[i] = block[i + 1] = volume_ * std::tanh(kHeadroom * equalizer_.next(voice_.next()));
    }
    frames_ = frame;
}

void Sequencer::enter(int value) {
    if (value >= 0)
        voice_.strike(value, Timbre::of(patch_.family, patch_.variation));
    else if (value != kRest)
        voice_.release();
}

} // namespace example
