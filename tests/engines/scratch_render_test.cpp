/*
 * Renders flow files, which are lists of times and positions, against known waves and measures
 * what comes out. A test writes the wave and the flow to the paths of the rig, and render() has
 * the engine combine them into a third file and reads that back. The samples are then compared
 * with the source, or reduced to a level, a remainder or a sharpest bend. The engine works from
 * the files as they stand, so both have to be written before render() is called. The last tests
 * leave the rendering path: one counts how often a wave is opened, the other mixes all kinds of
 * calls.
 */
#include "scratch_rig.h"

#include <gmock/gmock.h>

#include <limits>
#include <random>

namespace zomi::engines {
namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr Long kMost = std::numeric_limits<Long>::max();
constexpr Long kLeast = std::numeric_limits<Long>::min();

struct ScratchRender : ScratchRig {
    // Takes the raw output of the generator, whose sequence the standard fixes. A standard
    // distribution may differ between libraries, and the pinned sum further down would differ with
    // it.
    std::vector<std::int16_t> writeNoise(std::size_t frames) {
        std::mt19937 random(1);
        std::vector<std::int16_t> noise(2 * frames);
        for (std::int16_t& sample : noise)
            sample = static_cast<std::int16_t>(random());
        writeWave(noise);
        return noise;
    }

    // Both are relative to a tone of peak 0.5, so an unchanged writeTone() gives a toneDb of 0.
    struct Spectrum {
        double toneDb;
        double restDb;
    };

    /// Of the second that follows the first tenth, against a half-scale tone. Hertz is whole.
    static Spectrum split(std::span<const float> sound, double hertz) {
        // Counted in floats, two to a frame: kRate / 5 of them are a tenth of a second and 2 *
        // kRate a whole one. The sound has to last at least 1.1 seconds, which is why the flows
        // measured here run for 1200 ms.
        const auto second = sound.subspan(kRate / 5, 2 * kRate);
        const auto turned = [&](int frame) {
            return std::polar(1.0, kTurn * hertz * frame / kRate);
        };
        std::complex<double> tone;
        // Correlates the left channel with a turning pointer. Over exactly one second a whole
        // number of hertz makes whole turns, so the mirrored half of the cosine and other whole
        // frequencies cancel. The factor 2 / kRate makes the magnitude the peak: a cosine of 0.5
        // gives 0.5.
        for (int frame = 0; frame < kRate; ++frame)
            tone += double{second[2 * frame]} * std::conj(turned(frame)) * (2.0 / kRate);
        double rest = 0;
        for (int frame = 0; frame < kRate; ++frame)
            rest += std::pow(second[2 * frame] - (tone * turned(frame)).real(), 2) / kRate;
        // 0.125 is the mean square of a sine of peak 0.5, 0.5 * 0.5 / 2. The remainder is a power
        // already, hence 10 and not 20.
        return {20 * std::log10(std::abs(tone) / 0.5), 10 * std::log10(rest / 0.125)};
    }
};

TEST(Flow, FileIsBareLittleEndianPoints) {
    // 300 is 0x012C, low byte first, and -1.5F is 0xBFC00000. The length is given because the text
    // holds zeros. The 7 bytes of "partial" are less than one point and are dropped.
    const std::string bytes("\x2C\x01\0\0\0\0\xC0\xBF", 8);
    EXPECT_EQ(encodeFlow({{300, -1.5F}}), bytes);
    EXPECT_EQ(decodeFlow(bytes + "partial"), (Flow{{300, -1.5F}}));
}

TEST_F(ScratchRender, TonesStayCleanAtAnySpeedAndFromAnyFormat) {
    const struct {
        double hertz;
        double speed;
        int rate = kRate;
        int channels = 2;
    } cases[] = {{1000, 0.37},        {5000, 0.73},          {5000, -0.73},
                 {15000, 0.9},        {3000, 2.31},          {500, 17.3},
                 {5000, 0.73, 48000}, {1000, 0.37, 8000, 1}, {5000, 0.73, 192000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hertz << " Hz of " << c.rate << " at " << c.speed);
        // Either length holds whole cycles of these tones, so the wave joins its own beginning
        // without a seam. At speed 17.3 the flow runs through it about twenty times.
        writeTone(c.hertz, c.rate == kRate ? 1 : 1.5, c.rate, c.channels);
        writeFlow({{0, 0}, {1200, static_cast<float>(1200 * c.speed)}});
        // Played backwards, the cosine on the left sounds at the same pitch, so the sign of the
        // speed is dropped. The products are whole, as split() needs: 5000 * 0.73 is 3650.
        const auto [toneDb, restDb] = split(render(), c.hertz * std::abs(c.speed));
        EXPECT_NEAR(toneDb, 0, 0.01);
        EXPECT_LE(restDb, -85);
    }
}

TEST_F(ScratchRender, WhatWouldLieAboveHearingDoesNotFoldBack) {
    writeTone(15000);
    writeFlow({{0, 0}, {1200, 2400}});
    // At double speed 15000 Hz becomes 30000, above half the output rate, and would fold back to
    // 44100 - 30000 = 14100. Checking the remainder too demands near silence, not just the absence
    // of that one tone.
    const auto fast = split(render(), kRate - 30000);
    EXPECT_LE(std::max(fast.toneDb, fast.restDb), -80);

    writeTone(30000, 1.5, 96000);
    writeFlow({{0, 0}, {1200, 1200}});
    EXPECT_LE(split(render(), kRate - 30000).toneDb, -80);
}

TEST_F(ScratchRender, NormalSpeedGivesTheSamplesThemselvesAroundBothEnds) {
    // Shorter than the 22050 frames played, so the take runs over the seam of the wave, forwards
    // and backwards.
    constexpr int kFrames = 9000;
    constexpr int kFade = 221;
    const auto noise = writeNoise(kFrames);
    // 104 ms are 4586.4 frames.
    constexpr int kStart = 4586;
    // Mouse speed is in thousandths: 4 ms of wave per ms at 250 is normal speed again.
    for (const auto& [perMs, mouseSpeed] : {std::pair{1, 1000}, {-1, 1000}, {4, 250}}) {
        Flow flow;
        for (Long time = 0; time <= 500; time += 10)
            flow.push_back({time, static_cast<float>(time * perMs)});
        writeFlow(flow);
        const auto take = render(104, mouseSpeed);
        // Half a second in stereo is as many floats as a second has frames.
        ASSERT_EQ(take.size(), kRate);
        for (int frame = kFade; frame < kRate / 2 - kFade; ++frame) {
            // The added 3 * kFrames keeps the dividend positive when playing backwards, since %
            // would otherwise give a negative index.
            const int source = (kStart + 3 * kFrames + (perMs > 0 ? frame : -frame)) % kFrames;
            // Exact equality holds only if the start is rounded to a whole frame, 4586 here; a
            // fraction would mix neighbouring samples.
            ASSERT_EQ(frameOf(take, frame) * 32768.0,
                      std::complex<double>(noise[2 * source], noise[2 * source + 1]))
                << "frame " << frame << " at " << perMs;
        }
        EXPECT_LT(std::abs(take.front()) + std::abs(take.back()), 1e-3);
    }
}

TEST_F(ScratchRender, CornersAndRestsMakeNoClickAndARestIsSilent) {
    writeTone(100);
    writeFlow({{0, 0}, {101, 202}, {200, 4}, {400, 4}, {503, 107}});
    const auto take = render();
    // At the top speed of 2 the tone is 200 Hz at peak 0.5 and bends by about 4e-4 by itself, so
    // the limit leaves little for a corner to add.
    EXPECT_LT(sharpestBend(take), 7e-4);
    // At 44 frames per ms this covers roughly 230 to 389 ms, inside the rest from 200 to 400 with
    // room for the sound to fade on both sides.
    EXPECT_THAT(std::span(take).subspan(2 * 230 * 44, 2 * 160 * 44), testing::Each(0.0F));
    EXPECT_GT(std::abs(frameOf(take, 101 * 441 / 10)), 0.49) << "a reversal is not a rest";
}

TEST_F(ScratchRender, VolumeScalesAndOvershootClips) {
    writeTone(100);
    writeFlow({{0, 0}, {100, 100}});
    // 8192 is a quarter of full volume and gives a quarter of the peak of 0.5. Values below zero
    // count as silence and those above full volume as full. Frame 2000 lies well inside the take,
    // away from its fades.
    for (const auto& [volume, peak] : {std::pair{8192, 0.125}, {0, 0}, {-5, 0}, {kMost, 0.5}})
        EXPECT_NEAR(std::abs(frameOf(render(0, 1000, volume), 2000)), peak, 1e-4) << volume;

    std::vector<std::int16_t> step(4000, 32767);
    std::fill_n(step.begin(), 2000, -32768);
    writeWave(step, kRate, 1);
    const auto take = render(0, 500);
    // At half speed the jump at source frame 2000 arrives at frame 4000. Smoothing between samples
    // overshoots full scale there, and a value that wrapped round in 16 bits would come out
    // negative.
    EXPECT_THAT(std::span(take).subspan(2 * 4001, 200), testing::Each(testing::Gt(0.8F)));
}

// The sum pins the arithmetic: every compiler and system has to arrive at the same file.
TEST_F(ScratchRender, ComesOutTheSameEverywhere) {
    writeNoise(5000);
    writeFlow({{0, 0}, {100, 37}, {150, -200}, {160, -200}, {300, 1900}});
    // A running product modulo 2^32, so the order of the samples counts as well as their values. A
    // deliberate change to the arithmetic of the renderer needs a new number below.
    std::uint32_t sum = 0;
    for (const float sample : render(8, 730, 20000))
        sum = sum * 31 + static_cast<std::uint16_t>(static_cast<int>(sample * 32768));
    EXPECT_EQ(sum, 578297742U);
}

TEST_F(ScratchRender, DamagedPointsAreSkipped) {
    writeTone(440);
    writeFlow({{0, 0}, {100, 100}, {200, 50}});
    const auto sane = render();
    // Points are dropped for a time before zero, a time that does not advance, or a position that
    // is no number, infinite or far too large. Of two points at 100 ms the first stays.
    writeFlow({{-7, 3},
               {0, 0},
               {30, kNan},
               {100, 100},
               {100, 5},
               {60, 1},
               {150, -kInfinity},
               {170, 3e38F},
               {200, 50}});
    EXPECT_EQ(render(), sane);
}

TEST_F(ScratchRender, WhatCannotBeRenderedFailsAndLeavesTheOldFile) {
    folder.write("out.wav", "old");
    writeTone(440);
    EXPECT_TRUE(render().empty()) << "no flow";
    // Of the first four, none has two usable points: with falling times only the first counts. The
    // last one has good points but ends at the largest time there is.
    for (const Flow& flow : {Flow{}, Flow{{0, 0}}, Flow{{0, kNan}, {9, kNan}},
                             Flow{{9, 0}, {5, 1}, {0, 2}}, Flow{{0, 0}, {9, 9}, {kMost, 1}}}) {
        writeFlow(flow);
        EXPECT_TRUE(render().empty());
    }

    // A good flow, so that the failures below come from the missing folder, the wave without
    // frames and the cut header.
    writeFlow({{0, 0}, {100, 100}});
    EXPECT_FALSE(engine.scratchSaveAudioStreamWithVolume(wavePath, folder / "no/out.wav", flowPath,
                                                         0, 1000, kFull));
    writeWave({});
    EXPECT_TRUE(render().empty());
    folder.write("wave.wav", "RIFF and no more");
    EXPECT_TRUE(render().empty());
    EXPECT_EQ(folder.read("out.wav"), "old");
}

TEST_F(ScratchRender, LengthIsInStereoBytesAndFollowsTheFileWithoutReopeningIt) {
    // Passes reading on to the real files and counts it. The rig writes through its own system, so
    // writeTone() does not add to the count.
    struct CountingWaves final : platform::WaveFiles {
        explicit CountingWaves(WaveFiles& waves) : real(waves) {}
        WaveFiles& real;
        int opened = 0;

        std::optional<platform::WaveFormat> format(std::string_view path) override {
            ++opened;
            return real.format(path);
        }
        std::optional<platform::Wave> read(std::string_view path) override {
            ++opened;
            return real.read(path);
        }
        std::unique_ptr<platform::WaveWriter> create(std::string_view, int, int) override {
            return nullptr;
        }
    } waves(*system.waves);
    ScratchEngine counted(*system.files, waves, sound, desktop, clock);

    EXPECT_EQ(counted.AWaveDauer(wavePath), 0);
    writeTone(440, 0.5, 8000, 1);
    waves.opened = 0;
    // Half a second of 8000 Hz mono counts as 22050 frames of 4 bytes, 88200, whatever the file
    // holds. Ten queries may open it once.
    for (int tick = 0; tick < 10; ++tick)
        EXPECT_EQ(counted.AWaveDauer(wavePath), 88200);
    EXPECT_EQ(waves.opened, 1);
    // The same path with new content: a remembered length has to give way, here to 2 * 44100 * 4
    // bytes.
    writeTone(440, 2, 48000);
    EXPECT_EQ(counted.AWaveDauer(wavePath), 352800);
}

TEST_F(ScratchRender, SurvivesAnyCallsInAnyOrder) {
    std::mt19937 random(7);
    const auto pick = [&]<typename T>(std::initializer_list<T> values) {
        return values.begin()[random() % values.size()];
    };
    const auto number = [&] { return pick({kLeast, -1000, -1, 0, 1, 7, 40, 90, 1000, kMost}); };
    const auto side = [&] { return pick({kLeast, 0, 1, 3, 50, 50, 50, kMost}); };
    // Good paths are repeated to be drawn more often, or most calls would end at a file that
    // cannot be read.
    const auto wave = [&] { return pick({wavePath, wavePath, wavePath, flowPath, std::string()}); };
    const auto flow = [&] { return pick({flowPath, flowPath, flowPath, folder.path()}); };
    const std::function<void()> calls[] = {
        [&] {
            writeNoise(pick({1, 2, 40, 3000}));
        },
        [&] {
            writeFlow({{0, static_cast<float>(number())},
                       {pick({1, 5, 20}), pick({kNan, 2e9F, 1e-40F, 30.0F})},
                       {pick({kLeast, 21, 40, kMost}), static_cast<float>(number())}});
        },
        [&] {
            engine.scratchCreateBitmap({side(), side()});
        },
        [&] { engine.scratchDeleteBitmap(); },
        [&] { engine.scratchLoadWave(wave()); },
        [&] { engine.scratchDrawWave(); },
        [&] { engine.scratchDeleteWave(); },
        [&] { engine.scratchDrawLine(number()); },
        [&] { engine.scratchGetFlowUpdate(); },
        [&] { engine.scratchStartFlow(flow()); },
        [&] { engine.scratchStopFlow(); },
        [&] {
            engine.scratchDrawFlow(number(), number(), pick({0ULL, 1ULL, 9000ULL, ~0ULL}));
        },
        [&] { engine.scratchStartPoint(flow()); },
        [&] {
            engine.scratchDrawPoint({number(), number()}, number());
        },
        [&] { engine.scratchStopPoint(folder / "pen.flo"); },
        [&] {
            static_cast<void>(engine.scratchSaveAudioStreamWithVolume(
                wave(), outputPath, flow(), number(), number(), number()));
        },
        [&] {
            engine.scratchStartAbsoluteCursor({number(), number(), number(), number()});
        },
        [&] { engine.scratchStopAbsoluteCursor(); },
        [&] {
            desktop.movePointer({number(), number()});
        },
        [&] { engine.Supdate(engine.scratchGetAbsoluteCursorX()); },
        [&] { engine.scratchStartRecord(folder / "recorded.flo"); },
        [&] { engine.scratchStopRecord(); },
        [&] { engine.Sinit(wave(), Wide{number()} * 0x100000000, number(), number()); },
        [&] { engine.Supdate(number()); },
        [&] { engine.Sclose(); },
        [&] { clock.time += static_cast<platform::Milliseconds>(number()); },
        [&] {
            for (const float sample : sound.pull(300))
                ASSERT_LE(std::abs(sample), 1);
        },
    };
    // The seed is fixed, but the order in which the arguments of a call are evaluated is not, so
    // another compiler may run another sequence.
    for (int call = 0; call < 10000; ++call)
        calls[random() % std::size(calls)]();
    // Whatever state the calls ended in, these two have to free the pointer and stop the sound.
    engine.scratchStopAbsoluteCursor();
    engine.Sclose();
    EXPECT_FALSE(desktop.confinement);
    EXPECT_FALSE(sound.playing());
}

} // namespace
} // namespace zomi::engines
