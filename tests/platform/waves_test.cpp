/*
 * Builds wave files byte by byte, reads them through the platform and compares format and samples;
 * the last test writes a file and reads it back. The helpers nest: numbers become bytes, bytes
 * become chunks, and the fixture stores the result under one fixed name, which later checks in the
 * same test rely on.
 */
#include "platform/platform.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <bit>
#include <limits>

namespace zomi::platform {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Encoding tags as they stand in the fmt chunk.
constexpr int kPcm = 1;
constexpr int kFloat = 3;
constexpr int kMuLaw = 7;

// Writes the low byte first and drops what exceeds the width: packed(2, {0x4000, -0x8000}) gives
// the bytes 00 40 00 80.
std::string packed(int width, std::initializer_list<std::int64_t> numbers) {
    std::string bytes;
    for (const std::int64_t number : numbers)
        for (int byte = 0; byte < width; ++byte)
            bytes += static_cast<char>(number >> 8 * byte);
    return bytes;
}

std::string floats(std::initializer_list<float> samples) {
    std::string bytes;
    for (const float sample : samples)
        bytes += packed(4, {std::bit_cast<std::int32_t>(sample)});
    return bytes;
}

std::string riff(int encoding, int channels, int rate, int width, const std::string& data) {
    // The fmt body is 16 bytes long. The "odd " chunk declares one byte but takes up two, since
    // RIFF pads chunks to even length; a reader that forgets the padding misses "data". The RIFF
    // size leaves out its own eight bytes of header.
    const std::string chunks = "WAVEfmt " + packed(4, {16}) + packed(2, {encoding, channels}) +
                               packed(4, {rate, rate * channels * width}) +
                               packed(2, {channels * width, 8 * width}) + "odd " + packed(4, {1}) +
                               packed(2, {0}) + "data" + packed(4, {std::ssize(data)}) + data;
    return "RIFF" + packed(4, {std::ssize(chunks)}) + chunks;
}

struct Waves : testing::Test {
    std::optional<Wave> read(const std::string& bytes) {
        return waves->read(folder.write("given.wav", bytes));
    }

    test::TempFolder folder;
    std::unique_ptr<WaveFiles> waves = createPlatform().waves;
};

TEST_F(Waves, EverySampleFormatHasTheSameScale) {
    // Each pair is the lowest value and half of full scale. Eight-bit samples are unsigned around
    // 128, so 0 gives -1 and 192 gives (192 - 128) / 128 = 0.5.
    for (const std::string& bytes : {riff(kPcm, 1, 8000, 1, packed(1, {0, 192})),
                                     riff(kPcm, 1, 8000, 2, packed(2, {-0x8000, 0x4000})),
                                     riff(kPcm, 1, 8000, 3, packed(3, {-0x800000, 0x400000})),
                                     riff(kPcm, 1, 8000, 4, packed(4, {-0x80000000LL, 0x40000000})),
                                     riff(kFloat, 1, 8000, 4, floats({-1, 0.5F}))}) {
        const Wave wave = read(bytes).value();
        EXPECT_THAT(wave.format, FieldsAre(8000, 1, 2));
        EXPECT_THAT(wave.samples, ElementsAre(-1, 0.5F));
    }
}

TEST_F(Waves, SamplesAreFinite) {
    using Limits = std::numeric_limits<float>;
    const std::string data = floats({Limits::quiet_NaN(), -Limits::infinity(), 1.5F, 1e38F});
    // NaN and infinity become 0, 1.5 passes although it is above full scale, and huge values are
    // held at 16.
    EXPECT_THAT(read(riff(kFloat, 2, 96000, 4, data)).value().samples, ElementsAre(0, 0, 1.5F, 16));
}

TEST_F(Waves, ATruncatedFileCountsAsFarAsItGoes) {
    std::string bytes = riff(kPcm, 2, 44100, 2, std::string(4000, '\1'));
    // The header still promises 4000 bytes, but 2999 remain: 749 whole frames of 4 bytes, with 3
    // bytes left over.
    bytes.resize(bytes.size() - 1001);
    EXPECT_EQ(read(bytes).value().samples.size(), 2 * 749U);
    // The file was stored as given.wav, so it must be found whatever the case of its name.
    EXPECT_THAT(waves->format(folder / "GIVEN.WAV").value(), FieldsAre(44100, 2, 749));
}

TEST_F(Waves, WhatIsNoReadableWaveIsRefused) {
    const std::string data(24, '\0');
    for (const std::string& bytes :
         {std::string(), std::string("not a wave at all"),
          riff(kPcm, 1, 8000, 2, data).substr(0, 30), riff(kPcm, 0, 8000, 2, data),
          riff(kPcm, 6, 8000, 2, data), riff(kPcm, 1, 1, 2, data), riff(kPcm, 1, 8000, 0, data),
          riff(kMuLaw, 1, 8000, 1, data)}) {
        EXPECT_FALSE(read(bytes)) << testing::PrintToString(bytes);
        EXPECT_FALSE(waves->format(folder / "given.wav"));
    }
    EXPECT_FALSE(waves->read(folder.path()));
    EXPECT_FALSE(waves->create(folder / "none/take.wav", 44100, 2));
}

TEST_F(Waves, AWrittenFileTakesThePlaceOfTheOldOneOnlyWhenCommitted) {
    const std::string path = folder.write("take.wav", "old");
    const std::int16_t frame[] = {-32768, 32767};
    // This writer is a temporary that dies here without a commit; the single entry counted next
    // shows that it left nothing behind.
    EXPECT_TRUE(waves->create(path, 44100, 2)->append(frame));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    const auto writer = waves->create(path, 44100, 2);
    EXPECT_TRUE(writer->append(frame) && writer->append(frame));
    EXPECT_EQ(folder.read("take.wav"), "old");
    ASSERT_TRUE(writer->commit());

    const Wave wave = waves->read(path).value();
    // Dividing by 32768 maps -32768 to exactly -1, so the highest sample stays just below 1.
    constexpr float kTop = 32767.0F / 32768;
    EXPECT_THAT(wave.format, FieldsAre(44100, 2, 2));
    EXPECT_THAT(wave.samples, ElementsAre(-1, kTop, -1, kTop));
}

} // namespace
} // namespace zomi::platform
