/*
 * Runs a cycle of work many times in one process and compares heap bytes, open descriptors,
 * threads and X server resources before and after. expectNoGrowth does the measuring: one test
 * gives it a cycle that opens and closes a scene while the same Embedding stays alive, the other a
 * cycle that loads, uses and unloads the library itself. Both run for each application listed at
 * the end.
 */
#include "e2e/embedding.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <X11/Xlib.h>
#include <X11/extensions/XRes.h>
#include <dlfcn.h>
#include <malloc.h>

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace zomi::test {
namespace {

struct Footprint {
    long bytes = 0;
    long descriptors = 0;
    long threads = 0;
    /// Of all the X server's clients.
    long resources = 0;
};

// While it counts /proc/self/fd, the iterator holds a descriptor of its own. It is part of each
// reading alike, so comparisons are not affected.
long entriesOf(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

long allocatedBytes() {
    // The weak symbol is null unless a sanitizer is linked in. With one, malloc belongs to the
    // sanitizer, and mallinfo2 would not see its blocks.
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<long>(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 heap = mallinfo2();
    // uordblks covers the blocks in use on the heap, and hblkhd adds the large ones that malloc
    // maps on their own.
    return static_cast<long>(heap.uordblks + heap.hblkhd);
}

long resourcesOn(Display* display) {
    int clientCount = 0;
    XResClient* clients = nullptr;
    XResQueryClients(display, &clientCount, &clients);
    // Each client counts as one too, so a connection left open shows even if it holds no
    // resources.
    long total = clientCount;
    for (const XResClient& client : std::span(clients, clientCount)) {
        int kindCount = 0;
        XResType* kinds = nullptr;
        XResQueryClientResources(display, client.resource_base, &kindCount, &kinds);
        for (const XResType& kind : std::span(kinds, kindCount))
            total += kind.count;
        XFree(kinds);
    }
    XFree(clients);
    return total;
}

/// Caches fill in the first cycles. After that the least of a few readings counts, because threads
/// and the X server let go of things in their own time.
void expectNoGrowth(const HostWindow& user, int cycles, const std::function<void()>& cycle) {
    constexpr int kReadings = 5;
    // The test's own window never reads its exposures, which would pile up.
    XSelectInput(user.display(), user.handle(), NoEventMask);
    const auto settle = [&] {
        // The least is taken field by field, so the four numbers may come from different readings.
        // LONG_MAX lets the first reading replace them all.
        Footprint least{LONG_MAX, LONG_MAX, LONG_MAX, LONG_MAX};
        for (int i = 0; i < kReadings; ++i) {
            cycle();
            least = {std::min(least.bytes, allocatedBytes()),
                     std::min(least.descriptors, entriesOf("/proc/self/fd")),
                     std::min(least.threads, entriesOf("/proc/self/task")),
                     std::min(least.resources, resourcesOn(user.display()))};
        }
        return least;
    };
    // The result is dropped: these five cycles only fill the caches.
    settle();
    const Footprint before = settle();
    for (int i = 0; i < cycles; ++i)
        cycle();
    const Footprint after = settle();

    // Over 1000 cycles, a loss of 33 bytes in each already exceeds this; over 20 cycles it takes
    // about 1.6 KiB in each.
    EXPECT_LT(after.bytes - before.bytes, 32 * 1024);
    EXPECT_LE(after.descriptors, before.descriptors);
    EXPECT_LE(after.threads, before.threads);
    EXPECT_LE(after.resources, before.resources);
}

struct Trial {
    const char* application;
    // Cycles for the first test alone; the second runs 20 for every application.
    int scenes;
};

class Endurance : public testing::TestWithParam<Trial> {};

TEST_P(Endurance, OpeningAndClosingScenesLeavesNothingBehind) {
    Embedding scene(GetParam().application);
    expectNoGrowth(scene.user, GetParam().scenes, [&] {
        scene.zomi.ZomiStart();
        scene.embed();
        scene.zomi.ZomiEnd();
        scene.zomi.ZomiLoop();
    });
}

TEST_P(Endurance, TwentyLoadsOfTheLibraryLeaveNothingBehind) {
    const Application application(GetParam().application);
    const HostWindow user({0, 0, 400, 300});
    expectNoGrowth(user, 20, [&] {
        {
            // The inner block destroys the Client before the library is asked whether it can be
            // unloaded.
            const Client zomi(ZOMI_LIBRARY);
            zomi.SetPath(application.path());
            zomi.ZomiInit();
            zomi.ZomiStart();
            zomi.SetZomiWindow(user.handle());
            zomi.InitRobotVoice();
            zomi.FormVisible();
            ASSERT_TRUE(runUntil([&] { zomi.ZomiLoop(); },
                                 [&] {
                                     return user.pixel({2, 2}) != HostWindow::kBackground.pixel();
                                 }));
            zomi.ZomiEnd();
        }
        // A Client never closes the library, so its handle is closed along with this one.
        void* library = dlopen(ZOMI_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
        // RTLD_NOLOAD loads nothing, so the handle is null unless the library is still in the
        // process.
        ASSERT_TRUE(library);
        EXPECT_EQ(reinterpret_cast<HRESULT (*)()>(dlsym(library, "DllCanUnloadNow"))(), S_OK);
        dlclose(library);
        dlclose(library);
    });
}

// The scratch desk has large skins to decode, and the vocoder pauses whenever it is stopped.
INSTANTIATE_TEST_SUITE_P(Scenes, Endurance,
                         testing::Values(Trial{"plixa", 1000}, Trial{"robotvoice", 200},
                                         Trial{"scratch", 100}, Trial{"vocoder", 50}),
                         [](const auto& instance) {
                             return std::string(instance.param.application);
                         });

} // namespace
} // namespace zomi::test
