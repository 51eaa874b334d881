/*
 * Compares the platform's synthesizer with the espeak-ng program, both speaking the same forty
 * lines into a file. The synthesizer is created anew on each turn and polled until it reports an
 * ending, while the program is run as a command.
 */
#include "figures.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace zomi::bench {
namespace {

// Both sides take their speed from here, so they stay comparable when it changes.
constexpr Long kSpeed = 170;

std::string page() {
    std::string text;
    for (int line = 0; line < 40; ++line)
        text += "The robot reads 25 lines aloud, and the music plays on while it does so.\n";
    return text;
}

void renderPage(benchmark::State& state) {
    const test::TempFolder folder;
    const platform::Platform system = platform::createPlatform();
    const platform::Utterance utterance{
        .text = page(), .file = folder / "voice.wav", .speed = kSpeed, .pitch = 50, .volume = 100};
    for ([[maybe_unused]] auto turn : state) {
        const auto synthesizer = system.speech->createSynthesizer();
        // Stays empty when start() fails. An empty optional differs from Completed, so that case
        // is reported as an error too.
        std::optional<platform::SpeechEnding> ending;
        if (synthesizer->start(utterance))
            while (!(ending = synthesizer->takeEnding()))
                system.clock->sleep(1);
        if (ending != platform::SpeechEnding::Completed) {
            state.SkipWithError("nothing was rendered");
            break;
        }
    }
}

void runCommand(benchmark::State& state) {
    const test::TempFolder folder;
    // The voice that is first in our list.
    repeat(state, {"espeak-ng", "-v", "en-us+klatt2", "-s", std::to_string(kSpeed), "-w",
                   folder / "voice.wav", page()});
}

const Figure kSpeech{"Speaking a page into a file", timed(renderPage), "espeak-ng",
                     timed(runCommand), 1.5};

} // namespace
} // namespace zomi::bench
