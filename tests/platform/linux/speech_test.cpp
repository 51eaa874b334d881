/*
 * Speaks short texts into wave files or a recording sink and judges the result by measuring it:
 * length, energy and estimated pitch stand in for listening. The fixture holds one utterance that
 * tests alter and one synthesizer; speaking means starting it, then polling until an ending can be
 * taken. Most checks compare two renderings, so they depend on ratios rather than on exact
 * samples.
 */
#include "no_trace.h"
#include "platform/platform.h"
#include "support/linux/null_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace zomi::platform {
namespace {

using test::eventually;
using enum SpeechEnding;

// Starting from 0.0 keeps the running sum in double, so small squares are not lost in long waves.
double energy(std::span<const float> samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

double seconds(const Wave& wave) {
    return static_cast<double>(wave.format.frames) / wave.format.rate;
}

/// The median, over the loud stretches, of the frequency at whose period each is most like itself.
double fundamental(const Wave& wave) {
    // Periods are searched from 400 Hz down to 50 Hz. At 22050 Hz, longest is 441, a stretch has
    // 882 samples and lags run from 55 to 440; a median lag of 100 gives 220.5 Hz.
    const int longest = wave.format.rate / 50;
    const int length = 2 * longest;
    const double mean = energy(wave.samples) / static_cast<double>(wave.samples.size());
    std::vector<int> periods;
    for (auto at = wave.samples.begin(); wave.samples.end() - at > 2 * length; at += length) {
        if (energy({at, at + length}) < mean * length)
            continue;
        std::pair<double, int> best;
        // Longer lags sum fewer products, which favours one period over its multiples.
        for (int lag = wave.format.rate / 400; lag < longest; ++lag)
            best = std::max(best, {std::inner_product(at + lag, at + length, at, 0.0), lag});
        periods.push_back(best.second);
    }
    std::ranges::sort(periods);
    // For a wave too short to give a single stretch, at() throws instead of reading past the end.
    return static_cast<double>(wave.format.rate) / periods.at(periods.size() / 2);
}

std::string repeated(std::string_view text, std::size_t times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

struct Speaking : testing::Test {
    static Long middle(Range range) { return (range.low + range.high) / 2; }

    void renew() {
        // Resetting first destroys the old synthesizer before the next is created; plain
        // assignment would let both exist for a moment.
        synthesizer.reset();
        synthesizer = platform.speech->createSynthesizer();
    }

    std::optional<SpeechEnding> speak() {
        std::optional<SpeechEnding> ending;
        EXPECT_TRUE(synthesizer->start(utterance) &&
                    eventually([&] { return (ending = synthesizer->takeEnding()).has_value(); }));
        // An ending is handed out once, so a second take must find nothing.
        EXPECT_FALSE(synthesizer->takeEnding());
        return ending;
    }

    Wave render() {
        EXPECT_EQ(speak(), Completed);
        return platform.waves->read(utterance.file).value();
    }

    // Changes one setting for one rendering and then puts the utterance back. type_identity_t
    // leaves Value to be deduced from the member alone, so a string literal can be passed for a
    // std::string.
    template <typename Value>
    Wave renderWith(Value Utterance::*setting, std::type_identity_t<Value> value) {
        const Utterance usual = utterance;
        utterance.*setting = value;
        Wave wave = render();
        utterance = usual;
        return wave;
    }

    // Order matters here: each later member is built from earlier ones, and the synthesizer is
    // destroyed before the platform and the folder it writes to.
    test::TempFolder folder;
    Platform platform = createPlatform();
    std::unique_ptr<Synthesizer> synthesizer = platform.speech->createSynthesizer();
    const VoiceRanges ranges = synthesizer->ranges();
    Utterance utterance{.text = "We are all alone on the moon.",
                        .file = folder / "voice.wav",
                        .speed = middle(ranges.speed),
                        .pitch = middle(ranges.pitch),
                        .volume = ranges.volume.high,
                        .playbackLevel = ranges.playbackLevel.high};
};

TEST_F(Speaking, EveryVoiceSoundsItsOwnWayAndAnswersToEverySetting) {
    const std::vector<std::string> names = synthesizer->voices();
    ASSERT_GE(names.size(), 10U);
    std::set<std::pair<std::int64_t, long>> sounds;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Wave usual = render();
        EXPECT_TRUE(sounds.emplace(usual.format.frames, std::lround(fundamental(usual))).second);
        EXPECT_GT(std::sqrt(energy(usual.samples) / usual.samples.size()), 0.03);

        EXPECT_GT(seconds(renderWith(&Utterance::speed, ranges.speed.low)), 1.5 * seconds(usual));
        EXPECT_LT(seconds(renderWith(&Utterance::speed, ranges.speed.high)), 0.8 * seconds(usual));
        EXPECT_LT(energy(renderWith(&Utterance::volume, middle(ranges.volume)).samples),
                  energy(usual.samples) / 2);
        EXPECT_GT(fundamental(renderWith(&Utterance::pitch, ranges.pitch.high)),
                  1.3 * fundamental(renderWith(&Utterance::pitch, ranges.pitch.low)));
        ++utterance.voice;
    }
    // The voice index has been raised once for each name and is now past the last; a refused start
    // must not produce an ending either.
    EXPECT_FALSE(synthesizer->start(utterance));
    EXPECT_FALSE(synthesizer->takeEnding());
}

TEST_F(Speaking, MarkupIsSpokenAndNotObeyed) {
    // Markup that was obeyed would be silent or cut short, and so fail to reach three times the
    // energy of a lone "a". An octal escape takes at most three digits, so the last text is the
    // character 1 followed by "0A one two three".
    for (const char* text : {"<prosody volume='silent'>one two three</prosody>", "[[_:_:_:_:]] a",
                             "\0010A one two three"}) {
        const Wave wave = renderWith(&Utterance::text, text);
        EXPECT_GT(energy(wave.samples), 3 * energy(renderWith(&Utterance::text, "a").samples))
            << text;
    }
    using namespace std::string_literals;
    // The s suffix keeps what follows the null character; a plain literal would end at "a".
    EXPECT_GT(seconds(renderWith(&Utterance::text, "a\0 and all that follows it"s)), 1);
}

TEST_F(Speaking, TheLocaleStaysAndUmlautsAreStillLetters) {
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    const std::vector<std::string> names = synthesizer->voices();
    utterance.voice = std::ranges::find(names, "Mann (Deutsch)") - names.begin();
    // Spelled out, or taken for signs, they would take much longer.
    EXPECT_NEAR(seconds(renderWith(&Utterance::text, "Über Größe")),
                seconds(renderWith(&Utterance::text, "Ober Grosse")), 0.2);
}

TEST_F(Speaking, EndlessWordsAreSurvived) {
    for (const std::string& text :
         {"a." + repeated("k", 300), "V." + repeated("§", 300),
          repeated("a.", 300) + repeated("0", 99), repeated("ä. ", 300) + "ää"})
        EXPECT_GT(seconds(renderWith(&Utterance::text, text)), 1) << text;
}

TEST_F(Speaking, AStoppedRenderingEndsAtOnceAndLeavesNoFile) {
    for (const char* piece : {"On and on. ", "a", " ", "."}) {
        utterance.text = repeated(piece, 5'000'000);
        ASSERT_TRUE(synthesizer->start(utterance));
        // A file in the folder shows that rendering is under way. The ending is then taken without
        // polling, so stop() must have finished and cleaned up by the time it returns.
        ASSERT_TRUE(eventually([&] { return !std::filesystem::is_empty(folder.path()); }));
        synthesizer->stop();
        EXPECT_EQ(synthesizer->takeEnding(), Stopped);
        EXPECT_FALSE(synthesizer->takeEnding());
        EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    }
}

TEST_F(Speaking, ANewUtteranceTakesThePlaceOfTheOneBefore) {
    const double alone = seconds(render());
    Utterance earlier = utterance;
    earlier.text = repeated("On and on. ", 100'000);
    ASSERT_TRUE(synthesizer->start(earlier));
    // The earlier ending is never taken, so speak() also checks that it does not turn up beside
    // the new one.
    EXPECT_NEAR(seconds(render()), alone, 0.1);
}

TEST_F(Speaking, WithNowhereToGoAnUtteranceStillEnds) {
    // The first folder does not exist; an empty name means the speakers, and no sink is set up
    // here. The start succeeds all the same, and the failure arrives as the ending.
    for (const std::string& file : {folder / "none/voice.wav", std::string()}) {
        utterance.file = file;
        EXPECT_EQ(speak(), Failed);
    }
}

TEST_F(Speaking, TheSpeakersGetAllOfItAtThePlaybackLevel) {
    const Wave wave = render();
    // Energy is a sum over samples, so it grows with the channel count and the sample rate: two
    // channels at twice the file's rate give four times the file's energy.
    const double full = energy(wave.samples) * kChannels * kSampleRate / wave.format.rate;

    const test::NullSink sink;
    utterance.file.clear();
    utterance.playbackLevel = 80;
    EXPECT_EQ(speak(), Completed);
    synthesizer.reset();
    // Samples scaled by 0.8 keep 0.64 of the energy, which lies between the two bounds. The
    // synthesizer is already gone, so sound still on its way must not be lost with it.
    EXPECT_TRUE(eventually([&] { return energy(sink.recorded()) > 0.55 * full; }));
    EXPECT_LT(energy(sink.recorded()), 0.72 * full);
}

TEST_F(Speaking, SynthesizersComeAndGoWithoutATrace) {
    const test::NullSink sink;
    synthesizer.reset();
    const test::NoTrace noTrace;
    for (int round = 0; round < 120; ++round) {
        renew();
        utterance.voice = round % std::ssize(synthesizer->voices());
        utterance.file = round % 5 == 1 ? "" : folder / "voice.wav";
        // Of five rounds, one speaks to its end, two start and are cut off by the next renew(),
        // one of them on the speakers, and two never start.
        if (round % 5 == 0) {
            EXPECT_EQ(speak(), Completed);
        } else if (round % 5 < 3) {
            EXPECT_TRUE(synthesizer->start(utterance));
        }
    }
    synthesizer.reset();
}

} // namespace
} // namespace zomi::platform
