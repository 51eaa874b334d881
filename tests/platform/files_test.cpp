/*
 * Runs the file layer that createPlatform hands out against a real temporary folder. A typical
 * case puts files there through the folder helper, calls the layer with a path in some other
 * spelling, then looks at the folder directly, so the layer is judged by the disk and not by its
 * own answers alone. A count of the folder's entries shows whether an operation left something
 * behind.
 */
#include "platform/platform.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zomi::platform {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// Going through u8string makes the bytes count as UTF-8 on every platform, where a plain string
// would be read in the system's own narrow encoding.
fs::path asPath(std::string_view text) {
    return std::u8string(text.begin(), text.end());
}

struct FileAccess : testing::Test {
    auto entries() const { return std::distance(fs::directory_iterator(folder.path()), {}); }

    void protect(const std::string& path) const {
        using enum fs::perms;
        fs::permissions(path, owner_read | group_read | others_read);
    }

    test::TempFolder folder;
    // The file layer is moved out of a temporary Platform, so it has to work after the rest of
    // that platform is gone.
    std::unique_ptr<Files> files = createPlatform().files;
};

TEST_F(FileAccess, PathsMatchWithoutCaseAndWithEitherSlash) {
    const std::string real = folder.write("grafika/Größe ä.BMP", "a\0b\r\n"s);
    const std::string asked = folder.path() + "\\Grafika/grÖße Ä.bmp";
    EXPECT_EQ(files->read(asked), "a\0b\r\n"s);
    EXPECT_EQ(files->size(asked), 5U);
    EXPECT_TRUE(fs::equivalent(asPath(files->nativePath(asked)), asPath(real)));
    EXPECT_TRUE(files->info(folder.path() + "\\GRAFIKA").value().isFolder);

    ASSERT_TRUE(files->replace(asked, "new"));
    EXPECT_EQ(folder.read("grafika/Größe ä.BMP"), "new");
    // Here only the folder is matched without regard to case. The file is new and takes the
    // spelling that was asked for.
    ASSERT_TRUE(files->replace(folder.path() + "\\GRAFIKA\\Fresh.txt", ""));
    EXPECT_TRUE(folder.has("grafika/Fresh.txt"));
}

TEST_F(FileAccess, WhatNamesNoFileIsRefusedAndLeavesNothingBehind) {
    const std::string kept = folder.write("sub/kept", "old");
    // If a path were cut at its zero byte, the second entry would name the kept file and the calls
    // below would read, overwrite or remove it. The others are an empty path, a folder, a file in
    // a missing folder, a path that leads through a file, and a name of 5000 bytes.
    for (const std::string& path : {""s, kept + "\0.txt"s, folder / "sub", folder / "none/file",
                                    kept + "/below", folder / std::string(5000, 'x')}) {
        SCOPED_TRACE(path.substr(0, 80));
        EXPECT_FALSE(files->exists(path));
        EXPECT_FALSE(files->read(path));
        EXPECT_FALSE(files->stamp(path));
        EXPECT_FALSE(files->setStamp(path, 1));
        EXPECT_FALSE(files->replace(path, "new"));
        EXPECT_FALSE(files->copy(kept, path));
        EXPECT_FALSE(files->copy(path, kept));
        EXPECT_FALSE(files->remove(path));
    }
    EXPECT_EQ(folder.read("sub/kept"), "old");
    EXPECT_EQ(entries(), 1);
}

TEST_F(FileAccess, AWriteProtectedFileIsNotReplacedButCanBeRemoved) {
    const std::string path = folder.write("protected", "old");
    protect(path);
    EXPECT_FALSE(files->replace(path, "new"));
    EXPECT_EQ(files->read(path), "old");
    EXPECT_TRUE(files->remove(path));
    EXPECT_EQ(entries(), 0);
}

TEST_F(FileAccess, ACopyReplacesItsTargetAndNeverHarmsItsSource) {
    const std::string bytes = std::string(200'000, 'x') + "end";
    const std::string source = folder.write("flow", bytes);
    // With case ignored, FLOW names the source itself, so this copies a file onto itself. Emptying
    // the target before reading the source would lose the bytes.
    EXPECT_TRUE(files->copy(source, folder / "FLOW"));
    EXPECT_TRUE(files->copy(source, folder.write("copy", "old")));
    EXPECT_TRUE(folder.read("flow") == bytes);
    EXPECT_TRUE(folder.read("copy") == bytes);
    EXPECT_EQ(entries(), 2);
}

TEST_F(FileAccess, AStampCanBeHandedFromOneFileToAnother) {
    const std::string source = folder.write("scene.xml", "<a/>");
    const std::string cache = folder.write("scene.dat", "");
    constexpr FileStamp kLongAgo = 1'000'000'000'000'000'000;
    ASSERT_TRUE(files->setStamp(cache, kLongAgo));
    EXPECT_EQ(files->stamp(cache), kLongAgo);
    ASSERT_TRUE(files->setStamp(cache, files->stamp(source).value()));
    EXPECT_EQ(files->stamp(cache), files->stamp(source));
}

TEST_F(FileAccess, AHugeFileIsNotRead) {
    const std::string path = folder.write("huge", "");
    fs::resize_file(path, Files::kLargestRead + 1);
    EXPECT_FALSE(files->read(path));
}

TEST_F(FileAccess, TheLibraryFolderHoldsThisProgram) {
    const std::string program = files->libraryFolder() + "\\platform_tests";
    EXPECT_TRUE(fs::path(files->libraryFolder()).is_absolute());
    EXPECT_TRUE(files->exists(program) || files->exists(program + ".exe"));
}

} // namespace
} // namespace zomi::platform
