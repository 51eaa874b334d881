/*
 * Reads what the scene tests left in two folders, one from this system and one from the other, and
 * checks that they agree. Screenshots are compared pixel by pixel with a tolerance, renderings
 * sample by sample, and preset and state files byte by byte. The other side's presets, state and
 * speech settings are also loaded into a running scene here. Both folders have to be filled before
 * these tests run, because a missing file makes value() throw.
 */
#include "base/text.h"
#include "support/temp_folder.h"
#include "windows/visit.h"

#include <cstdlib>

// Compares what the Scenes tests have left on the two systems, and takes up the other one's files.

namespace zomi::test {
namespace {

/// The Linux side is told which of the Windows builds it takes up.
fs::path theirVisits() {
    // The environment variable wins over the folder that was set when the tests were built.
    const char* const given = std::getenv("ZOMI_THEIR_VISITS");
    return given ? given : ZOMI_THEIR_VISITS;
}

struct Exchange : testing::Test {
    static std::string ours(const fs::path& name) { return (ZOMI_OUR_VISITS / name).string(); }
    static std::string theirs(const fs::path& name) { return (theirVisits() / name).string(); }

    std::string bytesOf(const std::string& file) const { return system.files->read(file).value(); }

    // A fresh copy in the temporary folder, so that a running scene does not change the visits
    // under comparison.
    fs::path example(std::string_view name) const { return copyOfExample(name, temp / name); }

    platform::Platform system = platform::createPlatform();
    TempFolder temp;
};

/// Captions, lists and text fields.
bool dependsOnTheSystem(const platform::XmlElement& element) {
    // These elements show text, whose pixels depend on the fonts of the system.
    return std::ranges::count(element.attributes, "label", &platform::XmlAttribute::value) ||
           endsWithNoCase(element.tag, "LIST") || element.tag == "ROBOT_TEXTFELD";
}

/// JPEG decoders agree on brightness, but each smooths the edges of colours in its own way.
bool looksAlike(Pixel a, Pixel b) {
    const auto apart = [&](int shift) { return int(a >> shift & 0xFF) - int(b >> shift & 0xFF); };
    const int red = apart(16);
    const int green = apart(8);
    const int blue = apart(0);
    // Brightness may differ by 16 and a single channel by 96. Red alone may be off by 53, which
    // weighs 15.9, but not by 54, which weighs 16.2. Blue weighs so little that the second limit
    // stops it: 96 weighs about 10.6 and passes, 97 does not.
    return std::abs(0.3 * red + 0.59 * green + 0.11 * blue) <= 16 &&
           std::max({std::abs(red), std::abs(green), std::abs(blue)}) <= 96;
}

TEST_F(Exchange, TheScenesLookAlike) {
    for (const std::string name : {"plixa", "scratch", "vocoder", "robotvoice"}) {
        PixelBuffer here = system.images->LoadRGBBitmap(ours(name + "/screenshot.bmp")).value();
        PixelBuffer there = system.images->LoadRGBBitmap(theirs(name + "/screenshot.bmp")).value();
        for (const auto& element : elementsOf(name)) {
            if (dependsOnTheSystem(element)) {
                // Both pictures get the same blank area, so that the comparison below passes over
                // it.
                here.fill(placeOf(element), {});
                there.fill(placeOf(element), {});
            }
        }
        // Takes the picture as one run of pixels from its first row on. This needs rows without
        // gaps between them and pictures as large as kSceneArea.
        const std::span pixels(here.row(0), kSceneArea.width * kSceneArea.height);
        const auto differing =
            std::mismatch(pixels.begin(), pixels.end(), there.row(0), looksAlike).first;
        // The place in the run is turned back into a column, the remainder, and a row, the
        // quotient.
        const auto at = differing - pixels.begin();
        EXPECT_TRUE(differing == pixels.end())
            << name << " differs at " << at % kSceneArea.width << "," << at / kSceneArea.width;
    }
}

TEST_F(Exchange, TheRenderingsAreTheSame) {
    for (const char* name : {"scratch/savetemp.wav", "vocoder/vocoder.wav"}) {
        const auto here = system.waves->read(ours(name)).value().samples;
        const auto there = system.waves->read(theirs(name)).value().samples;
        // Has to stop the test, as the loop uses the same index for both files.
        ASSERT_EQ(here.size(), there.size()) << name;
        float peak = 0;
        float difference = 0;
        for (std::size_t i = 0; i < here.size(); ++i) {
            peak = std::max(peak, std::abs(here[i]));
            // Keeps the largest gap and no average, so that a single wrong sample fails the test.
            difference = std::max(difference, std::abs(here[i] - there[i]));
        }
        // Two silent files would agree as well, so there must be something to hear.
        EXPECT_GT(peak, 0.05) << name;
        // The two mathematics libraries may tip a sample over to the next step.
        EXPECT_LE(difference * 32768, 1) << name;
    }
}

TEST_F(Exchange, PresetsAndPersistenceAreWrittenAlikeAndRead) {
    for (const char* name : {"plixa/preset.txt", "plixa/state.ini"})
        EXPECT_EQ(bytesOf(ours(name)), bytesOf(theirs(name))) << name;

    // The volume and the sixteen steps of the pattern, as a sample of what presets and state have
    // to carry.
    const auto patternOf = [](const Visit& visit) {
        std::vector<Long> values{visit.zomi.GetSliderValue("VOLUME")};
        for (Long step = 0; step < 16; ++step)
            values.push_back(visit.zomi.GetMatrixWert(step));
        return values;
    };
    std::vector<Long> fromPreset;
    {
        // Lives in a block of its own, so that this scene has ended before its folder is deleted
        // and copied anew below.
        const Visit visit(example("plixa"));
        const auto untouched = patternOf(visit);
        visit.zomi.LoadPresets(theirs("plixa/preset.txt"));
        fromPreset = patternOf(visit);
        // Without this, a preset that loads nothing would pass the last comparison too.
        EXPECT_NE(fromPreset, untouched);
    }
    const fs::path folder = example("plixa");
    // The state file has to be in place before the scene starts, for here nothing else loads it.
    temp.write("plixa/state.ini", bytesOf(theirs("plixa/state.ini")));
    EXPECT_EQ(patternOf(Visit(folder)), fromPreset);
}

TEST_F(Exchange, SpeechSettingsAreRead) {
    const bool hasVoices = !system.speech->createSynthesizer()->voices().empty();
    const Visit visit(example("robotvoice"));
    visit.zomi.InitRobotVoice();
    visit.zomi.LoadSpeachFile(theirs("robotvoice/typed.zmv"));
    // Loading is checked by saving again: what was understood comes back in the same line. The use
    // of at() makes a file with too few lines fail rather than be read past its end.
    visit.zomi.SaveSpeachFile(visit.file("again.zmv"));
    const auto given = split(bytesOf(theirs("robotvoice/typed.zmv")), "\r\n");
    const auto taken = split(bytesOf(visit.file("again.zmv")), "\r\n");

    // Three scrollers, the voice, the text. Reading stops at a voice that the system lacks.
    for (std::size_t line = 0; line < 3; ++line)
        EXPECT_EQ(taken.at(line), given.at(line));
    if (hasVoices) {
        EXPECT_EQ(taken.at(4), given.at(4));
    }
}

} // namespace
} // namespace zomi::test
