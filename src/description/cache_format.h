#pragma once

#include "base/encoding.h"
#include "description/records.h"

#include <optional>
#include <string>
#include <vector>

// The bytes of the three caches, with texts in the code page of the files. Encoding gives nothing
// when a text would not come back as it is (too long, or outside the code page). Decoding gives
// nothing for bytes that are truncated, make no sense or hold no record; it ignores whatever
// follows the last record.

namespace zomi {

struct ApplicationCache {
    AppInfo application;
    std::vector<SzeneInfo> scenes;
};

std::optional<std::string> encodeCache(const ApplicationCache& cache,
                                       const CodePage& page = windows1252());
std::optional<std::string> encodeCache(const std::vector<BitmapInfo>& bitmaps,
                                       const CodePage& page = windows1252());
std::optional<std::string> encodeCache(const std::vector<ButtonInfo>& elements,
                                       const CodePage& page = windows1252());

std::optional<ApplicationCache> decodeApplicationCache(std::string_view bytes,
                                                       const CodePage& page = windows1252());
std::optional<std::vector<BitmapInfo>> decodeBitmapCache(std::string_view bytes,
                                                         const CodePage& page = windows1252());
std::optional<std::vector<ButtonInfo>> decodeElementCache(std::string_view bytes,
                                                          const CodePage& page = windows1252());

} // namespace zomi
