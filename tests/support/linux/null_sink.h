#pragma once

#include "support/linux/child_process.h"
#include "support/temp_folder.h"

#include <optional>
#include <string>
#include <vector>

namespace zomi::test {

/// A sound server of our own whose only device is recorded. While it lives, PULSE_SERVER names it
/// for this process and its children.
class NullSink {
public:
    /// Returns once the recording runs. Throws when PulseAudio does not come up.
    NullSink();
    ~NullSink();

    /// All that was played so far, silence included: interleaved stereo at platform::kSampleRate.
    /// It lags a little behind, so poll for what you expect.
    std::vector<float> recorded() const;

    /// Ends the server under its clients, as a crash would.
    void unplug() { server_.reset(); }

private:
    TempFolder folder_;
    std::string formerServer_;
    std::optional<ChildProcess> server_;
    std::optional<ChildProcess> recorder_;
};

} // namespace zomi::test
