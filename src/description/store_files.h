#pragma once

#include "base/trace.h"
#include "description/stores.h"
#include "platform/files.h"

namespace zomi {

/// The two kinds of file that hold stores, one to a line. A file that is missing or ends early
/// leaves the stores of the missing lines as they are.
class StoreFiles {
public:
    StoreFiles(Stores& stores, platform::Files& files, const Trace& trace)
        : stores_(stores), files_(files), trace_(trace) {}

    /// A scene's persistence file holds all ten stores.
    void ReadIniFile(std::string_view path);
    void WriteIniFile(std::string_view path);

    /// A preset holds the scope Preset, the pattern and the two user equalizer presets.
    void readPreset(std::string_view path);
    void writePreset(std::string_view path);

private:
    Stores& stores_;
    platform::Files& files_;
    const Trace& trace_;
};

} // namespace zomi
