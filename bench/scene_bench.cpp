/*
 * Measures how long the library takes to open a skin and to get through one tick, on a virtual
 * display. Each benchmark builds its own rig, which holds the application's folder, the platform
 * and the Zomi_main under test. The rig is started, and for the tick benchmarks also shown, before
 * the timed loop begins, so that only the repeated step is counted.
 */
#include "figures.h"
#include "harness/scenes.h"
#include "host/library.h"
#include "host/zomi_main.h"
#include "support/linux/host_window.h"
#include "support/linux/virtual_display.h"

#include <QCoreApplication>

namespace zomi::bench {
namespace {

/// The library on the real platform, shown on a virtual display, with a host that ignores it.
class Rig : private HostConnection {
public:
    Rig(std::string_view mode, const std::string& elements, const std::string& bitmaps = "") {
        test::writeApplication(folder, mode, elements, bitmaps);
        // All five names get the same picture, and the files are in place before the path is
        // handed over.
        for (const auto* name : {"p", "a", "r", "btile", "htile"})
            folder.write("skins/grafiki/" + std::string(name) + ".bmp", greyBitmap());
        zomi.SetPath(folder.path());
        zomi.InstanzÜbergabe(&zomi);
    }

    // Serves both the first opening and each reopening after ZomiEnd(), so it is the whole of what
    // opening() times.
    void start() {
        zomi.ZomiInit("");
        zomi.sendEvents = true;
        zomi.ZomiStart();
    }

    /// Until the window has come up and nothing more happens.
    void show() {
        start();
        zomi.FormVisible();
        // These ticks deal with what the new window sets off, so that it does not fall into the
        // timed loop.
        for (int i = 0; i < 50; ++i) {
            zomi.ZomiLoop();
            platform_.clock->sleep(1);
        }
    }

    // Called by opening() between ZomiEnd() and the next start, so that the caches of the last
    // turn are gone.
    void removeCaches() {
        for (const auto* name : {"app1280.raw", "appbi1280.raw", "appbu1280.raw"})
            platform_.files->remove(folder / "xml" + "/" + name);
    }

private:
    // The display has to be started before the platform is created. Doing both in the initializer
    // of the first member puts them ahead of everything else in the rig.
    static platform::Platform onDisplay() {
        test::VirtualDisplay::start();
        return platform::createPlatform();
    }

    /// 64 pixels square, 24 bits.
    static std::string greyBitmap() {
        // Numbers in a BMP header are little-endian, so for values this small the low byte is
        // enough and the others stay zero. A row of 64 * 3 = 192 bytes is a multiple of four and
        // needs no padding.
        std::string header(54, '\0');
        for (const auto& [at, value] : {std::pair<int, char>{0, 'B'},
                                        {1, 'M'},
                                        {10, 54},
                                        {14, 40},
                                        {18, 64},
                                        {22, 64},
                                        {26, 1},
                                        {28, 24}})
            header[at] = value;
        return header + std::string(64 * 64 * 3, '\x60');
    }

    void CommandEvent(Triple&) override {}
    void retain() override {}
    void release() override {}

    // Members are built in the order of their declaration and destroyed in reverse, across the
    // private and public parts. The library needs the platform, and zomi needs the library and
    // goes before the folder it works in.
    platform::Platform platform_ = onDisplay();
    Library library_{platform_};

public:
    test::TempFolder folder;
    Zomi_main zomi{library_, *this};
};

/// Persistent buttons, each with a bitmap of its own.
Rig crowd(int count) {
    std::string elements;
    std::string bitmaps;
    for (int i = 0; i < count; ++i) {
        const std::string name = "B" + std::to_string(i);
        bitmaps += "<" + name + "><SOURCEPOSITION PATH='p.bmp' LEFT='3' TOP='5'/></" + name + ">";
        // Rows of forty, 10 apart: button 83 is in column 3 of row 2, at 30, 20.
        elements +=
            test::element(name, "SUBTYP='onoff' PERSISTENT='Global'",
                          {i % 40 * 10, i / 40 * 10, 10, 10}, "<SOURCE PASSIVE='" + name + "'/>");
    }
    return {"SCRATCH", elements, bitmaps};
}

enum class From { Xml, Caches };

Measure opening(int count, From source) {
    return timed([=](benchmark::State& state) {
        Rig rig = crowd(count);
        // This first start is not timed; it gives the first turn something to end.
        rig.start();
        for (auto _ : state) {
            // Closing and removing the caches happen with the clock paused, which leaves the
            // reopening alone in the result.
            state.PauseTiming();
            rig.zomi.ZomiEnd();
            if (source == From::Xml)
                rig.removeCaches();
            state.ResumeTiming();
            rig.start();
        }
    });
}

void keepTicking(benchmark::State& state, Rig& rig) {
    for (auto _ : state)
        rig.zomi.ZomiLoop();
}

void idleTick(benchmark::State& state) {
    Rig rig = crowd(1200);
    rig.show();
    keepTicking(state, rig);
}

void barePump(benchmark::State& state) {
    Rig rig = crowd(1);
    rig.show();
    // Pumps Qt's events without ZomiLoop(), as the floor against which idleTick() is held.
    for (auto _ : state)
        QCoreApplication::processEvents();
}

Measure patternTick(bool playing) {
    return timed([=](benchmark::State& state) {
        Rig rig("PLIXA", test::elementsFor("PLIXA"));
        rig.show();
        if (playing)
            rig.zomi.StarteWave();
        keepTicking(state, rig);
    });
}

Measure scratchingTick(int waveSeconds) {
    return timed([=](benchmark::State& state) {
        Rig rig("SCRATCH", test::elementsFor("SCRATCH"));
        const auto& folder = rig.folder;
        rig.show();
        rig.zomi.InitScratch(folder.write("long.wav", test::sawtoothWave(waveSeconds * 1000)),
                             folder / "take.flo", folder / "work.flo", 50, 0);
        rig.zomi.ModulBefehl("livescratchkey", "");
        test::HostWindow hand({1000, 900, 10, 10});
        Long direction = 3;
        for (auto _ : state) {
            // The assignment flips the sign on each turn, so the pointer moves by -3, 3, -3 and
            // stays near its place however many turns are run.
            hand.movePointerBy({direction = -direction, 0});
            rig.zomi.ZomiLoop();
        }
    });
}

// Ten times the elements may take twelve times as long, so growth has to stay close to linear.
const Figure kOpenXml{"Opening 1,200 elements from XML", opening(1200, From::Xml), "120 elements",
                      opening(120, From::Xml), 12};
const Figure kOpenCached{"Opening 1,200 elements from caches", opening(1200, From::Caches),
                         "120 elements", opening(120, From::Caches), 12};
const Figure kCaches{"Opening from the caches", opening(1200, From::Caches), "from XML",
                     opening(1200, From::Xml), 1};
const Figure kIdle{"Idle tick, 1,200 elements", timed(idleTick), "Qt's bare event pump",
                   timed(barePump), 5};
const Figure kStep{"Tick within one step", patternTick(true), "idle tick", patternTick(false), 2};
// The wave is 300 times as long, yet a tick may take only 1.2 times as long, so its cost must
// hardly depend on the length.
const Figure kScratch{"Scratching tick, 5 min wave", scratchingTick(300), "1 s wave",
                      scratchingTick(1), 1.2};

} // namespace
} // namespace zomi::bench
