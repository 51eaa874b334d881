/*
 * Registers the library with the system's own tools, run as separate processes, and looks at the
 * traces in the registry. A text export of all classes is compared before registration and after
 * removal. Other tests let a script use the registered library and read the version from its file.
 * Registration changes the state of the machine, so the fixture removes it again after each of its
 * tests.
 */
#include "platform/windows/win32.h"
#include "support/temp_folder.h"
#include "windows/visit.h"

namespace zomi::test {
namespace {

// The spaces around the quotes let callers join it directly to options, as in regsvr32 /s /u
// "path".
std::string inQuotes(const fs::path& path) {
    return " \"" + fs::absolute(path).make_preferred().string() + "\" ";
}

/// The exit code.
DWORD run(const std::string& command) {
    // CreateProcessW may write to the command line, so it needs a buffer of its own that can be
    // changed.
    std::wstring line = platform::win32::toWide(command);
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
        throw std::runtime_error("cannot run " + command);
    const platform::win32::KernelHandle process(started.hProcess);
    CloseHandle(started.hThread);
    WaitForSingleObject(process.get(), INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.get(), &code);
    return code;
}

struct Registration : testing::Test {
    // Runs even when an ASSERT has left the test early, so no registration stays behind.
    ~Registration() override { regsvr32("/u"); }

    static DWORD regsvr32(const std::string& option = "") {
        return run("regsvr32 /s " + option + inQuotes(ZOMI_LIBRARY));
    }

    /// Every key and value of every class, as text.
    std::string classes() const {
        // The /y overwrites the file of the previous call without asking, which would otherwise
        // block the test.
        EXPECT_EQ(run("reg export HKCR" + inQuotes(temp / "classes.reg") + "/y"), 0U);
        std::string text = temp.read("classes.reg");
        // The export is UTF-16. Dropping its zero bytes leaves plain ASCII that find can search.
        std::erase(text, '\0');
        return text;
    }

    TempFolder temp;
};

TEST_F(Registration, LeavesNoKeyBehind) {
    // An earlier registration would spoil the picture of the registry before the test.
    ASSERT_EQ(regsvr32("/u"), 0U);
    const std::string before = classes();
    EXPECT_EQ(before.find("Zomi"), std::string::npos);

    ASSERT_EQ(regsvr32(), 0U);
    const std::string registered = classes();
    for (const char* part : {"Zomi_m02.dll\"\r\n\"ThreadingModel\"=\"Apartment\"",
                             "TypeLib\\{789AA0C9-3D66-43AA-8531-439FA8D43D60}\\1.2",
                             "Interface\\{7CD92717-8413-429F-A68A-5532C39E6690}",
                             "Interface\\{37401F3B-57DA-4A0D-AC02-25FD151089F0}"})
        EXPECT_NE(registered.find(part), std::string::npos) << part;

    ASSERT_EQ(regsvr32("/u"), 0U);
    // Compared inside EXPECT_TRUE, so that a failure does not print the whole export twice.
    EXPECT_TRUE(classes() == before);
}

TEST_F(Registration, LetsAScriptDriveTheLibrary) {
    ASSERT_EQ(regsvr32(), 0U);
    const fs::path folder = copyOfExample("scratch", temp / "scratch");
    // The script reports success with exit code 100, which a script that merely ends, with 0, does
    // not give.
    EXPECT_EQ(run("cscript //nologo" + inQuotes(ZOMI_SCRIPT) + inQuotes(folder)), 100U);
}

TEST(VersionResource, NamesTheVersionOfTheCode) {
    const fs::path file = fs::absolute(ZOMI_LIBRARY);
    std::vector<char> block(GetFileVersionInfoSizeW(file.c_str(), nullptr));
    VS_FIXEDFILEINFO* info = nullptr;
    UINT size = 0;
    // The first call fills the block, and info then points into it, so the block must outlive the
    // checks below, which expect 1.2 and 392.
    ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, block.size(), block.data()) &&
                VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&info), &size));
    EXPECT_EQ(HIWORD(info->dwFileVersionMS), 1);
    EXPECT_EQ(LOWORD(info->dwFileVersionMS), 2);
    EXPECT_EQ(HIWORD(info->dwFileVersionLS), 392);
}

} // namespace
} // namespace zomi::test
