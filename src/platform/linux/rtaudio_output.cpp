#include "base/guard.h"
#include "platform/linux/services.h"

#include <RtAudio.h>
#include <unistd.h>

namespace zomi::platform {
namespace {

/// Two of these make 12 ms.
constexpr unsigned kBlockFrames = 256;

int fillBlock(void* output, void*, unsigned frames, double, RtAudioStreamStatus, void* source) {
    static_cast<SoundSource*>(source)->render(
        {static_cast<float*>(output), std::size_t{frames} * kChannels});
    return 0;
}

class RtAudioStream final : public SoundStream {
public:
    /// Throws when the system has no such device.
    RtAudioStream(RtAudio::Api api, SoundSource& source) : audio_(api) {
        audio_.showWarnings(false);
        RtAudio::StreamParameters output;
        output.deviceId = audio_.getDefaultOutputDevice();
        output.nChannels = kChannels;

        RtAudio::StreamOptions options;
        options.flags = RTAUDIO_MINIMIZE_LATENCY | RTAUDIO_ALSA_USE_DEFAULT;
        options.numberOfBuffers = 2;
        options.streamName = "Zomi";

        unsigned frames = kBlockFrames;
        audio_.openStream(&output, nullptr, RTAUDIO_FLOAT32, kSampleRate, &frames, fillBlock,
                          &source, &options);
        audio_.startStream();
    }

private:
    RtAudio audio_;
};

class RtAudioOutput final : public SoundOutput {
public:
    std::unique_ptr<SoundStream> play(SoundSource& source) override {
        std::unique_ptr<SoundStream> stream;
        const auto tryWith = [&](RtAudio::Api api) {
            return guarded([&] { stream = std::make_unique<RtAudioStream>(api, source); });
        };
        // A user who names a sound server wants no other device; and asked for a card that is not
        // there, ALSA fills the host's console with complaints.
        if (!tryWith(RtAudio::LINUX_PULSE) && !std::getenv("PULSE_SERVER") &&
            access("/dev/snd", F_OK) == 0)
            tryWith(RtAudio::LINUX_ALSA);
        return stream;
    }
};

} // namespace

std::unique_ptr<SoundOutput> createSoundOutput() {
    return std::make_unique<RtAudioOutput>();
}

} // namespace zomi::platform
