#pragma once

#include "base/interface.h"

#include <memory>
#include <span>

namespace zomi::platform {

/// Everything that is played or rendered by an engine is stereo at this rate.
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

class SoundSource : public Interface {
public:
    /// Fills the block with interleaved frames in -1..1. Runs on the sound thread, with blocks of
    /// any length: it must not lock, allocate or touch a file.
    virtual void render(std::span<float> block) noexcept = 0;
};

/// Plays for as long as it lives. Once it is destroyed, its source is no longer called.
class SoundStream : public Interface {};

class SoundOutput : public Interface {
public:
    /// Starts playing on the default device with at most 15 ms of buffering; null when there is no
    /// device. The source must outlive the stream.
    virtual std::unique_ptr<SoundStream> play(SoundSource& source) = 0;
};

} // namespace zomi::platform
