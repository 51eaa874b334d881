/*
 * Checks when the library may leave the process, by asking it through DllCanUnloadNow and then
 * giving references back by hand. After a proper end it must let go of everything, window class
 * included, and be loadable again. While a scene is still open it must stay in memory, even if the
 * caller drops its reference without asking.
 */
#include "support/temp_folder.h"
#include "windows/visit.h"

namespace zomi::test {
namespace {

constexpr wchar_t kFileName[] = L"Zomi_m02.dll";

struct Unloading : testing::Test {
    // Looks the function up in the loaded module, so the library has to be in the process when
    // this is called.
    static HRESULT canUnloadNow() {
        void* const entry =
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(kFileName), "DllCanUnloadNow"));
        return reinterpret_cast<decltype(&DllCanUnloadNow)>(entry)();
    }

    /// Gives back the reference that a Client has taken.
    static void unload() { FreeLibrary(GetModuleHandleW(kFileName)); }

    /// Those of earlier tests.
    Unloading() {
        // Gives back one reference per round, until the module is gone or says that it is still in
        // use.
        while (GetModuleHandleW(kFileName) && canUnloadNow() == S_OK)
            unload();
    }

    TempFolder temp;
};

TEST_F(Unloading, WorksAgainAndAgainAfterTheEnd) {
    const fs::path folder = copyOfExample("vocoder", temp / "vocoder");
    for (int round = 0; round < 3; ++round) {
        wchar_t windowClass[64];
        HWND scene = nullptr;
        {
            Visit visit(folder);
            scene = static_cast<HWND>(LongToHandle(visit.zomi.GetHwnd()));
            // The class name has to be fetched while the window exists. It is needed after the
            // visit, to show that the class is gone as well.
            ASSERT_TRUE(GetClassNameW(scene, windowClass, std::size(windowClass)));
            visit.click("VOCODER_LOOP");
            visit.click("VOCODER_PLAY");
            EXPECT_TRUE(visit.hears("|playvocoder|"));
            EXPECT_EQ(canUnloadNow(), S_FALSE);
        }
        ASSERT_EQ(canUnloadNow(), S_OK);
        WNDCLASSW description;
        EXPECT_FALSE(GetClassInfoW(GetModuleHandleW(kFileName), windowClass, &description));
        unload();
        EXPECT_FALSE(GetModuleHandleW(kFileName));
    }
}

TEST_F(Unloading, AnOpenSceneKeepsItsCodeEvenWhenNobodyAsks) {
    HWND scene = nullptr;
    {
        // A bare Client and not a Visit, whose destructor would end the scene.
        const Client zomi(ZOMI_LIBRARY);
        zomi.SetPath(copyOfExample("plixa", temp / "plixa").string());
        zomi.ZomiInit();
        zomi.ZomiStart();
        scene = static_cast<HWND>(LongToHandle(zomi.GetHwnd()));
    }
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    // Drops the client's reference against the answer just given. The module must still be there,
    // so something other than the client holds it.
    unload();
    ASSERT_TRUE(GetModuleHandleW(kFileName));
    // Paints at once, which runs the window procedure inside the library. It would crash if the
    // code had been unloaded.
    EXPECT_TRUE(RedrawWindow(scene, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW));

    // The next instance takes the windows of the last one away.
    Client{ZOMI_LIBRARY};
    EXPECT_FALSE(IsWindow(scene));
    ASSERT_EQ(canUnloadNow(), S_OK);
    unload();
    EXPECT_FALSE(GetModuleHandleW(kFileName));
}

} // namespace
} // namespace zomi::test
