/*
 * Feeds the vocoder with carriers and modulators computed from functions of time and measures
 * loudness, pitch and clicks in the result. The fixture samples a Shape into a wave file, hands
 * its path to the engine and reads back the file that the engine writes; other tests pull the same
 * sound in blocks from a fake device. Settings and sources stay in the engine between renders, so
 * a test that compares two results changes only what it means to compare. The last test replaces
 * the fake device with one that renders from its own thread while random calls arrive.
 */
#include "engines/vocoder_engine.h"

#include "engines/audio_clip.h"
#include "platform/platform.h"
#include "support/fake_sound.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>
#include <random>
#include <thread>

namespace zomi::engines {
namespace {

using Signal = std::vector<float>;
using Shape = std::function<double(double seconds)>;

constexpr int kRate = platform::kSampleRate;
constexpr double kTurn = 2 * std::numbers::pi;

Shape sine(double hertz, double peak = 0.2) {
    return [=](double t) { return peak * std::sin(kTurn * hertz * t); };
}

Shape sawtooth(double hertz) {
    return [=](double t) { return std::fmod(hertz * t, 1) - 0.5; };
}

// Ignores the time and moves its generator on at each call, giving steps of 0.001 from -0.1 to
// 0.1. A copy takes the state along, so copies of a fresh one yield the same noise.
Shape noise(unsigned seed) {
    return [random = std::minstd_rand(seed)](double) mutable { return random() % 201 / 1e3 - 0.1; };
}

double silence(double) {
    return 0;
}

Signal channelOf(const Signal& stereo, int channel = 0) {
    Signal result;
    for (std::size_t i = channel; i < stereo.size(); i += 2)
        result.push_back(stereo[i]);
    return result;
}

// The signal must not be empty, as that divides zero by zero. The 0.0 makes the sum run in double.
double rms(std::span<const float> signal) {
    return std::sqrt(std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0) /
                     static_cast<double>(signal.size()));
}

double decibels(const Signal& signal, const Signal& reference) {
    return 20 * std::log10(rms(signal) / rms(reference));
}

/// A third of an octave, by two resonators in a row.
Signal band(Signal signal, double hertz) {
    const double angle = kTurn * hertz / kRate;
    // 4.32 is the centre divided by the width: the edges of a third of an octave lie at 2^(1/6)
    // and 2^(-1/6) of the centre, 0.23 apart. The gain at the centre is 1, so levels can be
    // compared between bands.
    const double alpha = std::sin(angle) / (2 * 4.32);
    for (int stage = 0; stage < 2; ++stage) {
        double last = 0;
        double older = 0;
        for (float& sample : signal) {
            const double now =
                (sample + 2 * std::cos(angle) * last - (1 - alpha) * older) / (1 + alpha);
            sample = static_cast<float>(alpha * (now - older));
            // Moves the two delayed values on. It has to come after the output, which still needs
            // the older one.
            older = std::exchange(last, now);
        }
    }
    return signal;
}

Signal loudnessCurve(std::span<const float> signal) {
    // 882 frames, or 20 ms, to a value. A shorter piece at the end is dropped.
    constexpr std::size_t kStep = kRate / 50;
    Signal curve;
    for (; signal.size() >= kStep; signal = signal.subspan(kStep))
        curve.push_back(static_cast<float>(rms(signal.first(kStep))));
    return curve;
}

// From -1 to 1, whatever the levels of the two. The second signal must be at least as long as the
// first, and neither may be constant, which would divide by zero.
double correlation(std::span<const float> a, std::span<const float> b) {
    // Not divided by the length, because that factor cancels in the quotient below.
    const auto covariance = [](std::span<const float> x, std::span<const float> y) {
        const auto sum = [](auto v) { return std::accumulate(v.begin(), v.end(), 0.0); };
        return std::inner_product(x.begin(), x.end(), y.begin(), 0.0) -
               sum(x) * sum(y) / static_cast<double>(x.size());
    };
    return covariance(a, b) / std::sqrt(covariance(a, a) * covariance(b, b));
}

/// The frequency between low and high at whose period the signal is most like itself.
double pitch(std::span<const float> signal, double low, double high) {
    std::pair<double, double> best;
    // Twice the period is as good a match as the period itself, so the range should not reach an
    // octave below the true pitch. From 80 to 160 Hz the lags run from 275 to 551, which holds 401
    // for 110 Hz but not 802.
    for (auto lag = static_cast<std::size_t>(kRate / high); lag < kRate / low; ++lag) {
        const double likeness = correlation(signal.first(signal.size() - lag), signal.subspan(lag));
        best = std::max(best, {likeness, static_cast<double>(kRate) / lag});
    }
    return best.second;
}

/// The largest second difference: tiny for a low tone, large at a click or a step in level.
float sharpestBend(const Signal& signal) {
    float sharpest = 0;
    // Compares direct neighbours, so the signal has to be a single channel.
    for (std::size_t i = 2; i < signal.size(); ++i)
        sharpest = std::max(sharpest, std::abs(signal[i] - 2 * signal[i - 1] + signal[i - 2]));
    return sharpest;
}

struct Vocoder : testing::Test {
    Vocoder() { engine.VOCO_Initialise(); }

    // Returns the full path. The shapes have to stay within -1 and 1 to fit 16 bits.
    std::string wave(std::string_view name, double seconds, std::vector<Shape> channels,
                     int rate = kRate) {
        std::vector<std::int16_t> samples;
        // Rounded, so that 1.0 / kRate seconds give one frame and not none. Every shape is called
        // once per frame, in the order of the channels.
        for (long i = 0; i < std::lround(seconds * rate); ++i)
            for (const Shape& shape : channels)
                samples.push_back(static_cast<std::int16_t>(32767 * shape(1.0 * i / rate)));
        const auto writer = system.waves->create(folder / name, rate, std::ssize(channels));
        EXPECT_TRUE(writer && writer->append(samples) && writer->commit());
        return folder / name;
    }

    // The result is as long as the modulator, so seconds sets the length of what render() returns.
    // The carrier is one second and is repeated if need be.
    void load(const Shape& carrier, const Shape& modulator, double seconds = 1) {
        engine.VOCO_SetCarrierFile(wave("carrier.wav", 1, {carrier}));
        engine.VOCO_SetModulatorFile(wave("modulator.wav", seconds, {modulator}));
    }

    platform::Wave renderWave() {
        EXPECT_TRUE(engine.VOCO_WriteToFile(folder / "result.wav"));
        return system.waves->read(folder / "result.wav").value();
    }

    Signal render() { return channelOf(renderWave().samples); }

    // The engine is built from the system and the sound, so it has to stay declared after them; it
    // is then also destroyed before them.
    platform::Platform system = platform::createPlatform();
    test::TempFolder folder;
    test::FakeSound sound;
    VocoderEngine engine{*system.waves, sound};
};

TEST_F(Vocoder, MakesTheCarrierSpeakAtItsOwnPitch) {
    const auto synthesizer = system.speech->createSynthesizer();
    if (synthesizer->voices().empty())
        GTEST_SKIP() << "no voice is installed";
    const platform::VoiceRanges ranges = synthesizer->ranges();
    const auto middle = [](platform::Range range) { return std::midpoint(range.low, range.high); };
    ASSERT_TRUE(synthesizer->start({"She sells fresh fish by the harbour, and the boats go out.",
                                    folder / "speech.wav", 0, middle(ranges.speed),
                                    middle(ranges.pitch), middle(ranges.volume)}));
    // The speech file is complete only once the ending has been taken, so it may not be read
    // before.
    while (!synthesizer->takeEnding())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const Signal speech = loadWave(*system.waves, folder / "speech.wav").value().samples;

    engine.VOCO_SetModulatorFile(folder / "speech.wav");
    engine.VOCO_SetHiBoost(0);
    engine.VOCO_SetSmearing(1);
    // The same speech with two carriers: the pitch has to change with the carrier while the
    // loudness contour stays that of the speech.
    for (const double hertz : {110, 147}) {
        engine.VOCO_SetCarrierFile(wave("carrier.wav", 1, {sawtooth(hertz)}));
        const Signal result = render();
        double total = 0;
        constexpr int kBands = 16;
        for (int i = 0; i < kBands; ++i) {
            // From 200 to 6400 Hz in thirds of an octave, the width of band(), so the bands lie
            // side by side.
            const double centre = 200 * std::exp2(i / 3.0);
            total += correlation(loudnessCurve(band(result, centre)),
                                 loudnessCurve(band(speech, centre)));
        }
        EXPECT_GE(total / kBands, 0.90) << hertz;
        EXPECT_NEAR(decibels(result, speech), 0, 1.5) << hertz;
        // Lags are whole frames, so near 147 Hz the measured pitch moves in steps of 0.49: lag 300
        // is 147.0 and lag 299 is 147.49.
        EXPECT_NEAR(pitch(std::span(result).first(kRate), 80, 160), hertz, 0.5);
    }
}

TEST_F(Vocoder, SilenceInEitherSourceGivesSilence) {
    // A boost of 24 dB would bring out a residue, yet the result has to be exactly zero. It stays
    // set for the second case.
    engine.VOCO_SetHiBoost(24);
    load(sawtooth(110), silence);
    EXPECT_EQ(rms(render()), 0);
    load(silence, noise(1));
    EXPECT_EQ(rms(render()), 0);
}

TEST_F(Vocoder, IsAsLongAndAsLoudAsTheModulatorWhateverTheFormats) {
    engine.VOCO_SetCarrierFile(wave("carrier.wav", 0.1, {silence, sawtooth(100)}, 8000));
    const Shape tone = sine(700, 0.1);
    const Shape opposed = sine(700, -0.1);
    // The channels are opposed and would cancel if they were simply added, leaving no modulator at
    // all.
    engine.VOCO_SetModulatorFile(wave("modulator.wav", 1.5, {tone, opposed}, 48000));
    for (const Long timeFactor : {9, 12}) {
        engine.VOCO_SetTimeFactor(timeFactor);
        const platform::Wave result = renderWave();
        EXPECT_EQ(result.format.rate, 44100);
        EXPECT_EQ(result.format.channels, 2);
        EXPECT_EQ(result.format.frames, 66150);
        EXPECT_EQ(rms(channelOf(result.samples, 0)), 0);
        // The last half second of both channels together. Each modulator channel has a peak of 0.1
        // and so an rms of 0.0707. As the left of the result is silent, the right has to reach 0.1
        // to give the same loudness over both.
        EXPECT_NEAR(rms(std::span(result.samples).last(kRate)), 0.0707, 0.012) << timeFactor;
    }
}

TEST_F(Vocoder, HiBoostIsInDecibelsAndVolumeIsLinear) {
    load(noise(1), noise(2));
    engine.VOCO_SetVolume(0.5);
    const Signal flat = render();
    engine.VOCO_SetHiBoost(12);
    const Signal bright = render();
    EXPECT_NEAR(decibels(band(bright, 10000), band(flat, 10000)), 12, 0.3);
    EXPECT_NEAR(decibels(band(bright, 500), band(flat, 500)), 0, 0.3);
    // Back to no boost first, or it would count in the ratio: 1.5 against 0.5 is 3.
    engine.VOCO_SetHiBoost(0);
    engine.VOCO_SetVolume(1.5);
    EXPECT_NEAR(rms(render()) / rms(flat), 3, 0.01);
}

TEST_F(Vocoder, SmearingIsInBinsOfTheFrameThatTheTimeFactorGives) {
    // Noise as the carrier has something to let through in every band, so the level at 1600 Hz
    // shows how far the tone has been spread.
    load(noise(1), sine(1000));
    // 1600 Hz is 7 bins from the tone in a frame of 512, and 28 in one of 2048.
    for (const auto& [timeFactor, smearing, reaches] :
         {std::tuple{9, 0, false}, {9, 3, false}, {9, 10, true}, {11, 10, false}, {11, 40, true}}) {
        engine.VOCO_SetTimeFactor(timeFactor);
        engine.VOCO_SetSmearing(smearing);
        const Signal result = render();
        // A smearing of 10 reaches over the 7 bins of the short frame but not over the 28 of the
        // long one. If it were in hertz, both would come out alike.
        EXPECT_EQ(decibels(band(result, 1600), band(result, 1000)) > -6, reaches)
            << timeFactor << ", " << smearing;
    }
}

TEST_F(Vocoder, LoudSettingsDoNotWrapAround) {
    load(sine(300), sine(300));
    const Signal quiet = render();
    // Far beyond full scale the result is clipped to nearly a square wave, hence the rms above
    // 0.9. A value that wrapped round would have the opposite sign of the quiet render, and the
    // product would be negative.
    engine.VOCO_SetVolume(1e30F);
    const Signal loud = render();
    EXPECT_GT(rms(loud), 0.9);
    for (std::size_t i = 0; i < loud.size(); ++i)
        ASSERT_GE(loud[i] * quiet[i], 0) << i;
}

TEST_F(Vocoder, PlaysWhatItRendersInBlocksOfAnySize) {
    load(sawtooth(110), noise(1), 0.25);
    const Signal rendered = renderWave().samples;
    const std::size_t frames = rendered.size() / 2;

    engine.VOCO_StartPlayback(false);
    const Signal once = sound.pull(frames);
    // A playback that does not loop goes on as silence after its last frame.
    EXPECT_EQ(rms(sound.pull(1000)), 0);
    // The file is in 16 bits and the device gets floats, so they may differ by one step.
    for (std::size_t i = 0; i < once.size(); ++i)
        ASSERT_NEAR(once[i], rendered[i], 1.0 / 32768) << i;

    engine.VOCO_StartPlayback(true);
    Signal looped;
    // The sizes run 0, 1, 8, 57, 400, 698 and on, so blocks end at odd places and one is empty.
    for (std::size_t size = 0; looped.size() < 3 * once.size(); size = (size * 7 + 1) % 701)
        std::ranges::copy(sound.pull(size), std::back_inserter(looped));
    // Exact equality: a pass may not depend on the one before it or on how the blocks were cut.
    for (std::size_t pass = 0; pass < 3; ++pass)
        EXPECT_TRUE(std::equal(once.begin(), once.end(), looped.begin() + pass * once.size()));

    engine.VOCO_StopPlayback();
    EXPECT_FALSE(sound.playing());
}

TEST_F(Vocoder, NeitherLoopsNorMovingControlsClick) {
    // Both sources end in the middle of a wave.
    engine.VOCO_SetCarrierFile(wave("carrier.wav", 0.1012, {sine(200)}));
    // 0.3012 seconds are 60.24 waves of 200 Hz and the carrier holds 20.24, so neither meets its
    // own beginning.
    engine.VOCO_SetModulatorFile(wave("modulator.wav", 0.3012, {sine(200)}));
    engine.VOCO_StartPlayback(true);
    Signal heard;
    for (int move = 0; move < 30; ++move) {
        engine.VOCO_SetVolume(move % 2 == 0 ? 2 : 0);
        engine.VOCO_SetSmearing(move % 3 * 6);
        engine.VOCO_SetHiBoost(move % 5 * 6);
        std::ranges::copy(channelOf(sound.pull(3000)), std::back_inserter(heard));
    }
    // At volume 2 the 200 Hz tone has a peak near 0.4 and bends by about 0.0003 a sample, so a
    // jump stands out clearly.
    EXPECT_LT(sharpestBend(heard), 0.005);
    // The last 4000 frames begin with the final 1000 of move 28, at volume 2, and go on with the
    // 3000 of move 29, at volume 0. The level may glide, but has to arrive before the last 500.
    EXPECT_GT(rms(std::span(heard).last(4000).first(1000)), 0.15);
    EXPECT_LT(rms(std::span(heard).last(500)), 0.03);
}

TEST_F(Vocoder, APlaybackFollowsToneAndContour) {
    load(sawtooth(110), sine(3000, 0.02));
    engine.VOCO_StartPlayback(false);
    sound.pull(kRate / 4);
    engine.VOCO_SetHiBoost(18);
    engine.VOCO_SetSmearing(12);
    // Half a second for the new settings to take full effect. With the quarters before and after,
    // it makes up the whole second of the modulator, so what is heard next lines up with the end
    // of the render.
    sound.pull(kRate / 2);
    const Signal heard = sound.pull(kRate / 4);
    const Signal rendered = renderWave().samples;
    for (std::size_t i = 0; i < heard.size(); ++i)
        ASSERT_NEAR(heard[i], rendered[rendered.size() - heard.size() + i], 1e-4) << i;
}

TEST_F(Vocoder, ComesBackFromItsEndAsItWasAndNeedsNoDeviceToRender) {
    load(sawtooth(110), noise(1), 0.1);
    engine.VOCO_SetHiBoost(6);
    const Signal before = render();
    engine.VOCO_StartPlayback(true);
    // Until VOCO_ReInitialise() neither playing nor writing does anything, and writing says so by
    // returning false.
    engine.VOCO_End();
    engine.VOCO_StartPlayback(true);
    EXPECT_FALSE(sound.playing());
    EXPECT_FALSE(engine.VOCO_WriteToFile(folder / "ended.wav"));

    engine.VOCO_ReInitialise();
    sound.hasDevice = false;
    engine.VOCO_StartPlayback(true);
    // Sources and boost are not set again: they have to outlast the end, and the render has to
    // match to the last bit.
    EXPECT_EQ(render(), before);
}

TEST_F(Vocoder, ReportsARenderOnlyWhenThereIsANewFile) {
    load(sawtooth(110), noise(1), 0.1);
    EXPECT_FALSE(engine.VOCO_WriteToFile(folder / "missing/result.wav"));

    const std::string older = folder.write("result.wav", "older");
    // A text in place of a carrier makes the render fail, and the file already at the target has
    // to keep its content.
    engine.VOCO_SetCarrierFile(folder.write("text.wav", std::string(300, 'x')));
    EXPECT_FALSE(engine.VOCO_WriteToFile(older));
    EXPECT_EQ(folder.read("result.wav"), "older");
}

/// Calls its source without pause from a thread of its own, and notes any sample out of range.
struct RacingSound final : platform::SoundOutput {
    struct Stream final : platform::SoundStream {
        // Its destructor asks the thread to stop and waits for it, so once the stream is destroyed
        // no render call is running. The source has to live until then.
        std::jthread thread;
    };

    std::unique_ptr<platform::SoundStream> play(platform::SoundSource& source) override {
        auto stream = std::make_unique<Stream>();
        stream->thread = std::jthread([this, &source](const std::stop_token& stop) {
            std::array<float, 512> block{};
            // At least one block is rendered, even if the stop comes at once.
            do {
                source.render(block);
                // Written as a negation so that a value that is no number counts as a fault too.
                faults += std::ranges::count_if(block, [](float s) { return !(std::abs(s) <= 1); });
                ++blocks;
            } while (!stop.stop_requested());
        });
        return stream;
    }

    std::atomic<long> blocks = 0;
    std::atomic<long> faults = 0;
};

TEST_F(Vocoder, SurvivesAnyCallsWhileAnotherThreadPlays) {
    using Floats = std::numeric_limits<float>;
    using Longs = std::numeric_limits<Long>;
    const std::vector<float> floats{
        0, 1, 12, -1e30F, Floats::max(), Floats::infinity(), Floats::quiet_NaN(), 1e-40F};
    const std::vector<Long> longs{0, 1, 9, 64, -1, Longs::min(), Longs::max()};

    // A 16-bit file relabelled as 32-bit floats holds huge values and some that are no numbers.
    const std::string plain = wave("plain.wav", 0.1, {sawtooth(110), sawtooth(173)});
    std::string wild = folder.read("plain.wav");
    // In the header of a wave file byte 20 is the sample format, 3 for floats, byte 22 the
    // channels and byte 34 the bits. One channel of 32 bits takes the same 4 bytes a frame as two
    // of 16, so the remaining sizes still agree.
    wild[20] = 3;
    wild[22] = 1;
    wild[34] = 32;
    const std::vector<std::string> files{
        plain,
        folder.write("wild.wav", wild),
        folder.write("cut.wav", folder.read("plain.wav").substr(0, 333)),
        wave("tiny.wav", 1.0 / kRate, {sawtooth(1)}),
        wave("empty.wav", 0, {silence}),
        folder / "missing.wav"};

    RacingSound racing;
    // Not initialised as the fixture's engine is, so the calls up to the first VOCO_ReInitialise()
    // meet it in that state. It is declared after the sound it plays on and so destroyed before
    // it.
    VocoderEngine abused(*system.waves, racing);
    std::minstd_rand random(7);
    const auto any = [&](const auto& choices) { return choices[random() % choices.size()]; };
    const std::vector<std::function<void()>> calls{
        [&] { abused.VOCO_End(); },
        [&] { abused.VOCO_ReInitialise(); },
        [&] { abused.VOCO_SetCarrierFile(any(files)); },
        [&] { abused.VOCO_SetModulatorFile(any(files)); },
        [&] { abused.VOCO_SetTimeFactor(any(longs)); },
        [&] { abused.VOCO_SetHiBoost(any(floats)); },
        [&] { abused.VOCO_SetSmearing(any(longs)); },
        [&] { abused.VOCO_SetVolume(any(floats)); },
        [&] { abused.VOCO_StartPlayback(random() % 2 == 0); },
        [&] { abused.VOCO_StartPlayback(true); },
        [&] { std::ignore = abused.VOCO_WriteToFile(folder / "result.wav"); }};
    for (int i = 0; i < 2000; ++i)
        any(calls)();
    abused.VOCO_StopPlayback();
    // Without a thread that really ran, a count of no faults would prove nothing.
    EXPECT_GT(racing.blocks, 20);
    EXPECT_EQ(racing.faults, 0);
}

} // namespace
} // namespace zomi::engines
