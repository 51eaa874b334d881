#pragma once

#include "platform/speech.h"

#include <cstdint>
#include <functional>
#include <span>

namespace zomi::platform {

/// eSpeak NG from its start to its end. One thread at a time may use it.
///
/// The engine keeps a thread for as long as it runs, and version 1.51 hangs for good when it is
/// ended a second time with the variables of the first. So its library is loaded anew each time.
class EspeakEngine {
public:
    /// False stops the speech.
    using SampleSink = std::function<bool(std::span<const std::int16_t>)>;

    EspeakEngine();
    ~EspeakEngine();

    EspeakEngine(const EspeakEngine&) = delete;
    EspeakEngine& operator=(const EspeakEngine&) = delete;

    /// The other members are for an engine that is ready.
    bool isReady() const { return ready_; }

    int sampleRate() const;

    /// Hands all of the speech to the sink, as mono samples, before it returns.
    [[nodiscard]] bool synthesize(const char* voice, const Utterance& utterance, SampleSink sink);

private:
    /// The host uses the engine too, so it is not ours to end.
    bool shared_;
    void* library_;
    bool ready_ = false;
    bool hasSpoken_ = false;
};

} // namespace zomi::platform
