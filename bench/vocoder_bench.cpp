/*
 * Compares the vocoder engine with a LADSPA plugin run by applyplugin, each turning a minute of
 * sound into a file. Both benchmarks use one set of sources, prepared before the first timed loop
 * that needs it. The engine gets modulator and carrier as two files, the plugin as one file with
 * two channels.
 */
#include "figures.h"

#include "engines/vocoder_engine.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace zomi::bench {
namespace {

/// A minute of speech and one of a sawtooth: as two files, and as the two channels of a third.
struct Sources {
    test::TempFolder folder;
    std::string modulator = folder / "modulator.wav";
    std::string carrier = folder / "carrier.wav";
    std::string both = folder / "both.wav";
    std::string result = folder / "result.wav";
    // Each step but the saw needs an earlier one's file, and the chain stops at the first failure.
    // The spoken sentence is kept in result for the moment, which the benchmarks overwrite later.
    // Repeating it and trimming to 60 s makes the modulator as long as the carrier.
    bool made =
        run({"espeak-ng", "-w", result, "She sells fresh fish by the harbour."}) &&
        run({"sox", result, "-r", "44100", modulator, "repeat", "60", "trim", "0", "60"}) &&
        run({"sox", "-n", "-r", "44100", "-b", "16", carrier, "synth", "60", "saw", "110"}) &&
        run({"sox", "-M", modulator, carrier, both});
};

const Sources& sources() {
    static const Sources kSources;
    return kSources;
}

void renderMinute(benchmark::State& state) {
    const Sources& files = sources();
    const platform::Platform system = platform::createPlatform();
    for ([[maybe_unused]] auto turn : state) {
        // Built within the turn, so its setup is timed, just as the command starts afresh each
        // time.
        engines::VocoderEngine engine(*system.waves, *system.sound);
        engine.VOCO_Initialise();
        engine.VOCO_SetCarrierFile(files.carrier);
        engine.VOCO_SetModulatorFile(files.modulator);
        if (!files.made || !engine.VOCO_WriteToFile(files.result)) {
            state.SkipWithError("nothing was rendered");
            break;
        }
    }
}

void applyPlugin(benchmark::State& state) {
    constexpr int kBands = 16;
    Command command{"applyplugin", sources().both, sources().result,
                    "/usr/lib/ladspa/vocoder_1337.so", "vocoder"};
    // The number of bands, the balance, and the level of each band.
    command.insert(command.end(), {std::to_string(kBands), "0"});
    // One level for each band, so this count has to follow kBands.
    command.insert(command.end(), kBands, "1");
    repeat(state, command);
}

const Figure kVocoder{"Vocoding 60 s, from files to file", timed(renderMinute),
                      "applyplugin, 16-band vocoder", timed(applyPlugin), 2};

} // namespace
} // namespace zomi::bench
