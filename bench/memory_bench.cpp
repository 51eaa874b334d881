/*
 * Compares the peak memory of two host programs. Each taking gives the host a new temporary folder
 * with a copy of the example and reads the number that the host leaves there.
 */
#include "base/numbers.h"
#include "figures.h"
#include "support/linux/virtual_display.h"
#include "support/temp_folder.h"

#include <filesystem>

namespace zomi::bench {
namespace {

Measure peakMemory(const char* host) {
    return amount("MB", [host]() -> std::optional<double> {
        test::VirtualDisplay::start();
        const test::TempFolder folder;
        std::filesystem::copy(ZOMI_EXAMPLE, folder.path(),
                              std::filesystem::copy_options::recursive);
        if (!run({host, folder / "peak", ZOMI_LIBRARY, folder.path()}))
            return std::nullopt;
        const auto kilobytes = toDouble(folder.read("peak"));
        // A report without a number yields nothing; 2048 kilobytes become 2 MB.
        return kilobytes ? std::optional(*kilobytes / 1024) : std::nullopt;
    });
}

const Figure kMemory{"Peak memory, with the decoded skin", peakMemory(ZOMI_SCENE_HOST),
                     "empty Qt window", peakMemory(ZOMI_EMPTY_HOST), 2};

} // namespace
} // namespace zomi::bench
