/*
 * Replaces the sound device: play() connects a source, and pull() renders from it on the calling
 * thread. The stream's lifetime is the playback, so the device must outlive its streams.
 */
#pragma once

#include "platform/sound.h"

#include <vector>

namespace zomi::test {

/// A sound device that a test pulls by hand.
class FakeSound final : public platform::SoundOutput {
public:
    bool hasDevice = true;

    bool playing() const { return source_ != nullptr; }

    /// The next frames, interleaved; silence while nothing plays.
    std::vector<float> pull(std::size_t frames) {
        // The vector starts zeroed, which is the silence returned without a source.
        std::vector<float> block(frames * platform::kChannels);
        if (source_)
            source_->render(block);
        return block;
    }

    std::unique_ptr<platform::SoundStream> play(platform::SoundSource& source) override {
        return hasDevice ? std::make_unique<Stream>(*this, source) : nullptr;
    }

private:
    class Stream final : public platform::SoundStream {
    public:
        Stream(FakeSound& device, platform::SoundSource& source)
            : device_(device), source_(source) {
            device_.source_ = &source_;
        }

        ~Stream() override {
            // A newer stream may have taken the device over; ending the older one must not silence
            // the newer source.
            if (device_.source_ == &source_)
                device_.source_ = nullptr;
        }

    private:
        FakeSound& device_;
        platform::SoundSource& source_;
    };

    platform::SoundSource* source_ = nullptr;
};

} // namespace zomi::test
