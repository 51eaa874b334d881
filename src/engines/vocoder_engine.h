#pragma once

#include "base/numbers.h"
#include "engines/vocoder_player.h"
#include "platform/sound.h"
#include "platform/waves.h"

#include <memory>
#include <optional>
#include <string_view>

namespace zomi::engines {

/// One carrier, one modulator and one playback. Host thread only; every call is harmless in any
/// order. Values out of range are clamped, and one that is no number is ignored.
class VocoderEngine {
public:
    VocoderEngine(platform::WaveFiles& waves, platform::SoundOutput& sound)
        : waves_(waves), sound_(sound) {}

    /// Before this call and after VOCO_End() the engine neither plays nor renders. Sources and
    /// parameters are kept all the while.
    void VOCO_Initialise() { ready_ = true; }
    void VOCO_End();
    void VOCO_ReInitialise() { VOCO_Initialise(); }

    /// Both stop the playback and read the file at once. One that cannot be read leaves the engine
    /// without that source.
    void VOCO_SetCarrierFile(std::string_view path);
    void VOCO_SetModulatorFile(std::string_view path);

    /// The base-2 logarithm of the frame length, 6 to 14, for the next playback or render.
    void VOCO_SetTimeFactor(Long factor);

    // A running playback follows these three.

    /// The lift of the high frequencies in dB, at most 48 either way.
    void VOCO_SetHiBoost(float decibels);
    /// How many bins to each side the spectral envelope is averaged over; 0 is sharpest.
    void VOCO_SetSmearing(Long bins);
    /// A linear gain of at most 64; 1 gives about the modulator's loudness.
    void VOCO_SetVolume(float gain);

    /// Starts from the beginning and returns at once.
    void VOCO_StartPlayback(bool loop);
    void VOCO_StopPlayback();

    /// True only for a complete new file. A running playback goes on.
    [[nodiscard]] bool VOCO_WriteToFile(std::string_view path);

private:
    /// Null while there is nothing to play.
    std::unique_ptr<VocoderPlayer> createPlayer(bool loop) const;

    platform::WaveFiles& waves_;
    platform::SoundOutput& sound_;
    bool ready_ = false;
    std::optional<platform::Wave> carrier_;
    std::optional<platform::Wave> modulator_;
    std::size_t frameLength_ = 512;
    VocoderControls controls_;
    std::unique_ptr<VocoderPlayer> player_;
    /// Last, so that the sound thread has ended before anything it reads is destroyed.
    std::unique_ptr<platform::SoundStream> stream_;
};

} // namespace zomi::engines
