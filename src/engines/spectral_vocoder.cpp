#include "engines/spectral_vocoder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zomi::engines {
namespace {

using platform::kChannels;
using platform::kSampleRate;

/// The carrier is flattened by an envelope that is averaged this far to each side. Any narrower,
/// and the gaps between its harmonics, which are its pitch, would be flattened too.
constexpr double kCarrierSmoothingHz = 350;

/// Where the carrier has less than this part of its mean power, there is only leakage to raise.
constexpr double kCarrierFloor = 1e-3;

/// A carrier with less power than this (-70 dB) is taken for a pause.
constexpr double kCarrierGate = 1e-7;

/// How far the power is raised to make up for frequencies that the carrier lacks.
constexpr double kMostMakeUp = 16;

constexpr double kLiftCornerHz = 4000;

double squared(double value) {
    return value * value;
}

void addPower(std::span<double> powers, std::span<const RealFft::Bin> spectrum, double weight) {
    for (std::size_t k = 0; k < powers.size(); ++k)
        powers[k] += weight * (squared(spectrum[k].real()) + squared(spectrum[k].imag()));
}

/// The mean around a bin, from sums in which element k holds the total of the bins below k.
inline double meanAround(std::span<const double> sums, std::size_t bin, std::size_t reach) {
    const std::size_t first = bin - std::min(bin, reach);
    const std::size_t end = std::min(bin + reach + 1, sums.size() - 1);
    return (sums[end] - sums[first]) / static_cast<int>(end - first);
}

} // namespace

SpectralVocoder::SpectralVocoder(const platform::Wave& carrier, const platform::Wave& modulator,
                                 std::size_t frameLength)
    : carrier_(carrier), modulator_(modulator), fft_(frameLength), spectrum_(fft_.bins()),
      carrierSums_(fft_.bins() + 1), modulatorSums_(fft_.bins() + 1), gains_(fft_.bins()),
      hop_(frameLength / 2 * kChannels), overlap_(hop_.size()) {
    // Applied before and after the transform, this window adds up to one. It leaks much less into
    // distant bins than the plain sine window, which does too.
    constexpr double kPi = std::numbers::pi;
    const auto length = static_cast<double>(frameLength);
    for (std::size_t i = 0; i < frameLength; ++i) {
        const double position = (static_cast<double>(i) + 0.5) / length;
        window_.push_back(std::sin(kPi / 2 * squared(std::sin(kPi * position))));
    }
    for (std::size_t k = 0; k < fft_.bins(); ++k) {
        const double hertz = static_cast<double>(k) * kSampleRate / length;
        const double steep = squared(squared(hertz / kLiftCornerHz));
        liftShare_.push_back(steep / (1 + steep));
    }
    frames_.fill({{spectrum_, spectrum_}, Powers(fft_.bins()), Powers(fft_.bins())});
}

std::span<const float> SpectralVocoder::nextHop(Shaping shaping) {
    if (next_ == 0) {
        analyse(-1);
        analyse(0);
        synthesise(0, shaping);
    }
    synthesise(++next_, shaping);
    return hop_;
}

void SpectralVocoder::analyse(std::int64_t number) {
    Frame& target = frame(number);
    const std::int64_t start = (number - 1) * static_cast<std::int64_t>(hopLength());

    std::ranges::fill(target.carrierPower, 0);
    for (int channel = 0; channel < carrier_.format.channels; ++channel) {
        loadSignal(carrier_, channel, start, true);
        fft_.forward(target.carrier[channel]);
        addPower(target.carrierPower, target.carrier[channel], 1.0 / carrier_.format.channels);
    }

    std::ranges::fill(target.modulatorPower, 0);
    for (int channel = 0; channel < modulator_.format.channels; ++channel) {
        loadSignal(modulator_, channel, start, false);
        fft_.forward(spectrum_);
        addPower(target.modulatorPower, spectrum_, 1.0 / modulator_.format.channels);
    }
}

void SpectralVocoder::loadSignal(const platform::Wave& wave, int channel, std::int64_t start,
                                 bool repeating) {
    const std::span<double> signal = fft_.signal();
    const std::int64_t length = wave.format.frames;
    const auto size = std::ssize(signal);
    for (std::int64_t i = 0; i < size;) {
        const std::int64_t from = repeating ? ((start + i) % length + length) % length : start + i;
        if (from < 0 || from >= length) {
            signal[i++] = 0;
            continue;
        }
        const std::int64_t run = std::min(size - i, length - from);
        for (std::int64_t j = 0; j < run; ++j, ++i)
            signal[i] = window_[i] * wave.samples[(from + j) * wave.format.channels + channel];
    }
}

void SpectralVocoder::findGains(std::int64_t number, Shaping shaping) {
    // A frame may be shorter than a period of a low voice. Averaging it with its neighbours keeps
    // the pulses of either source out of the gains, and with them the modulator's pitch.
    const Frame& before = frame(number - 1);
    const Frame& now = frame(number);
    const Frame& after = frame(number + 1);
    const auto steady = [&](Powers Frame::*powers, std::size_t k) {
        return 0.5 * (now.*powers)[k] + 0.25 * ((before.*powers)[k] + (after.*powers)[k]);
    };

    // Bin 0 is left out everywhere: an offset is no sound.
    const std::size_t bins = gains_.size();
    double carrierTotal = 0;
    double modulatorTotal = 0;
    for (std::size_t k = 1; k < bins; ++k) {
        carrierSums_[k + 1] = carrierTotal += steady(&Frame::carrierPower, k);
        modulatorSums_[k + 1] = modulatorTotal += steady(&Frame::modulatorPower, k);
    }

    const auto length = static_cast<double>(window_.size());
    const double gate = kCarrierGate * squared(length / 2);
    const double floor = kCarrierFloor * (carrierTotal + gate) / static_cast<double>(bins);
    const auto carrierReach =
        static_cast<std::size_t>(std::ceil(kCarrierSmoothingHz * length / kSampleRate));
    double shapedTotal = 0;
    for (std::size_t k = 1; k < bins; ++k) {
        gains_[k] = meanAround(modulatorSums_, k, shaping.smearing) /
                    (meanAround(carrierSums_, k, carrierReach) + floor);
        shapedTotal += gains_[k] * (carrierSums_[k + 1] - carrierSums_[k]);
    }

    const double makeUp = shapedTotal > 0 ? std::min(modulatorTotal / shapedTotal, kMostMakeUp) : 0;
    const double level = std::sqrt(makeUp) * carrierTotal / (carrierTotal + gate) / length;
    const double extraPower = squared(shaping.lift) - 1;
    for (std::size_t k = 1; k < bins; ++k)
        gains_[k] = level * std::sqrt(gains_[k] * (1 + extraPower * liftShare_[k]));
}

void SpectralVocoder::synthesise(std::int64_t number, Shaping shaping) {
    analyse(number + 1);
    findGains(number, shaping);

    const std::size_t half = hopLength();
    const std::span<const double> signal = fft_.signal();
    for (int channel = 0; channel < kChannels; ++channel) {
        // The second channel of a mono carrier finds the signal of the first still there.
        if (channel < carrier_.format.channels) {
            const Spectrum& carrier = frame(number).carrier[channel];
            for (std::size_t k = 0; k < spectrum_.size(); ++k)
                spectrum_[k] = carrier[k] * gains_[k];
            fft_.inverse(spectrum_);
        }
        for (std::size_t i = 0; i < half; ++i) {
            const std::size_t at = i * kChannels + channel;
            hop_[at] = overlap_[at] + static_cast<float>(window_[i] * signal[i]);
            overlap_[at] = static_cast<float>(window_[half + i] * signal[half + i]);
        }
    }
}

} // namespace zomi::engines
