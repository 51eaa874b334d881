#pragma once

#include "engines/flow_curve.h"
#include "engines/groove.h"
#include "engines/pickup.h"

namespace zomi::engines {

/// Plays a clip along a flow, from the flow's first point to its last.
class FlowRenderer final : public platform::SoundSource {
public:
    /// The clip must outlive the renderer.
    FlowRenderer(const AudioClip& clip, FlowCurve curve, Groove groove);

    /// How long the flow lasts; silence follows.
    std::int64_t frames() const { return frames_; }

    void render(std::span<float> block) noexcept override;

private:
    StereoFrame next() noexcept;

    Pickup pickup_;
    FlowCurve curve_;
    Groove groove_;
    std::int64_t frames_;
    std::int64_t played_ = 0;
};

} // namespace zomi::engines
