#pragma once

#include "engines/scratch_engine.h"
#include "platform/platform.h"
#include "support/fake_clock.h"
#include "support/fake_desktop.h"
#include "support/fake_sound.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace zomi::engines {

/// A scratch engine with real files, and a pointer, clock and sound device that the test moves.
struct ScratchRig : testing::Test {
    static constexpr int kRate = platform::kSampleRate;
    static constexpr double kTurn = 2 * std::numbers::pi;
    static constexpr Long kFull = Groove::kFullVolume;

    test::TempFolder folder;
    platform::Platform system = platform::createPlatform();
    test::FakeSound sound;
    test::FakeDesktop desktop;
    test::FakeClock clock;
    ScratchEngine engine{*system.files, *system.waves, sound, desktop, clock};

    std::string wavePath = folder / "wave.wav";
    std::string flowPath = folder / "take.flo";
    std::string outputPath = folder / "out.wav";

    void writeWave(const std::vector<std::int16_t>& samples, int rate = kRate, int channels = 2) {
        const auto writer = system.waves->create(wavePath, rate, channels);
        ASSERT_TRUE(writer && writer->append(samples) && writer->commit());
    }

    /// At half scale, as cosine on the left and sine on the right: each frame of what is played
    /// then tells the gain and the place in the wave.
    void writeTone(double hertz, double seconds = 1, int rate = kRate, int channels = 2) {
        std::vector<std::int16_t> samples;
        for (int frame = 0; frame < seconds * rate; ++frame) {
            const auto value = std::polar(16384.0, kTurn * hertz * frame / rate);
            samples.push_back(static_cast<std::int16_t>(std::lround(value.real())));
            if (channels == 2)
                samples.push_back(static_cast<std::int16_t>(std::lround(value.imag())));
        }
        writeWave(samples, rate, channels);
    }

    void writeFlow(const Flow& flow) { folder.write("take.flo", encodeFlow(flow)); }
    Flow readFlow() const { return decodeFlow(folder.read("take.flo")); }

    /// Along the flow file as it stands; empty when the engine reports failure.
    std::vector<float> render(Long startMs = 0, Long mouseSpeed = 1000, Long volume = kFull) {
        if (!engine.scratchSaveAudioStreamWithVolume(wavePath, outputPath, flowPath, startMs,
                                                     mouseSpeed, volume))
            return {};
        const platform::Wave wave = system.waves->read(outputPath).value();
        EXPECT_EQ(wave.format.rate, kRate);
        EXPECT_EQ(wave.format.channels, 2);
        return wave.samples;
    }

    static std::complex<double> frameOf(std::span<const float> sound, std::size_t frame) {
        return {sound[2 * frame], sound[2 * frame + 1]};
    }

    /// The speed at which a tone of writeTone() was played between two frames.
    static double speedOf(std::span<const float> sound, double hertz, std::size_t frame,
                          std::size_t frames) {
        const double angle = std::arg(frameOf(sound, frame + frames) / frameOf(sound, frame));
        return angle / (kTurn * hertz * static_cast<double>(frames) / kRate);
    }

    /// The sharpest bend in the sound. A low tone has next to none; a click or a step in the pitch
    /// shows at its full size.
    static double sharpestBend(std::span<const float> sound) {
        double sharpest = 0;
        for (std::size_t at = 4; at < sound.size(); ++at)
            sharpest =
                std::max(sharpest, std::abs(sound[at] - 2.0 * sound[at - 2] + sound[at - 4]));
        return sharpest;
    }
};

} // namespace zomi::engines
