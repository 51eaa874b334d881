#pragma once

#include "platform/sound.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace zomi::platform {

/// Carries mono speech from the one thread that makes it to the sound thread, and converts its rate
/// on the way.
class SpeechQueue final : public SoundSource {
public:
    SpeechQueue(int rate, float level)
        : step_(static_cast<double>(rate) / kSampleRate), gain_(level / 32768) {}

    /// Takes as many samples as there is room for, and answers how many.
    std::size_t push(std::span<const std::int16_t> samples);

    bool empty() const { return read_ == written_; }

    void render(std::span<float> block) noexcept override;

private:
    float pop();

    std::array<std::int16_t, 1 << 14> ring_{};
    std::atomic<std::size_t> written_ = 0;
    std::atomic<std::size_t> read_ = 0;

    double step_;
    float gain_;
    double phase_ = 0;
    std::array<float, 4> recent_{};
};

} // namespace zomi::platform
