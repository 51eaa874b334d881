#pragma once

#include "description/records.h"

#include <optional>
#include <string>
#include <vector>

// The bytes of the three caches. Encoding gives nothing when a text would not come back as it is
// (too long, or outside Windows-1252). Decoding gives nothing for bytes that are truncated, make no
// sense or hold no record; it ignores whatever follows the last record.

namespace zomi {

struct ApplicationCache {
    AppInfo application;
    std::vector<SzeneInfo> scenes;
};

std::optional<std::string> encodeCache(const ApplicationCache& cache);
std::optional<std::string> encodeCache(const std::vector<BitmapInfo>& bitmaps);
std::optional<std::string> encodeCache(const std::vector<ButtonInfo>& elements);

std::optional<ApplicationCache> decodeApplicationCache(std::string_view bytes);
std::optional<std::vector<BitmapInfo>> decodeBitmapCache(std::string_view bytes);
std::optional<std::vector<ButtonInfo>> decodeElementCache(std::string_view bytes);

} // namespace zomi
