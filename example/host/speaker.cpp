/*
 * Pulls sound from a source through PulseAudio or ALSA, or with neither into a block that nobody
 * hears. With a device, RtAudio's callback does the pulling and tick() returns at once. Without
 * one, tick() calls the source for the clock time that has passed.
 */
#include "speaker.h"

#include <RtAudio.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

namespace example {
namespace {

using namespace std::chrono_literals;

constexpr unsigned kBlockFrames = 256;

std::chrono::duration<double> now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

std::unique_ptr<RtAudio> openDevice(RtAudio::Api api, Speaker::Source& source) try {
    const auto fill = [](void* block, void*, unsigned frames, double, RtAudioStreamStatus,
                         void* from) {
        (*static_cast<Speaker::Source*>(from))(
            {static_cast<float*>(block), std::size_t{frames} * kChannels});
        return 0;
    };
    auto audio = std::make_unique<RtAudio>(api);
    audio->showWarnings(false);

    RtAudio::StreamParameters output;
    output.deviceId = audio->getDefaultOutputDevice();
    output.nChannels = kChannels;
    RtAudio::StreamOptions options;
    options.flags = RTAUDIO_ALSA_USE_DEFAULT;
    options.numberOfBuffers = 4;
    options.streamName = "Zomi example host";
    // RtAudio may change this number, so the callback goes by the count it is given.
    unsigned frames = kBlockFrames;

    audio->openStream(&output, nullptr, RTAUDIO_FLOAT32, kSampleRate, &frames, fill, &source,
                      &options);
    audio->startStream();
    return audio;
} catch (const RtAudioError&) {
    return nullptr;
}

} // namespace

Speaker::Speaker(Source source)
    : source_(std::move(source)), audio_(openDevice(RtAudio::LINUX_PULSE, source_)),
      pulledUntil_(now()) {
    if (!audio_ && !std::getenv("PULSE_SERVER") && std::filesystem::exists("/dev/snd"))
        audio_ = openDevice(RtAudio::LINUX_ALSA, source_);
}

// RtAudio is a complete type here, which unique_ptr needs to delete it. audio_ is destroyed before
// source_, whose address the callback holds.
Speaker::~Speaker() = default;

void Speaker::tick() {
    if (audio_)
        return;
    constexpr std::chrono::duration<double> kBlockTime(double{kBlockFrames} / kSampleRate);
    std::array<float, kBlockFrames * kChannels> unheard{};
    // After a long pause of the process there is nothing to catch up with.
    pulledUntil_ = std::max<std::chrono::duration<double>>(pulledUntil_, now() - 500ms);
    // A block lasts 256 / 44100 s, about 5.8 ms, so a tick 20 ms after the last pulls three or
    // four.
    for (; pulledUntil_ < now(); pulledUntil_ += kBlockTime)
        source_(unheard);
}

} // namespace example
