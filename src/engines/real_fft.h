#pragma once

#include <complex>
#include <memory>
#include <span>
#include <vector>

namespace zomi::engines {

/// Fourier transforms of real signals, at the cost of a complex one of half the length. They
/// allocate nothing. Double precision keeps the last-digit differences between the sine functions
/// of different C libraries far away from a 16-bit result.
class RealFft {
public:
    using Bin = std::complex<double>;

    /// A power of two, 4 or more.
    explicit RealFft(std::size_t length);
    ~RealFft();

    /// From 0 Hz up to and including half the sample rate.
    std::size_t bins() const { return packed_.size() + 1; }

    /// What forward() reads and inverse() writes.
    std::span<double> signal() {
        return {reinterpret_cast<double*>(signal_.data()), 2 * signal_.size()};
    }

    void forward(std::span<Bin> spectrum);

    /// Undoes forward(), apart from a factor of the length.
    void inverse(std::span<const Bin> spectrum);

private:
    struct Plans;

    std::unique_ptr<const Plans> plans_;
    std::vector<Bin> twiddles_;
    /// Even samples are the real parts, odd ones the imaginary parts.
    std::vector<Bin> signal_;
    std::vector<Bin> packed_;
};

} // namespace zomi::engines
