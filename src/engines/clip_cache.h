#pragma once

#include "engines/audio_clip.h"
#include "platform/files.h"

#include <memory>
#include <string>

namespace zomi::engines {

/// Remembers the last wave it was asked about, for as long as its file stays unchanged. One wave is
/// drawn, played, rendered and measured over and over.
class ClipCache {
public:
    ClipCache(platform::Files& files, platform::WaveFiles& waves) : files_(files), waves_(waves) {}

    /// Null when the file cannot be loaded.
    std::shared_ptr<const AudioClip> clip(std::string_view path);

    /// The length of that clip, from the file's header alone; 0 when it is no wave.
    std::int64_t frames(std::string_view path);

    void clear() { entry_ = {}; }

private:
    struct Entry {
        std::string path;
        std::uint64_t size = 0;
        std::int64_t written = 0;
        std::optional<std::int64_t> frames;
        std::shared_ptr<const AudioClip> clip;
    };

    /// Starts afresh unless the entry is about this file as it is now.
    void turnTo(std::string_view path);

    platform::Files& files_;
    platform::WaveFiles& waves_;
    Entry entry_;
};

} // namespace zomi::engines
