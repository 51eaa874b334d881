#include "base/guard.h"
#include "platform/linux/services.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <RtAudio.h>
#include <pulse/pulseaudio.h>

// The header forgets the linkage of snd_lib_error_set_local().
extern "C" {
#include <alsa/asoundlib.h>
}

namespace zomi::platform {
namespace {

/// Two of these make 12 ms.
constexpr unsigned kBlockFrames = 256;

int fillBlock(void* output, void*, unsigned frames, double, RtAudioStreamStatus, void* source) {
    static_cast<SoundSource*>(source)->render(
        {static_cast<float*>(output), std::size_t{frames} * kChannels});
    return 0;
}

/// Writing to a device that has gone fails at once. Waiting out the block keeps the source at its
/// pace, and the sound thread from spinning.
void waitOutBlock(RtAudioError::Type, const std::string&) {
    std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 * kBlockFrames / kSampleRate));
}

/// Asked first, because RtAudio would start a server where none is running.
bool soundServerAnswers() {
    const std::unique_ptr<pa_mainloop, decltype(&pa_mainloop_free)> loop(pa_mainloop_new(),
                                                                         pa_mainloop_free);
    const std::unique_ptr<pa_context, decltype(&pa_context_unref)> context(
        loop ? pa_context_new(pa_mainloop_get_api(loop.get()), "Zomi") : nullptr, pa_context_unref);
    if (!context || pa_context_connect(context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;

    const auto state = [&] { return pa_context_get_state(context.get()); };
    while (state() < PA_CONTEXT_READY && pa_mainloop_iterate(loop.get(), 1, nullptr) >= 0) {
    }
    const bool ready = state() == PA_CONTEXT_READY;
    pa_context_disconnect(context.get());
    return ready;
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
                          &source, &options, waitOutBlock);
        audio_.startStream();
    }

private:
    RtAudio audio_;
};

class RtAudioOutput final : public SoundOutput {
public:
    std::unique_ptr<SoundStream> play(SoundSource& source) override {
        std::unique_ptr<SoundStream> stream;
        const auto open = [&](RtAudio::Api api) {
            guarded([&] { stream = std::make_unique<RtAudioStream>(api, source); });
        };
        if (soundServerAnswers()) {
            open(RtAudio::LINUX_PULSE);
        } else if (!std::getenv("PULSE_SERVER")) { // Who names a server wants no other device.
            // Asked for a card that is not there, ALSA fills the host's console with complaints.
            const auto reporter = snd_lib_error_set_local(
                [](const char*, int, const char*, int, const char*, va_list) {});
            open(RtAudio::LINUX_ALSA);
            snd_lib_error_set_local(reporter);
        }
        return stream;
    }
};

} // namespace

std::unique_ptr<SoundOutput> createSoundOutput() {
    return std::make_unique<RtAudioOutput>();
}

} // namespace zomi::platform
