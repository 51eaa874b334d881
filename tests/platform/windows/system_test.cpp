#include "platform/platform.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace zomi::platform
