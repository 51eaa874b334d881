/*
 * Tests the Windows side of files, code pages, sound and speech against the real system. The save
 * tests look at both ends of win32::Replacement: files->replace as a program uses it, and
 * Replacement objects held open or killed to leave a temporary file beside the target. What needs
 * a second process is written as a disabled test, which startHelper runs in a new copy of this
 * program and whose exit code ending collects. The WindowsSaves fixture gives each of its tests a
 * fresh folder, and others() shows what lies there besides the target.
 */
#include "platform/deleting.h"
#include "platform/platform.h"
#include "platform/windows/code_page.h"
#include "platform/windows/file_access.h"
#include "support/embedding_host.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <aclapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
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
    // The reserved name con counts as a device in an ordinary folder too. The last path holds a
    // null character, at which a C string would end and name the existing source file instead.
    for (const std::string& path : {std::string("NUL"), folder / "con", std::string(R"(\\.\C:)"),
                                    std::string("//./pipe/zomi"), source + '\0' + ".txt"}) {
        EXPECT_FALSE(files->info(path)) << path;
        EXPECT_FALSE(files->read(path)) << path;
        EXPECT_FALSE(files->replace(path, "bytes")) << path;
        EXPECT_FALSE(files->copy(source, path)) << path;
    }
    // The prefix alone is no reason to refuse a path: this one leads to an ordinary file.
    EXPECT_EQ(files->read(R"(\\?\)" + source), "bytes");
}

/// The cases below that need a process of their own run one of these in it, as this program with
/// the case's target and version in its environment.
std::string given(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

TEST(WindowsFiles, DISABLED_BeKilledHalfWay) {
    const win32::Replacement unfinished(given("ZOMI_TARGET"));
    ASSERT_TRUE(win32::writeAll(unfinished.file(), "half"));
    // Ending the process this way runs no destructors, so the temporary file stays behind half
    // written. Code 0 tells killASave that the helper got this far, since a failed assertion would
    // end the run with another code.
    TerminateProcess(GetCurrentProcess(), 0);
}

TEST(WindowsFiles, DISABLED_SaveAgainAndAgain) {
    const auto files = createPlatform().files;
    // One letter repeated 65536 times, so a reader can tell a mixed or shortened file from a whole
    // one.
    const std::string target = given("ZOMI_TARGET"), version(1 << 16, given("ZOMI_VERSION")[0]);
    int failed = 0;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
         std::chrono::steady_clock::now() < end;)
        failed += files->replace(target, version) ? 0 : 1;
    // The exit code is the number of failed saves, so 0 means that each one landed.
    ExitProcess(failed);
}

win32::KernelHandle startHelper(const char* name, const std::string& target,
                                const std::string& version = {}) {
    // The helper inherits this environment when it is created. A later call may therefore
    // overwrite both variables without disturbing a helper that already runs.
    SetEnvironmentVariableA("ZOMI_TARGET", target.c_str());
    SetEnvironmentVariableA("ZOMI_VERSION", version.c_str());
    // The string is not const because CreateProcessW may write into the command line it is given.
    std::wstring command = L"\"" + win32::modulePath() +
                           L"\" --gtest_also_run_disabled_tests --gtest_filter=WindowsFiles." +
                           win32::toWide(name);
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
        return nullptr;
    CloseHandle(started.hThread);
    return win32::KernelHandle(started.hProcess);
}

DWORD ending(const win32::KernelHandle& process) {
    // STILL_ACTIVE also stands for a helper that did not start or did not end within a minute, so
    // a comparison with 0 fails in those cases too.
    DWORD code = STILL_ACTIVE;
    return process && WaitForSingleObject(process.get(), 60'000) == WAIT_OBJECT_0 &&
                   GetExitCodeProcess(process.get(), &code)
               ? code
               : STILL_ACTIVE;
}

void killASave(const std::string& target) {
    EXPECT_EQ(ending(startHelper("DISABLED_BeKilledHalfWay", target)), 0U);
}

/// Whether the file's owner is the user that we run as.
bool isOurs(const std::string& path) {
    const win32::KernelHandle file(CreateFileW(win32::toWide(path).c_str(), READ_CONTROL,
                                               FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                               nullptr));
    PSID owner = nullptr;
    // The owner's SID lies inside this descriptor, which is why it is freed only after the
    // comparison.
    PSECURITY_DESCRIPTOR described = nullptr;
    if (file.get() == INVALID_HANDLE_VALUE ||
        GetSecurityInfo(file.get(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                        nullptr, nullptr, &described) != ERROR_SUCCESS)
        return false;
    HANDLE opened = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened);
    const win32::KernelHandle token(opened);
    // The buffer takes the TOKEN_USER and, behind it, the SID that it points to. A SID has at most
    // 68 bytes, so 256 are enough for both.
    std::vector<std::byte> user(256);
    DWORD size = 0;
    const bool ours =
        GetTokenInformation(token.get(), TokenUser, user.data(), user.size(), &size) &&
        EqualSid(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, owner);
    LocalFree(described);
    return ours;
}

/// Under Wine a file of another Unix user's shows another owner, and Wine starts Unix programs:
/// so root gives a file away with chown. Elsewhere, and for other users, the file stays ours.
bool giveToAnotherUser(const std::string& path) {
    using UnixName = char* (*)(LPCWSTR);
    using WindowsName = WCHAR* (*)(LPCSTR);
    const HMODULE kernel = GetModuleHandleW(L"kernel32");
    const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "wine_get_unix_file_name")));
    const auto windowsName = reinterpret_cast<WindowsName>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "wine_get_dos_file_name")));
    // Windows itself does not export these two functions, so the answer there is false and the
    // caller skips its last part.
    if (!unixName || !windowsName)
        return false;
    char* const unixPath = unixName(win32::toWide(path).c_str());
    std::wstring command = L"chown 65534 " + win32::toWide(unixPath ? unixPath : "");
    HeapFree(GetProcessHeap(), 0, unixPath);
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(windowsName("/bin/chown"), command.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &started))
        return false;
    // A Unix program's end cannot be waited for.
    for (int wait = 0; wait < 50 && isOurs(path); ++wait)
        Sleep(20);
    // The loop gives chown up to 50 times 20 milliseconds, one second in all. The owner is then
    // asked again, because chown started without root changes nothing.
    return !isOurs(path);
}

/// A user's file, "old" as yet, and what saves of it leave beside it.
struct WindowsSaves : testing::Test {
    // Lists everything beside the target, temporary files and the test's own files alike, so the
    // tests count both.
    std::vector<std::filesystem::path> others() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "user"))
            if (entry.path().filename() != "file")
                found.push_back(entry.path());
        return found;
    }

    const std::unique_ptr<Files> files = createPlatform().files;
    // Must stay above target, whose initializer writes into this folder: members are initialized
    // in the order of their declaration.
    const test::TempFolder folder;
    const std::string target = folder.write("user/file", "old");
};

TEST_F(WindowsSaves, TheNextSaveLeavesNothingOfTheKilledOnes) {
    // Has the extension of a leftover but was not made by a save, so it must survive all the
    // cleaning below.
    folder.write("user/~zomi1.tmp", "not ours");

    killASave(target);
    // The two are ~zomi1.tmp and the file of the killed save. The next replace removes the second
    // and its own temporary file, which leaves one.
    EXPECT_EQ(others().size(), 2U);
    EXPECT_TRUE(files->replace(target, "new"));
    EXPECT_EQ(others().size(), 1U);
    EXPECT_EQ(folder.read("user/file"), "new");

    // While one save is under way, a killed one leaves its file under another name.
    auto underWay = std::make_unique<win32::Replacement>(target);
    killASave(target);
    // The three are ~zomi1.tmp, the file of the save under way and that of the killed one.
    EXPECT_EQ(others().size(), 3U);
    ASSERT_TRUE(underWay->commit());
    underWay.reset();
    EXPECT_TRUE(files->replace(target, "newer"));
    EXPECT_EQ(others().size(), 1U);
    EXPECT_EQ(folder.read("user/file"), "newer");
    EXPECT_EQ(folder.read("user/~zomi1.tmp"), "not ours");

    // Another user's is left alone.
    killASave(target);
    const auto left = others();
    // After the replace above only ~zomi1.tmp was left, so the other .tmp file comes from the save
    // just killed.
    const auto foreign = std::ranges::find_if(left, [](const auto& path) {
        return path.extension() == ".tmp" && path.filename() != "~zomi1.tmp";
    });
    ASSERT_NE(foreign, left.end());
    if (!giveToAnotherUser(foreign->string()))
        GTEST_SKIP() << "Only root under Wine can give a leftover to another user here.";
    EXPECT_TRUE(files->replace(target, "newest"));
    EXPECT_EQ(folder.read("user/file"), "newest");
    // The whole list is compared, so the foreign leftover is still there and the save added
    // nothing of its own.
    EXPECT_EQ(others(), left);
}

TEST_F(WindowsSaves, NothingUnderTheNamesOfSavesStopsOne) {
    std::vector<std::filesystem::path> names;
    {
        // Eight replacements alive at once need eight different names. These are noted before the
        // block ends, because the files go with their objects.
        std::vector<std::unique_ptr<win32::Replacement>> living;
        for (int save = 0; save < 8; ++save)
            living.push_back(std::make_unique<win32::Replacement>(target));
        names = others();
    }
    ASSERT_EQ(names.size(), 8U);
    // A folder under each name can be neither opened as a temporary file nor deleted like one, so
    // the next save has to get past all eight.
    for (const auto& name : names)
        std::filesystem::create_directory(name);

    EXPECT_TRUE(files->replace(target, "new"));
    EXPECT_EQ(folder.read("user/file"), "new");
    // These are the eight folders, with no temporary file among them.
    EXPECT_EQ(others().size(), 8U);
}

TEST_F(WindowsSaves, AFileThatAnotherProgramWritesStaysOursUntilItIsCommitted) {
    win32::Replacement spoken(target, win32::Replacement::Writer::AnotherProgram);
    ASSERT_TRUE(spoken.file());
    const std::wstring name = spoken.handOver();

    // Written by name, as the speech engine does, while another save of the file comes and goes.
    const auto write = [&](std::string_view bytes) {
        // Share mode 0 makes this open fail while another handle has the file open for reading or
        // writing. It therefore also shows that handOver let go of the file.
        const win32::KernelHandle file(CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr,
                                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        return file.get() != INVALID_HANDLE_VALUE && win32::writeAll(file.get(), bytes);
    };
    // A save clears leftovers away. It must spare the handed over file both now, while that is
    // still empty, and again after it has been written.
    EXPECT_TRUE(files->replace(target, "between"));
    ASSERT_TRUE(write("spoken"));
    EXPECT_TRUE(files->replace(target, "between"));
    ASSERT_TRUE(spoken.commit());
    EXPECT_EQ(folder.read("user/file"), "spoken");
    EXPECT_TRUE(others().empty());
}

TEST_F(WindowsSaves, TwoProgramsSavingOneFileOverAndOverAllLand) {
    // Each content that a reader may find, complete. Anything else is half a save or a mixture of
    // two.
    const std::string versions[] = {"old", std::string(1 << 16, 'a'), std::string(1 << 16, 'b')};
    const win32::KernelHandle first = startHelper("DISABLED_SaveAgainAndAgain", target, "a");
    const win32::KernelHandle second = startHelper("DISABLED_SaveAgainAndAgain", target, "b");

    // Read meanwhile, which holds the file open for a moment as any reader would.
    int reads = 0, incomplete = 0;
    // A helper that did not start has a null handle, for which the wait fails instead of timing
    // out. The loop then ends, and the check of its exit code reports it.
    while (WaitForSingleObject(first.get(), 0) == WAIT_TIMEOUT ||
           WaitForSingleObject(second.get(), 0) == WAIT_TIMEOUT) {
        // A read that fails in the middle of a replacement is let pass and not counted. The check
        // below that reads is above 0 keeps the test from succeeding without having seen anything.
        if (const auto saved = files->read(target)) {
            ++reads;
            incomplete += std::ranges::count(versions, *saved) == 0 ? 1 : 0;
        }
        Sleep(1);
    }
    EXPECT_EQ(ending(first), 0U) << "saves failed";
    EXPECT_EQ(ending(second), 0U) << "saves failed";
    EXPECT_GT(reads, 0);
    EXPECT_EQ(incomplete, 0);
    EXPECT_EQ(std::ranges::count(versions, folder.read("user/file")), 1);
    EXPECT_TRUE(others().empty());
}

TEST(WindowsFiles, TheTraceGrowsAtTheRootOfDriveC) {
    const auto files = createPlatform().files;
    // This file lies outside the test folder and may have text from earlier runs, so the new lines
    // are expected behind whatever was there.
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

    // A hex escape runs on for as long as hex digits follow. A new case whose next letter is a
    // digit or a to f needs its literal split at that place.
    const struct {
        UINT number;
        const char* text;
        const char* bytes;
    } cases[] = {
        {1251, "Привет, № °", "\xCF\xF0\xE8\xE2\xE5\xF2, \xB9 \xB0"},
        {1250, "Łóżko, Žluť °", "\xA3\xF3\xBFko, \x8Elu\x9D \xB0"},
    };
    // Includes bytes to which a page assigns no character, such as 0x98 in 1251 and 0x81 in 1250.
    // These must come back unchanged as well.
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    for (const auto& [number, text, bytes] : cases) {
        const CodePage page = win32::singleByteCodePage(number).value();
        EXPECT_EQ(toAnsi(text, page), bytes) << number;
        EXPECT_EQ(fromAnsi(bytes, page), text) << number;
        EXPECT_EQ(toAnsi(fromAnsi(everyByte, page), page), everyByte) << number;
        // Page 1251 has the euro at 0x88 but no ß, while 1250 has ß at 0xDF and the euro at 0x80.
        // Neither has the arrow, and what is missing becomes a question mark.
        EXPECT_EQ(toAnsi("ß€→", page), number == 1251 ? "?\x88?" : "\xDF\x80?") << number;
    }
}

TEST(WindowsFiles, DeletionWaitsUntilTheNameIsFree) {
    const Platform platform = createPlatform();
    const test::TempFolder folder;
    const std::string path = folder.write("held.wav", "bytes");
    // Sharing for deletion lets the delete call succeed, yet the name may stay taken until this
    // handle is closed. That is the state DeleteFileWait has to sit out.
    const HANDLE held = CreateFileW(win32::toWide(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(platform.files->isListed(R"(\\?\)" + path));
    // A folder search would find something for a wildcard or a dot, but neither is the name of a
    // file.
    EXPECT_FALSE(platform.files->isListed(folder / "*"));
    EXPECT_FALSE(platform.files->isListed(folder / "."));
    constexpr Milliseconds kHeld = 300;
    std::atomic<bool> released = false;
    std::thread holder([&] {
        platform.clock->sleep(kHeld);
        // Set before the handle is closed. The other way round, the main thread could see the name
        // free while the flag is still false.
        released = true;
        CloseHandle(held);
    });

    DeleteFileWait(*platform.files, *platform.clock, path);
    // Read before the join, after which the flag would be true even if DeleteFileWait had not
    // waited.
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
    // The handle above does not share deletion, so deleting is refused outright. The attempts must
    // go on for at least 800 milliseconds and then leave the file as it was.
    const Milliseconds began = platform.clock->now();
    DeleteFileWait(*platform.files, *platform.clock, path);
    EXPECT_GE(platform.clock->now() - began, 800);
    EXPECT_EQ(platform.files->read(path), "new bytes");
}

TEST(WindowsSound, ASourceIsCalledUntilItsStreamGoes) {
    // The source is declared before platform and stream, so it is destroyed after them and
    // outlives the last call of render.
    struct Counter : SoundSource {
        void render(std::span<float> block) noexcept override {
            std::ranges::fill(block, 0.0F);
            // The block holds kChannels samples for each frame, hence the division.
            frames += block.size() / kChannels;
        }
        std::atomic<std::size_t> frames = 0;
    } source;
    const Platform platform = createPlatform();
    auto stream = platform.sound->play(source);
    ASSERT_TRUE(stream);
    // More than half a second of sound shows that render is called again and again, not just to
    // fill a first buffer.
    EXPECT_TRUE(test::runUntil([] {}, [&] { return source.frames > kSampleRate / 2; }));
    stream.reset();
    // Once the stream is gone its source may be destroyed, so not even one more block may be asked
    // for.
    const std::size_t played = source.frames;
    platform.clock->sleep(50);
    EXPECT_EQ(source.frames, played);
}

TEST(WindowsSpeech, AVoiceThatIsNotInstalledStaysAtRest) {
    const auto synthesizer = createPlatform().speech->createSynthesizer();
    // Voices count from 0, so their number is the first index that has no voice.
    const auto beyond = static_cast<Long>(synthesizer->voices().size());
    EXPECT_FALSE(synthesizer->start({.text = "Hello", .voice = beyond}));
    // Stopping without a successful start must not produce an ending to report.
    synthesizer->stop();
    EXPECT_FALSE(synthesizer->takeEnding());
}

} // namespace
} // namespace zomi::platform
