#pragma once

#include <span>
#include <vector>

namespace zomi::engines {

struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// Reads sound between its samples with a windowed sinc, whose cut-off falls as the speed rises so
/// that nothing folds back into the audible range. At a whole position and normal speed it gives
/// the sample itself. The results are the same on every platform.
class Interpolator {
public:
    /// Faster than this the cut-off falls no further.
    static constexpr double kFastest = 32;

    /// What lies beyond either end of the sound.
    enum class Ends { Silent, Joined };

    /// The samples are interleaved stereo, at least one frame, and must outlive the interpolator.
    Interpolator(std::span<const float> samples, Ends ends);

    /// Position is in frames, and near the sound unless its ends are joined. Speed is in frames per
    /// frame of output, and not negative. Fit for a sound callback.
    StereoFrame at(double position, double speed) const noexcept;

private:
    struct Kernel;

    static const std::vector<Kernel>& kernels();
    const Kernel& kernelFor(double speed) const;

    std::span<const float> samples_;
    Ends ends_;
    const std::vector<Kernel>& kernels_;
};

} // namespace zomi::engines
