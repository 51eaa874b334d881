#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>

class RtAudio;

namespace example {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

/// Plays a source for as long as it exists. Without a sound device the source is still pulled at
/// the pace of the clock, so that play times and levels move as they would with one.
class Speaker {
public:
    /// Fills a block of interleaved stereo frames. It may run on the sound thread.
    using Source = std::function<void(std::span<float>)>;

    explicit Speaker(Source source);
    ~Speaker();

    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    bool hasDevice() const { return audio_ != nullptr; }

    /// Call it on every tick.
    void tick();

private:
    Source source_;
    std::unique_ptr<RtAudio> audio_;
    std::chrono::duration<double> pulledUntil_;
};

} // namespace example
