#pragma once

#include "platform/speech.h"

#include <string_view>

namespace zomi {

/// The speech control: a synthesizer, and the settings for its next utterances.
class Zm_Speach {
public:
    explicit Zm_Speach(platform::Synthesizer& synthesizer) : Voice(synthesizer) {}

    std::vector<std::string> voiceNames() { return Voice.voices(); }
    platform::VoiceRanges ranges() { return Voice.ranges(); }

    /// Voices count from 1; any other number keeps the voice.
    void selectVoice(Long number);

    void setSpeed(Long speed) { next_.speed = speed; }
    void setPitch(Long pitch) { next_.pitch = pitch; }
    void setVolume(Long volume) { next_.volume = volume; }
    void setPlaybackLevel(Long level) { next_.playbackLevel = level; }

    /// Empty for the speakers.
    void setOutputFile(std::string path) { next_.file = std::move(path); }

    /// "\spd=", "\pit=" or "\vol=" with a number. Tags travel apart from the text, which is never
    /// searched for any.
    void addTag(std::string_view tag);

    /// Returns at once; false when nothing will be spoken.
    [[nodiscard]] bool speak(std::string text);
    void stop() { Voice.stop(); }

    struct AudioStop {
        bool fileComplete = false;
    };

    /// Comes once after each utterance, unless another was started in its place.
    std::optional<AudioStop> takeAudioStop();

private:
    platform::Synthesizer& Voice;
    platform::Utterance next_;
    bool rendering_ = false;
};

} // namespace zomi
