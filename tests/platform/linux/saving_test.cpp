#include "platform/linux/descriptors.h"
#include "platform/platform.h"
#include "support/linux/child_process.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zomi::platform {
namespace {

namespace fs = std::filesystem;
using testing::ExitedWithCode;

struct LinuxFiles : testing::Test {
    test::TempFolder folder;
    Platform platform = createPlatform();
    Files& files = *platform.files;
};

TEST_F(LinuxFiles, AnExactSpellingWins) {
    folder.write("skin/a", "small");
    folder.write("skin/A", "capital");
    EXPECT_EQ(files.read(folder / "SKIN/a"), "small");
    EXPECT_EQ(files.read(folder / "SKIN/A"), "capital");
}

TEST_F(LinuxFiles, ReplacingKeepsModesAndLinks) {
    const std::string longest(255, 'n');
    const std::string path = folder.write(longest, "old");
    fs::permissions(path, fs::perms(0640));
    fs::create_symlink(longest, folder / "link");
    fs::create_symlink("future", folder / "dangling");
    fs::create_symlink("circle", folder / "circle");

    EXPECT_TRUE(files.replace(folder / "link", "new"));
    EXPECT_EQ(folder.read(longest), "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    EXPECT_TRUE(files.replace(folder / "dangling", "new"));
    EXPECT_EQ(folder.read("future"), "new");
    EXPECT_FALSE(files.replace(folder / "circle", "new"));
}

TEST_F(LinuxFiles, TwoSavesOfOneFileAtOnceKeepApart) {
    const std::string path = folder.write("user/file", "old");
    Replacement first(path), second(path);
    ASSERT_TRUE(first.file().write("first") && second.file().write("second"));
    ASSERT_TRUE(second.commit());
    EXPECT_EQ(folder.read("user/file"), "second");
    ASSERT_TRUE(first.commit());
    EXPECT_EQ(folder.read("user/file"), "first");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "user"), {}), 1);
}

TEST_F(LinuxFiles, ASaveRemovesWhatKilledSavesOfThisUserLeft) {
    const std::string path = folder.write("user/file", "old");
    const auto killedHalfWay = [&] {
        Replacement unfinished(path);
        std::ignore = unfinished.file().write("half");
        _exit(0); // as a kill would, without clearing up
    };
    const auto others = [&] {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder / "user"))
            if (entry.path().filename() != "file")
                found.push_back(entry.path());
        return found;
    };

    // While one save is under way, the killed ones leave theirs under another name.
    std::optional<Replacement> underWay(std::in_place, path);
    for (int kill = 0; kill < 2; ++kill)
        EXPECT_EXIT(killedHalfWay(), ExitedWithCode(0), "");
    EXPECT_EQ(others().size(), 2U);
    ASSERT_TRUE(underWay->commit());
    underWay.reset();
    EXPECT_EQ(others().size(), 1U);
    EXPECT_TRUE(files.replace(path, "new"));
    EXPECT_TRUE(others().empty());

    // A file of another user's is left alone, under whatever name.
    EXPECT_EXIT(killedHalfWay(), ExitedWithCode(0), "");
    ASSERT_EQ(others().size(), 1U);
    const fs::path foreign = others().front();
    ASSERT_EQ(chown(foreign.c_str(), 65534, 65534), 0);
    EXPECT_TRUE(files.replace(path, "newer"));
    EXPECT_EQ(folder.read("user/file"), "newer");
    EXPECT_EQ(others(), std::vector{foreign});
    EXPECT_EQ(folder.read(foreign.filename().string().insert(0, "user/")), "half");
}

TEST_F(LinuxFiles, AFileThatCannotBeReadIsStillCopiedOntoItself) {
    const std::string path = folder.write("user/take.flo", "take");
    ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    fs::permissions(path, fs::perms::owner_write);
    const auto copyOntoItself = [&] {
        test::dropPrivileges();
        _exit(files.copy(path, folder / "USER/TAKE.FLO") ? 0 : 1);
    };
    EXPECT_EXIT(copyOntoItself(), ExitedWithCode(0), "");
    EXPECT_EQ(folder.read("user/take.flo"), "take");
}

TEST_F(LinuxFiles, PipesAndDevicesAreNoFiles) {
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(files.replace(folder / "pipe", "new"));
    EXPECT_FALSE(files.remove(folder / "pipe"));
    for (const std::string& path : {folder / "pipe", std::string("/dev/zero")}) {
        EXPECT_FALSE(files.info(path));
        EXPECT_FALSE(files.read(path));
        EXPECT_FALSE(files.copy(path, folder / "copy"));
        EXPECT_FALSE(platform.waves->read(path));
    }
}

TEST_F(LinuxFiles, TheTraceGrowsInTheStateFolder) {
    const auto trace = [&] {
        setenv("HOME", folder.path().c_str(), 1);
        setenv("XDG_STATE_HOME", "", 1);
        files.appendToTrace("one ");
        files.appendToTrace("two");
        setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
        files.appendToTrace("three");
        _exit(0);
    };
    EXPECT_EXIT(trace(), ExitedWithCode(0), "");
    EXPECT_EQ(folder.read(".local/state/zomi/vdebug.txt"), "one two");
    EXPECT_EQ(folder.read("state/zomi/vdebug.txt"), "three");
}

enum class Way { Replace, Copy, Wave };

/// Each way of saving a megabyte over an old file, in a process of its own.
struct Saving : LinuxFiles, testing::WithParamInterface<Way> {
    static constexpr int kRefused = 7;

    bool save() {
        if (GetParam() == Way::Replace)
            return files.replace(target, bytes);
        if (GetParam() == Way::Copy)
            return files.copy(source, target);
        // Even a caller that overlooks the failure must not get half a file.
        const auto writer = platform.waves->create(target, kSampleRate, kChannels);
        if (writer)
            std::ignore = writer->append(std::vector<std::int16_t>(bytes.size() / 2));
        return writer && writer->commit();
    }

    [[noreturn]] void saveWithLittleRoom(sighandler_t whenFull) {
        std::signal(SIGXFSZ, whenFull);
        const rlimit noCore{};
        setrlimit(RLIMIT_CORE, &noCore);
        const rlimit room{100'000, 100'000};
        setrlimit(RLIMIT_FSIZE, &room);
        _exit(save() ? 0 : kRefused);
    }

    [[noreturn]] void saveWithoutPrivileges() {
        test::dropPrivileges();
        _exit(save() ? 0 : kRefused);
    }

    auto entries() const { return std::distance(fs::directory_iterator(folder / "user"), {}); }

    void TearDown() override { EXPECT_EQ(folder.read("user/file") == "old", !saved); }

    bool saved = false;

    const std::string bytes = std::string(1 << 20, 'x');
    const std::string source = folder.write("source", bytes);
    const std::string target = folder.write("user/file", "old");
};

TEST_P(Saving, AFullDiskLeavesTheOldFile) {
    EXPECT_EXIT(saveWithLittleRoom(SIG_IGN), ExitedWithCode(kRefused), "");
    EXPECT_EQ(entries(), 1);
}

TEST_P(Saving, BeingKilledHalfWayLeavesTheOldFile) {
    EXPECT_EXIT(saveWithLittleRoom(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
}

TEST_P(Saving, TheNextSaveLeavesNothingOfTheKilledOnes) {
    folder.write("user/.zomi-0123456789abcdef-0", "not ours");
    for (int kill = 0; kill < 3; ++kill)
        EXPECT_EXIT(saveWithLittleRoom(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(entries(), 3);

    saved = save();
    EXPECT_TRUE(saved);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(folder.read("user/.zomi-0123456789abcdef-0"), "not ours");
}

TEST_P(Saving, AReadOnlyFolderLeavesTheOldFile) {
    fs::permissions(target, fs::perms(0666));
    fs::permissions(folder / "user", fs::perms(0555));
    EXPECT_EXIT(saveWithoutPrivileges(), ExitedWithCode(kRefused), "");
    fs::permissions(folder / "user", fs::perms(0755));
    EXPECT_EQ(entries(), 1);
}

INSTANTIATE_TEST_SUITE_P(, Saving, testing::Values(Way::Replace, Way::Copy, Way::Wave));

} // namespace
} // namespace zomi::platform
