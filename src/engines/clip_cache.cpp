/*
 * Both lookups first turn the single entry to the file as it is now, then fill in only the half
 * they need, so asking for a length loads no samples. Alternating between two paths starts over
 * each time.
 */
#include "engines/clip_cache.h"

#include <utility>

namespace zomi::engines {

void ClipCache::turnTo(std::string_view path) {
    const auto file = files_.info(path).value_or(platform::FileInfo{});
    if (path != entry_.path || file.size != entry_.size || file.written != entry_.written)
        entry_ = {std::string(path), file.size, file.written};
}

std::shared_ptr<const AudioClip> ClipCache::clip(std::string_view path) {
    turnTo(path);
    // A failed load leaves this null, so the next call tries again.
    if (!entry_.clip) {
        if (auto loaded = loadClip(waves_, path))
            entry_.clip = std::make_shared<const AudioClip>(std::move(*loaded));
    }
    return entry_.clip;
}

std::int64_t ClipCache::frames(std::string_view path) {
    turnTo(path);
    if (!entry_.frames)
        entry_.frames = clipFrames(waves_.format(path).value_or(platform::WaveFormat{}));
    return *entry_.frames;
}

} // namespace zomi::engines
