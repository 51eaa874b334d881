#pragma once

#include "engines/audio_clip.h"
#include "engines/flow.h"

#include <algorithm>

namespace zomi::engines {

/// How a movement is laid onto a clip, live or from a flow.
class Groove {
public:
    static constexpr Long kFullVolume = 32767;

    /// The start is a whole frame, so that normal speed falls on the samples themselves.
    Groove(const AudioClip& clip, std::int64_t startFrame, Long mouseSpeed, Wide volume)
        : start_(static_cast<double>(startFrame % clip.frames())),
          scale_(waveMsPerPosition(mouseSpeed)),
          gain_(static_cast<float>(std::clamp<Wide>(volume, 0, kFullVolume)) / kFullVolume) {}

    double frameAt(double position) const { return start_ + position * scale_ * kFramesPerMs; }

    /// 1 is the clip's own speed.
    double speedAt(double positionPerMs) const { return positionPerMs * scale_; }

    float gain() const { return gain_; }

private:
    double start_;
    double scale_;
    float gain_;
};

} // namespace zomi::engines
