#pragma once

#include "base/interface.h"
#include "base/numbers.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zomi::platform {

struct Range {
    Long low = 0;
    Long high = 0;
};

/// In the synthesizer's own units. The middle of the speed and pitch ranges sounds natural.
struct VoiceRanges {
    Range speed;
    Range pitch;
    /// How loudly the voice speaks.
    Range volume;
    /// The level, in percent, at which the speakers play it. Files are not affected.
    Range playbackLevel;
};

struct Utterance {
    /// Plain text, never markup.
    std::string text;
    /// The wave file to render into; empty for the speakers.
    std::string file;
    /// Index into voices().
    Long voice = 0;
    Long speed = 0;
    Long pitch = 0;
    Long volume = 0;
    Long playbackLevel = 0;
};

enum class SpeechEnding { Completed, Stopped, Failed };

/// Speaks one utterance at a time in the background. Host thread only. Destroying it stops the
/// speech and leaves no thread running.
class Synthesizer : public Interface {
public:
    /// Readable names; empty when no voice is installed.
    virtual std::vector<std::string> voices() = 0;
    virtual VoiceRanges ranges() = 0;

    /// Returns at once; false when nothing can be spoken, and no ending follows then. An earlier
    /// utterance is stopped and its ending is never reported.
    [[nodiscard]] virtual bool start(const Utterance& utterance) = 0;

    /// Takes effect at once. An utterance whose ending has not been taken yet ends as Stopped, and
    /// an unfinished file is not left behind.
    virtual void stop() = 0;

    /// Answers once for each utterance, after its last sound was played or its file is complete;
    /// without a sound device too. Called on every tick, so it is cheap and does not allocate.
    virtual std::optional<SpeechEnding> takeEnding() = 0;
};

class Speech : public Interface {
public:
    /// Never null. At most one synthesizer exists at a time.
    virtual std::unique_ptr<Synthesizer> createSynthesizer() = 0;
};

} // namespace zomi::platform
