/*
 * Counts the heap allocations of the whole test program by replacing the global operator new, and
 * requires that idle ticks make none. The count belongs to the thread, so work on other threads
 * does not show.
 */
#include "harness/rig.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

// Not inlined, or the compiler takes the pairing of new with free() for a mistake.

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}

// Memory from the operators above comes from malloc, so both forms of delete must give it back
// with free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace zomi::test {
namespace {

TEST(IdleTick, AllocatesNothingInAnyMode) {
    for (const auto* mode : {"PLIXA", "SCRATCH", "VOCODER", "ROBOTVOICE"}) {
        Rig rig;
        rig.open(mode);
        rig.zomi->InitRobotVoice();
        rig.moveTo({5, 265});
        // Shows that the replaced operator is really in use; otherwise the comparison below would
        // hold for nothing.
        ASSERT_GT(allocations, 0U);
        // Taken after opening, voice set-up and the first pointer move, which may allocate.
        const std::size_t before = allocations;
        for (int i = 0; i < 100; ++i)
            rig.tick(10);
        EXPECT_EQ(allocations, before) << mode;
    }
}

} // namespace
} // namespace zomi::test
