#include "engines/interpolator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace zomi::engines {
namespace {

// Flat up to 18 kHz, with images and aliases about 95 dB down.
constexpr int kTaps = 32;
constexpr double kKaiserBeta = 9.5;
constexpr int kPhases = 128;

// There is a kernel for every semitone of speed, so the cut-off is never more than 3 % out.
constexpr double kSemitone = 1.0594630943592953;
constexpr double kQuarterTone = 1.0293022366434921;

constexpr int kFractionBits = 32;
constexpr double kFarthest = 0x1p31;

using Lanes = float __attribute__((vector_size(16)));
constexpr int kLanes = 4;
constexpr int kMostTaps = kTaps * static_cast<int>(Interpolator::kFastest) + kLanes;

// The sine and the Bessel function are power series because math libraries differ in the last bit.
double sinc(double x) {
    if (x == 0)
        return 1;
    const double whole = std::round(x);
    const double angle = std::numbers::pi * (x - whole);
    double sine = angle;
    double term = angle;
    for (int n = 2; n < 16; n += 2)
        sine += term *= -angle * angle / (n * (n + 1));
    return (static_cast<int>(whole) % 2 == 0 ? sine : -sine) / (std::numbers::pi * x);
}

/// Not normalised; x runs from -1 to 1.
double kaiser(double x) {
    if (std::abs(x) >= 1)
        return 0;
    const double quarterSquare = kKaiserBeta * kKaiserBeta * (1 - x * x) / 4;
    // Leaving out the series' first term, 1, lets the window end at zero instead of on a step.
    double sum = 0;
    double term = 1;
    for (int n = 1; n < 20; ++n)
        sum += term *= quarterSquare / (n * n);
    return sum;
}

Lanes load(const float* values) {
    Lanes lanes;
    std::memcpy(&lanes, values, sizeof lanes);
    return lanes;
}

} // namespace

/// The weights for one speed: a row of taps for each of phases + 1 positions between two frames.
struct Interpolator::Kernel {
    double fastest;
    int taps;
    int phases;
    std::vector<float> weights;

    // A wider kernel is smoother, and needs fewer phases for the same accuracy.
    explicit Kernel(double speed)
        : fastest(speed * kQuarterTone),
          taps(static_cast<int>(std::ceil(kTaps * speed / kLanes)) * kLanes),
          phases(static_cast<int>(std::ceil(kPhases / speed))) {
        const double scale = 1 / (kaiser(0) * speed);
        for (int phase = 0; phase <= phases; ++phase) {
            for (int tap = 0; tap < taps; ++tap) {
                const double x = (tap - tapsBefore() - static_cast<double>(phase) / phases) / speed;
                weights.push_back(static_cast<float>(scale * sinc(x) * kaiser(2 * x / kTaps)));
            }
        }
    }

    int tapsBefore() const { return taps / 2 - 1; }

    StereoFrame apply(const float* frames, std::uint32_t fraction) const {
        const std::uint64_t phase = std::uint64_t{fraction} * phases;
        const auto row = static_cast<int>(phase >> kFractionBits);
        const float share = static_cast<float>(static_cast<std::uint32_t>(phase)) * 0x1p-32F;
        const float* earlier = weights.data() + row * taps;
        const float* later = earlier + taps;

        Lanes front{};
        Lanes back{};
        for (int tap = 0; tap < taps; tap += kLanes) {
            const Lanes from = load(earlier + tap);
            const Lanes weight = from + (load(later + tap) - from) * share;
            front += load(frames + 2 * tap) * __builtin_shufflevector(weight, weight, 0, 0, 1, 1);
            back += load(frames + 2 * tap + kLanes) *
                    __builtin_shufflevector(weight, weight, 2, 2, 3, 3);
        }
        const Lanes sum = front + back;
        return {sum[0] + sum[2], sum[1] + sum[3]};
    }
};

const std::vector<Interpolator::Kernel>& Interpolator::kernels() {
    static const std::vector<Kernel> all = [] {
        std::vector<Kernel> made;
        double speed = 1;
        while (speed < kFastest * kQuarterTone) {
            made.emplace_back(speed);
            speed *= kSemitone;
        }
        return made;
    }();
    return all;
}

Interpolator::Interpolator(std::span<const float> samples, Ends ends)
    : samples_(samples), ends_(ends), kernels_(kernels()) {}

const Interpolator::Kernel& Interpolator::kernelFor(double speed) const {
    const auto tooSlow = [speed](const Kernel& kernel) { return kernel.fastest < speed; };
    if (!tooSlow(kernels_.front()))
        return kernels_.front();
    return *std::partition_point(kernels_.begin(), kernels_.end() - 1, tooSlow);
}

StereoFrame Interpolator::at(double position, double speed) const noexcept {
    const Kernel& kernel = kernelFor(speed);
    const std::int64_t length = std::ssize(samples_) / 2;
    if (std::abs(position) >= kFarthest)
        position = std::fmod(position, static_cast<double>(length));

    // Fixed point spares a chain of slow conversions between whole numbers and fractions.
    const auto fixed = static_cast<std::int64_t>(position * 0x1p32);
    const auto fraction = static_cast<std::uint32_t>(fixed);
    std::int64_t frame = (fixed >> kFractionBits) - kernel.tapsBefore();
    if (ends_ == Ends::Joined && (frame < 0 || frame >= length)) {
        frame %= length;
        frame += frame < 0 ? length : 0;
    }
    if (frame >= 0 && frame + kernel.taps <= length)
        return kernel.apply(samples_.data() + 2 * frame, fraction);

    std::array<float, 2 * kMostTaps> gathered;
    for (int tap = 0; tap < kernel.taps; ++tap, ++frame) {
        if (ends_ == Ends::Joined && frame == length)
            frame = 0;
        const bool inside = frame >= 0 && frame < length;
        gathered[2 * tap] = inside ? samples_[2 * frame] : 0;
        gathered[2 * tap + 1] = inside ? samples_[2 * frame + 1] : 0;
    }
    return kernel.apply(gathered.data(), fraction);
}

} // namespace zomi::engines
