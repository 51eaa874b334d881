#pragma once

#include "engines/real_fft.h"
#include "platform/sound.h"
#include "platform/waves.h"

#include <array>
#include <cstdint>

namespace zomi::engines {

/// Gives the carrier the spectral envelope and the loudness of the modulator, in frames that
/// overlap by half. Both channels get the same gains, so the result has the carrier's stereo image.
/// Only the constructor allocates.
class SpectralVocoder {
public:
    struct Shaping {
        /// How many bins to each side the modulator's envelope is averaged over.
        std::size_t smearing = 0;
        /// The linear gain that the highest frequencies approach.
        double lift = 1;
    };

    /// The waves are as loadWave() gives them and outlive the vocoder; the frame length is a power
    /// of two.
    SpectralVocoder(const platform::Wave& carrier, const platform::Wave& modulator,
                    std::size_t frameLength);

    std::size_t hopLength() const { return window_.size() / 2; }

    /// The next hopLength() stereo samples, in step with the modulator. They stay valid until the
    /// next call.
    std::span<const float> nextHop(Shaping shaping);

    void rewind() { next_ = 0; }

private:
    using Spectrum = std::vector<RealFft::Bin>;
    using Powers = std::vector<double>;

    struct Frame {
        std::array<Spectrum, platform::kChannels> carrier;
        Powers carrierPower;
        Powers modulatorPower;
    };

    /// Frame n has its middle where hop n begins. Numbers start at -1.
    Frame& frame(std::int64_t number) { return frames_[(number + 1) % frames_.size()]; }

    void analyse(std::int64_t number);
    void loadSignal(const platform::Wave& wave, int channel, std::int64_t start, bool repeating);
    void findGains(std::int64_t number, Shaping shaping);
    void synthesise(std::int64_t number, Shaping shaping);

    const platform::Wave& carrier_;
    const platform::Wave& modulator_;
    RealFft fft_;
    std::vector<double> window_;
    /// For each bin, the part of its power that the lift applies to.
    std::vector<double> liftShare_;

    /// The frame that is being shaped, and its two neighbours.
    std::array<Frame, 3> frames_;
    std::int64_t next_ = 0;

    Spectrum spectrum_;
    Powers carrierSums_;
    Powers modulatorSums_;
    std::vector<double> gains_;
    std::vector<float> hop_;
    /// The second half of the last frame, which the next one adds to.
    std::vector<float> overlap_;
};

} // namespace zomi::engines
