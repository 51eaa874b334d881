/*
 * Loads the built library as a host would and checks what a compiled host relies on: exported
 * names, slots of the function table, dispatch ids, argument counts and result codes. Client
 * objects make the calls, either through methods or through invoke by name, and the trace file
 * shows which operation really ran. The trace depends on the file zmlog, so a test that reads it
 * writes that file before it creates a client. The last tests call operations in unusual orders
 * and check that the process around the library is left as it was.
 */
#include "base/encoding.h"
#include "server/loaded_library.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <ranges>

namespace zomi::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using BinaryInterface = LoadedLibrary;

// A caller and the library exchange these types as raw memory. With pointers of 8 bytes a VARIANT
// has 8 + 2 * 8 = 24, with pointers of 4 it has 16.
static_assert(sizeof(GUID) == 16 && offsetof(VARIANT, lVal) == 8 &&
              sizeof(VARIANT) == 8 + 2 * sizeof(void*));

// One row for each slot, in the order of the table, because the test steps through slots and rows
// together. The ids may have gaps, as between 0x30 and 0x32, but the slots have none. An empty
// traced means that the first line of the trace is expected to be empty.
struct Operation {
    DISPID id;
    std::u16string name;
    std::size_t arguments = 0;
    /// The first line of its trace, where that is not its name.
    const char* traced = nullptr;
};

// Hosts are compiled against these places and numbers, so they are not taken from the headers.
// clang-format off
const Operation kOperations[]{
    {0x00, u"MausUhr"},                             {0x01, u"MausZeiger"},
    {0x02, u"NullCursor"},                          {0x03, u"ZomiInit", 1},
    {0x04, u"SetPitchSpeed", 1},                    {0x05, u"ZomiStart"},
    {0x06, u"ZomiLoop"},                            {0x07, u"ZomiEnd"},
    {0x08, u"SetZomiWindow", 1},                    {0x09, u"InstanzÜbergabe", 1},
    {0x0a, u"GetSizeX", 1},                         {0x0b, u"GetSizeY", 1},
    {0x0c, u"KeyEvent", 1},                         {0x0d, u"EventAuslösen", 3, "Leaving EventAuslösen"},
    {0x0e, u"SetSpeed", 1},                         {0x0f, u"SetPlayTime", 1},
    {0x10, u"SpeedTest", 0, ""},                    {0x11, u"GetMatrixWert", 1},
    {0x12, u"FormVisible"},                         {0x13, u"SetTavikSample", 1},
    {0x14, u"SavePresets", 1},                      {0x15, u"LoadPresets", 1},
    {0x16, u"SetzeVolumen", 1},                     {0x17, u"StarteWave"},
    {0x18, u"GetFaderValueR"},                      {0x19, u"SetComForm", 1, "ComForm"},
    {0x1a, u"GetFaderValueL"},                      {0x1b, u"GetVolume"},
    {0x1c, u"SetFader", 1},                         {0x1d, u"SetVolume", 1},
    {0x1e, u"SetScratchMouseSpeed", 1},             {0x1f, u"GetMouseScratchSpeed"},
    {0x20, u"SetSample", 1, "samplePath"},          {0x21, u"SetPegel", 1, "pegelPromille"},
    {0x22, u"SetMouseVisible", 1},                  {0x23, u"PlayLeft", 1},
    {0x24, u"StopLeft"},                            {0x25, u"StartRight"},
    {0x26, u"StopRight"},                           {0x27, u"SetLeft", 1},
    {0x28, u"SetRight", 1},                         {0x29, u"SetFadenPos", 1},
    {0x2a, u"CloseScratchRestart"},                 {0x2b, u"InitScratch", 5},
    {0x2c, u"SetFlowFile", 1},                      {0x2d, u"SetTempFile", 1},
    {0x2e, u"ScratchStart"},                        {0x2f, u"ScratchStop"},
    {0x30, u"SetSaveFile", 1},                      {0x32, u"PaintScratch"},
    {0x40, u"LoadShowWave", 2, ""},                 {0x41, u"SetVocoderSampleName", 2, ""},
    {0x42, u"InitRobotVoice", 0, ""},               {0x43, u"LoadSpeachFile", 1, ""},
    {0x44, u"SaveSpeachFile", 1, ""},               {0x45, u"SetVoiceSampleName", 1, ""},
    {0x46, u"ShowQuickTips", 1, ""},                {0x47, u"StopVocoderPlay", 0, ""},
    {0x48, u"Version", 0, ""},                      {0x49, u"SetPath", 1, ""},
    {0x59, u"GetHwnd", 0, ""},                      {0x5a, u"GetSliderValue", 1, "GetWert"},
    {0x6a, u"ModulBefehl", 2, ""},
};
// clang-format on

TEST_F(BinaryInterface, EveryOperationAnswersToItsNameItsIdAndItsPlaceInTheTable) {
    folder.write("zmlog", "");
    const Client zomi(file);
    using Function = HRESULT (*)(void* self, void*, void*, void*, void*, void*);
    // The first seven slots belong to the base interfaces, three to IUnknown and four to
    // IDispatch.
    const Function* slot = *reinterpret_cast<Function**>(zomi.get()) + 7;

    for (const Operation& operation : kOperations) {
        const std::string name = fromUtf16(operation.name);
        SCOPED_TRACE(name);
        const auto expectTraced = [&] {
            const std::string trace = fromAnsi(takeTrace());
            EXPECT_EQ(trace.substr(0, trace.find("\r\n")),
                      operation.traced ? operation.traced : name);
        };
        // Empties the trace, so that what is read next comes from the one call in between.
        takeTrace();
        // Six pointers are passed whatever the operation takes. All but the first are null, so an
        // operation with a result to hand back must cope with having no place for it.
        EXPECT_EQ((*slot++)(zomi.get(), nullptr, nullptr, nullptr, nullptr, nullptr), S_OK);
        expectTraced();

        // SetVoiceSampleName with 0x45, for example, has to answer to 0x60030045.
        EXPECT_EQ(idOf(zomi.get(), operation.name), 0x60030000 + operation.id);
        std::vector<VARIANT> arguments(operation.arguments);
        EXPECT_EQ(invoke(zomi.get(), operation.name, arguments), S_OK);
        expectTraced();
        // One argument more than the operation takes must be refused.
        arguments.emplace_back();
        EXPECT_EQ(invoke(zomi.get(), operation.name, arguments), DISP_E_BADPARAMCOUNT);
    }

    VARIANT_BOOL open = VARIANT_FALSE;
    // After the loop slot points just past the last row, at a property that is read through
    // slot[0] and set through slot[1]. It is set to 1 and must read back as VARIANT_TRUE.
    slot[1](zomi.get(), reinterpret_cast<void*>(1), nullptr, nullptr, nullptr, nullptr);
    slot[0](zomi.get(), &open, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(open, VARIANT_TRUE);
    EXPECT_EQ(idOf(zomi.get(), u"sendEvents"), 0x40030001);
}

TEST_F(BinaryInterface, ExportsItsFourEntryPointsAndNothingElse) {
    // Prints the bare names of the defined dynamic symbols in alphabetical order, which is why the
    // expected text is sorted.
    const std::string command = "nm -D --defined-only --just-symbols '" + file + "'";
    FILE* output = popen(command.c_str(), "r");
    std::string symbols(4096, '\0');
    symbols.resize(std::fread(symbols.data(), 1, symbols.size(), output));
    pclose(output);
    EXPECT_EQ(symbols, "DllCanUnloadNow\nDllGetClassObject\nSysAllocStringLen\nSysFreeString\n");
}

TEST_F(BinaryInterface, AHostIsToldWhyAFileDoesNotLoad) {
    EXPECT_THAT([&] { Client(folder / "missing.so"); },
                ThrowsMessage<LoadError>(HasSubstr("missing.so")));
    // Looks up the file of the library that cbrt comes from. It loads without trouble but lacks
    // the entry points, which is a different failure from a missing file.
    Dl_info mathematics{};
    dladdr(dlsym(RTLD_DEFAULT, "cbrt"), &mathematics);
    EXPECT_THAT([&] { Client{mathematics.dli_fname}; },
                ThrowsMessage<LoadError>(HasSubstr("entry points")));
}

TEST_F(BinaryInterface, TheFactoryRefusesWhatItCannotMakeAndHoldsTheLibraryWhileLocked) {
    // Starts out non-null, so that the check below can tell whether a refusal clears it.
    void* object = &object;
    // The id given here is that of the interface, not that of the class.
    EXPECT_EQ(module.getClassObject(IID__Zomi_main, IID_IClassFactory, &object),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    ASSERT_EQ(module.getClassObject(CLSID_Zomi_main, IID_IClassFactory, &object), S_OK);
    auto* factory = static_cast<IClassFactory*>(object);
    // The first argument is the outer object of an aggregation, and anything but null there must
    // be refused. The next call asks for an interface that the made object does not have.
    EXPECT_EQ(factory->CreateInstance(factory, IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
    factory->LockServer(true);
    factory->Release();
    EXPECT_EQ(module.canUnloadNow(), S_FALSE);
    factory->LockServer(false);
    EXPECT_EQ(module.canUnloadNow(), S_OK);
}

TEST_F(BinaryInterface, TheTraceStartsWithItsSwitchFileAndStaysOn) {
    // This client lives for one statement only. Without the switch file its call must leave no
    // trace.
    Client(file).ZomiStart();
    EXPECT_FALSE(folder.has("zomi/vdebug.txt"));

    folder.write("zmlog", "");
    const Client first(file);
    // The first client stays alive while the switch file goes. The second is created without the
    // file and must be traced all the same.
    std::filesystem::remove(folder / "zmlog");
    const Client second(file);
    takeTrace();
    second.ZomiStart();
    EXPECT_EQ(takeTrace(), "ZomiStart\r\nLeaving ZomiStart\r\n");
}

TEST_F(BinaryInterface, SurvivesAnyOrderOfCallsWithAMissingOrShortSettingsFile) {
    const Client zomi = connected();
    // The empty entry writes no file, so the first round runs without settings. The others break
    // off after a section name or a few lines.
    for (const char* settings : {"", "VOCODER", "SCRATCH\r\n\\skins\r\n", "ROBOTVOICE\n\n\n\n"}) {
        if (*settings)
            folder.write("Zomi.ini", settings);
        zomi.ZomiInit();
        // Backwards, so that operations which stop or use something come before those which start
        // it. Each gets as many empty arguments as it takes.
        for (const Operation& operation : kOperations | std::views::reverse)
            EXPECT_EQ(invoke(zomi.get(), operation.name, std::vector<VARIANT>(operation.arguments)),
                      S_OK);
        EXPECT_EQ(zomi.GetHwnd(), 0);
        EXPECT_FALSE(zomi.ZomiLoop());
    }
    zomi.ModulBefehl("close");
    // The command makes ZomiLoop answer true once, after which it is false again.
    EXPECT_TRUE(zomi.ZomiLoop());
    EXPECT_FALSE(zomi.ZomiLoop());
}

TEST_F(BinaryInterface, LeavesTheLocaleAndTheSignalHandlersAlone) {
    const auto settingsOfProcess = [] {
        std::vector<void (*)(int)> handlers;
        for (int signal = 1; signal < SIGRTMIN; ++signal) {
            struct sigaction action {};
            // A null new action only reads the present one. The signals below SIGRTMIN are the
            // ordinary ones.
            sigaction(signal, nullptr, &action);
            handlers.push_back(action.sa_handler);
        }
        return std::pair(std::string(std::setlocale(LC_ALL, nullptr)), handlers);
    };
    // If the library took its locale from the environment, the name read by settingsOfProcess
    // would change to this one.
    setenv("LC_ALL", "C.UTF-8", 1);
    const auto before = settingsOfProcess();
    const Client zomi = connected();
    for (const char* application : {"plixa", "scratch", "vocoder", "robotvoice"}) {
        start(zomi, application);
        zomi.InitRobotVoice();
        zomi.ZomiLoop();
        // Compared while the application is running, before ZomiEnd could put anything back.
        EXPECT_EQ(settingsOfProcess(), before) << application;
        zomi.ZomiEnd();
    }
}

} // namespace
} // namespace zomi::test
