#include "engines/real_fft.h"

#include <numbers>

/// The standard product checks every result for infinities, which costs a third of a transform.
/// Declared ahead of the header, this one is what its butterflies find.
static std::complex<double> operator*(const std::complex<double>& a,
                                      const std::complex<double>& b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

#include <kissfft.hh>

namespace zomi::engines {
namespace {

using Bin = RealFft::Bin;

/// Two bins that mirror each other, of the packed transform, become those of the real one. With the
/// conjugate twiddle the same step leads back.
inline std::pair<Bin, Bin> untangle(Bin low, Bin high, Bin twiddle) {
    const Bin even = low + std::conj(high);
    const Bin odd = (low - std::conj(high)) * twiddle;
    return {even + odd, std::conj(even - odd)};
}

} // namespace

struct RealFft::Plans {
    kissfft<double> forward;
    kissfft<double> inverse;
};

RealFft::RealFft(std::size_t length)
    : plans_(std::make_unique<Plans>(Plans{{length / 2, false}, {length / 2, true}})),
      signal_(length / 2), packed_(length / 2) {
    const double step = 2 * std::numbers::pi / static_cast<double>(length);
    for (std::size_t k = 0; k <= length / 4; ++k) {
        const double angle = step * static_cast<double>(k);
        twiddles_.emplace_back(-std::sin(angle), -std::cos(angle));
    }
}

RealFft::~RealFft() = default;

void RealFft::forward(std::span<Bin> spectrum) {
    const std::size_t half = packed_.size();
    plans_->forward.transform(signal_.data(), packed_.data());
    spectrum[0] = packed_[0].real() + packed_[0].imag();
    spectrum[half] = packed_[0].real() - packed_[0].imag();
    for (std::size_t k = 1; k <= half / 2; ++k) {
        const auto [low, high] = untangle(packed_[k], packed_[half - k], twiddles_[k]);
        spectrum[k] = 0.5 * low;
        spectrum[half - k] = 0.5 * high;
    }
}

void RealFft::inverse(std::span<const Bin> spectrum) {
    const std::size_t half = packed_.size();
    packed_[0] = {spectrum[0].real() + spectrum[half].real(),
                  spectrum[0].real() - spectrum[half].real()};
    for (std::size_t k = 1; k <= half / 2; ++k) {
        const auto [low, high] = untangle(spectrum[k], spectrum[half - k], std::conj(twiddles_[k]));
        packed_[k] = low;
        packed_[half - k] = high;
    }
    plans_->inverse.transform(packed_.data(), signal_.data());
}

} // namespace zomi::engines
