/*
 * Compares the scratch engine, which renders a take into a file, with sox, which changes the speed
 * of the same wave. Both benchmarks use one set of files, made at the first request and kept until
 * the program ends. They ask for it before their loops, so making it is not timed.
 */
#include "figures.h"

#include "engines/scratch_engine.h"
#include "platform/platform.h"
#include "support/fake_desktop.h"
#include "support/temp_folder.h"

namespace zomi::bench {
namespace {

constexpr Long kMinuteMs = 60000;

/// Just as much sound as lasts a minute at 0.73 times its speed, and a flow that plays it so.
struct Take {
    // The order of the members matters: the paths need the folder, and sox needs the path of the
    // wave.
    test::TempFolder folder;
    std::string wave = folder / "wave.wav";
    std::string result = folder / "result.wav";
    std::string flow = folder.write("take.flo", engines::encodeFlow(steadyFlow()));
    // A minute at 0.73 times the speed uses up 60 * 0.73 = 43.8 s of sound.
    bool made = run({"sox", "-n", "-r", "44100", "-b", "16", "-c", "2", wave, "synth", "43.8",
                     "pinknoise", "vol", "0.5"});

    static engines::Flow steadyFlow() {
        engines::Flow points;
        // A point every 10 ms with both ends included, 6,001 in all; the one at 10,000 ms has the
        // position 7,300.
        for (Long time = 0; time <= kMinuteMs; time += 10)
            points.push_back({time, 0.73F * static_cast<float>(time)});
        return points;
    }
};

const Take& take() {
    static const Take kTake;
    return kTake;
}

void renderTake(benchmark::State& state) {
    const Take& files = take();
    const platform::Platform system = platform::createPlatform();
    test::FakeDesktop desktop;
    for ([[maybe_unused]] auto turn : state) {
        // A new engine has to read the wave again, as sox does.
        engines::ScratchEngine engine(*system.files, *system.waves, *system.sound, desktop,
                                      *system.clock);
        if (!files.made ||
            !engine.scratchSaveAudioStreamWithVolume(files.wave, files.result, files.flow, 0, 1000,
                                                     engines::Groove::kFullVolume)) {
            state.SkipWithError("nothing was rendered");
            break;
        }
    }
}

void changeSpeed(benchmark::State& state) {
    repeat(state, {"sox", take().wave, take().result, "speed", "0.73"});
}

const Figure kScratchRender{"Rendering a scratch of 60 s", timed(renderTake), "sox speed 0.73",
                            timed(changeSpeed), 1};

} // namespace
} // namespace zomi::bench
