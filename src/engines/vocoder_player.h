#pragma once

#include "engines/spectral_vocoder.h"
#include "platform/sound.h"

#include <atomic>

namespace zomi::engines {

/// Written by the host's thread while the sound thread reads them.
struct VocoderControls {
    std::atomic<float> lift = 1;
    std::atomic<std::size_t> smearing = 1;
    std::atomic<float> volume = 1;

    static_assert(std::atomic<float>::is_always_lock_free &&
                  std::atomic<std::size_t>::is_always_lock_free);
};

/// The one signal path of playback and rendering: vocoder, volume, a short fade at both ends of
/// each pass, and a soft limit. A pass is as long as the modulator.
class VocoderPlayer final : public platform::SoundSource {
public:
    /// Waves and controls outlive the player.
    VocoderPlayer(const platform::Wave& carrier, const platform::Wave& modulator,
                  std::size_t frameLength, const VocoderControls& controls, bool loop);

    std::size_t passLength() const { return passLength_; }

    void render(std::span<float> block) noexcept override;

private:
    bool fetchHop();

    SpectralVocoder vocoder_;
    const VocoderControls& controls_;
    const std::size_t passLength_;
    const bool loop_;

    /// What is left of the current hop, and where in the pass that begins.
    std::span<const float> pending_;
    std::size_t position_ = 0;
    double lift_;
    double volume_;
};

} // namespace zomi::engines
