#include "platform/platform.h"
#include "support/embedding_host.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>

namespace zomi::platform {
namespace {

TEST(WindowsFiles, DevicesAndPipesAreNoFiles) {
    const auto files = createPlatform().files;
    const test::TempFolder folder;
    const std::string source = folder.write("source", "bytes");
    for (const std::string& path : {std::string("NUL"), folder / "con", std::string(R"(\\.\C:)"),
                                    std::string("//./pipe/zomi"), source + '\0' + ".txt"}) {
        EXPECT_FALSE(files->info(path)) << path;
        EXPECT_FALSE(files->read(path)) << path;
        EXPECT_FALSE(files->replace(path, "bytes")) << path;
        EXPECT_FALSE(files->copy(source, path)) << path;
    }
    EXPECT_EQ(files->read(R"(\\?\)" + source), "bytes");
}

TEST(WindowsFiles, TheTraceGrowsAtTheRootOfDriveC) {
    const auto files = createPlatform().files;
    const std::string before = files->read("C:\\vdebug.txt").value_or("");
    files->appendToTrace("one\r\n");
    files->appendToTrace("two\r\n");
    EXPECT_EQ(files->read("C:\\vdebug.txt"), before + "one\r\ntwo\r\n");
}

TEST(WindowsSound, ASourceIsCalledUntilItsStreamGoes) {
    struct Counter : SoundSource {
        void render(std::span<float> block) noexcept override {
            std::ranges::fill(block, 0.0F);
            frames += block.size() / kChannels;
        }
        std::atomic<std::size_t> frames = 0;
    } source;
    const Platform platform = createPlatform();
    auto stream = platform.sound->play(source);
    ASSERT_TRUE(stream);
    EXPECT_TRUE(test::runUntil([] {}, [&] { return source.frames > kSampleRate / 2; }));
    stream.reset();
    const std::size_t played = source.frames;
    platform.clock->sleep(50);
    EXPECT_EQ(source.frames, played);
}

TEST(WindowsSpeech, AVoiceThatIsNotInstalledStaysAtRest) {
    const auto synthesizer = createPlatform().speech->createSynthesizer();
    const auto beyond = static_cast<Long>(synthesizer->voices().size());
    EXPECT_FALSE(synthesizer->start({.text = "Hello", .voice = beyond}));
    synthesizer->stop();
    EXPECT_FALSE(synthesizer->takeEnding());
}

} // namespace
} // namespace zomi::platform
