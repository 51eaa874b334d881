/*
 * Keeps two loaded waves and a set of controls, and builds from them a player that either feeds
 * the sound output or is rendered to a file. A player refers to these waves and controls without
 * owning them, so a setter that replaces a wave must stop the playback first. Control changes
 * therefore reach a running player, while the frame length is fixed when it is built.
 */
#include "engines/vocoder_engine.h"

#include "engines/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace zomi::engines {
namespace {

/// A carrier that was not cut as a loop would click each time it repeats, so its ends are faded.
/// One whose end leads into its beginning, or that is as short as a single cycle, stays as it is.
void mendSeam(platform::Wave& carrier) {
    const std::span<float> samples = carrier.samples;
    const int channels = carrier.format.channels;
    constexpr std::size_t kFadeLength = platform::kSampleRate / 200;
    if (samples.size() < 8 * kFadeLength * channels)
        return;
    float seam = 0;
    for (int channel = 0; channel < channels; ++channel)
        seam = std::max(seam, std::abs(samples[channel] - samples.last(channels)[channel]));
    // One inner step at least half as large as the seam shows that such jumps belong to the sound:
    // with a seam of 0.4, a step of 0.2 leaves the carrier alone. A seam of 0 returns here too.
    for (std::size_t i = channels; i < samples.size(); ++i)
        if (2 * std::abs(samples[i] - samples[i - channels]) >= seam)
            return;

    // The gain rises smoothly from 0 at the outermost frame, and the mirrored index gives the end
    // the same curve, so both sides of the seam are silent.
    for (std::size_t i = 0; i < kFadeLength; ++i) {
        const float t = static_cast<float>(i) / kFadeLength;
        const float gain = t * t * (3 - 2 * t);
        for (std::size_t at = i * channels; at < (i + 1) * channels; ++at) {
            samples[at] *= gain;
            samples[samples.size() - 1 - at] *= gain;
        }
    }
}

} // namespace

void VocoderEngine::VOCO_End() {
    VOCO_StopPlayback();
    ready_ = false;
}

void VocoderEngine::VOCO_SetCarrierFile(std::string_view path) {
    VOCO_StopPlayback();
    carrier_ = loadWave(waves_, path);
    if (carrier_)
        mendSeam(*carrier_);
}

void VocoderEngine::VOCO_SetModulatorFile(std::string_view path) {
    VOCO_StopPlayback();
    modulator_ = loadWave(waves_, path);
}

void VocoderEngine::VOCO_SetTimeFactor(Long factor) {
    // A factor of 9 gives 512 samples.
    frameLength_ = std::size_t{1} << std::clamp(factor, 6, 14);
}

void VocoderEngine::VOCO_SetHiBoost(float decibels) {
    // 20 dB become a gain of 10.
    if (!std::isnan(decibels))
        controls_.lift = static_cast<float>(std::pow(10, std::clamp(decibels, -48.F, 48.F) / 20.0));
}

void VocoderEngine::VOCO_SetSmearing(Long bins) {
    controls_.smearing = std::max(bins, 0);
}

void VocoderEngine::VOCO_SetVolume(float gain) {
    if (!std::isnan(gain))
        controls_.volume = std::clamp(gain, 0.0F, 64.0F);
}

void VocoderEngine::VOCO_StartPlayback(bool loop) {
    VOCO_StopPlayback();
    player_ = createPlayer(loop);
    if (player_)
        stream_ = sound_.play(*player_);
}

void VocoderEngine::VOCO_StopPlayback() {
    // The stream goes first, because it reads from the player.
    stream_.reset();
    player_.reset();
}

bool VocoderEngine::VOCO_WriteToFile(std::string_view path) {
    const auto player = createPlayer(false);
    return player && renderToFile(waves_, path, *player, player->passLength());
}

std::unique_ptr<VocoderPlayer> VocoderEngine::createPlayer(bool loop) const {
    if (!ready_ || !carrier_ || !modulator_)
        return nullptr;
    return std::make_unique<VocoderPlayer>(*carrier_, *modulator_, frameLength_, controls_, loop);
}

} // namespace zomi::engines
