#include "platform/deleting.h"
#include "platform/platform.h"
#include "platform/windows/code_page.h"
#include "platform/windows/file_access.h"
#include "support/embedding_host.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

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

TEST(WindowsFiles, TheNextSaveLeavesNothingOfTheKilledOnes) {
    const auto files = createPlatform().files;
    const test::TempFolder folder;
    const std::string target = folder.write("user/file", "old");
    folder.write("user/~zomi1.tmp", "not ours");
    const auto entries = [&] {
        return std::distance(std::filesystem::directory_iterator(folder / "user"), {});
    };

    // What a killed save leaves: a file written in part, whose handle the system has closed.
    std::vector<std::unique_ptr<win32::Replacement>> killed;
    for (int kill = 0; kill < 3; ++kill) {
        killed.push_back(std::make_unique<win32::Replacement>(target));
        ASSERT_TRUE(win32::writeAll(killed.back()->file(), "half"));
        killed.back()->handOver();
    }
    EXPECT_EQ(entries(), 3);

    EXPECT_TRUE(files->replace(target, "new"));
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(folder.read("user/file"), "new");

    // While one save is under way, a killed one leaves its file under another name.
    auto underWay = std::make_unique<win32::Replacement>(target);
    killed.push_back(std::make_unique<win32::Replacement>(target));
    ASSERT_TRUE(killed.back()->file());
    killed.back()->handOver();
    EXPECT_EQ(entries(), 4);
    ASSERT_TRUE(underWay->commit());
    EXPECT_TRUE(files->replace(target, "newer"));
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(folder.read("user/file"), "newer");
    EXPECT_EQ(folder.read("user/~zomi1.tmp"), "not ours");
}

TEST(WindowsFiles, TheTraceGrowsAtTheRootOfDriveC) {
    const auto files = createPlatform().files;
    const std::string before = files->read("C:\\vdebug.txt").value_or("");
    files->appendToTrace("one\r\n");
    files->appendToTrace("two\r\n");
    EXPECT_EQ(files->read("C:\\vdebug.txt"), before + "one\r\ntwo\r\n");
}

TEST(WindowsFiles, TextFollowsTheSingleByteCodePageItIsGiven) {
    EXPECT_EQ(win32::singleByteCodePage(1252), windows1252());
    // Japanese and UTF-8 need more than one byte for a character.
    EXPECT_FALSE(win32::singleByteCodePage(932));
    EXPECT_FALSE(win32::singleByteCodePage(CP_UTF8));

    const struct {
        UINT number;
        const char* text;
        const char* bytes;
    } cases[] = {
        {1251, "Привет, № °", "\xCF\xF0\xE8\xE2\xE5\xF2, \xB9 \xB0"},
        {1250, "Łóżko, Žluť °", "\xA3\xF3\xBFko, \x8Elu\x9D \xB0"},
    };
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    for (const auto& [number, text, bytes] : cases) {
        const CodePage page = win32::singleByteCodePage(number).value();
        EXPECT_EQ(toAnsi(text, page), bytes) << number;
        EXPECT_EQ(fromAnsi(bytes, page), text) << number;
        EXPECT_EQ(toAnsi(fromAnsi(everyByte, page), page), everyByte) << number;
        EXPECT_EQ(toAnsi("ß€→", page), number == 1251 ? "?\x88?" : "\xDF\x80?") << number;
    }
}

TEST(WindowsFiles, DeletionWaitsUntilTheNameIsFree) {
    const Platform platform = createPlatform();
    const test::TempFolder folder;
    const std::string path = folder.write("held.wav", "bytes");
    const HANDLE held = CreateFileW(win32::toWide(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(platform.files->isListed(R"(\\?\)" + path));
    EXPECT_FALSE(platform.files->isListed(folder / "*"));
    EXPECT_FALSE(platform.files->isListed(folder / "."));
    constexpr Milliseconds kHeld = 300;
    std::atomic<bool> released = false;
    std::thread holder([&] {
        platform.clock->sleep(kHeld);
        released = true;
        CloseHandle(held);
    });

    DeleteFileWait(*platform.files, *platform.clock, path);
    const bool waited = released;
    holder.join();
    EXPECT_TRUE(waited);
    EXPECT_FALSE(platform.files->isListed(path));
    EXPECT_TRUE(platform.files->replace(path, "new bytes"));
    EXPECT_EQ(platform.files->read(path), "new bytes");

    // One that is never let go of is given up on.
    const win32::KernelHandle kept(CreateFileW(win32::toWide(path).c_str(), GENERIC_READ,
                                               FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_NE(kept.get(), INVALID_HANDLE_VALUE);
    const Milliseconds began = platform.clock->now();
    DeleteFileWait(*platform.files, *platform.clock, path);
    EXPECT_GE(platform.clock->now() - began, 800);
    EXPECT_EQ(platform.files->read(path), "new bytes");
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
