/*
 * Collects the settings in one utterance, which speak completes with the text and starts. The
 * utterance is kept, so its settings hold for later ones until they are changed.
 */
#include "tools/speech_control.h"

namespace zomi {

void Zm_Speach::selectVoice(Long number) {
    if (number >= 1 && number <= std::ssize(Voice.voices()))
        next_.voice = number - 1;
}

void Zm_Speach::addTag(std::string_view tag) {
    const std::pair<std::string_view, Long*> settings[] = {
        {"\\spd=", &next_.speed}, {"\\pit=", &next_.pitch}, {"\\vol=", &next_.volume}};
    for (const auto& [name, setting] : settings)
        if (tag.starts_with(name))
            assignIfAny(*setting, toLong(tag.substr(name.size())));
}

bool Zm_Speach::speak(std::string text) {
    next_.text = std::move(text);
    // Noted at the start, because setOutputFile may change the path before takeAudioStop asks
    // whether a file was completed.
    rendering_ = !next_.file.empty();
    return Voice.start(next_);
}

std::optional<Zm_Speach::AudioStop> Zm_Speach::takeAudioStop() {
    const auto ending = Voice.takeEnding();
    if (!ending)
        return std::nullopt;
    return AudioStop{rendering_ && *ending == platform::SpeechEnding::Completed};
}

} // namespace zomi
