#pragma once

#include "base/shapes.h"
#include "engines/audio_clip.h"
#include "engines/flow_chart.h"

#include <optional>
#include <vector>

namespace zomi::engines {

/// The wave with the needle and a flow over it. Each is kept by itself, so that moving the needle
/// does not draw the wave again; compose() puts them together.
class ScratchPicture {
public:
    static constexpr Color kBackground{0x10, 0x15, 0x1B};
    static constexpr Color kDefaultWave{0x5F, 0xD4, 0xC8};
    static constexpr Color kNeedle{0xFF, 0xFF, 0xFF};
    static constexpr Color kFlow{0xFF, 0xA8, 0x30};

    ScratchPicture() = default;

    /// Stays empty for a size that is not sensible.
    explicit ScratchPicture(Size size);

    /// As of the last compose().
    const PixelBuffer& pixels() const { return shown_; }

    void drawWave(const AudioClip& clip, Color color);
    void placeNeedle(Long x);
    void drawFlow(FlowCurve curve, FlowChart chart);
    void eraseFlow();

    void compose();

private:
    void drawNeedle(Long x);

    PixelBuffer wave_;
    std::optional<Long> needle_;
    std::vector<Vertex> flow_;
    PixelBuffer shown_;
    bool changed_ = false;
};

} // namespace zomi::engines
