#include "description/caches.h"

#include "description/cache_format.h"

#include <chrono>

namespace zomi {

std::string Caches::applicationCachePath(std::string_view xmlPath) {
    return std::string(withoutLast(xmlPath, 3)) + "raw";
}

std::string Caches::cachePath(std::string_view kind) const {
    // No separator before AppFolder: installed applications have their caches where this leads.
    return settings_.AppPath + settings_.AppFolder + "\\" + settings_.AppPrefix +
           std::string(kind) + std::to_string(settings_.ResolutionWidth) + ".raw";
}

void Caches::markOutdated() {
    // One cache is enough. No description is as old as this stamp, the first day of 1980.
    constexpr platform::FileStamp kLongAgo = 315'532'801'000'000'000;
    files_.setStamp(elementCachePath(), kLongAgo);
}

void Caches::rewrite(const std::string& reference) {
    const std::string bitmapCache = bitmapCachePath();
    const std::string elementCache = elementCachePath();
    const bool bitmapsWritten = WriteBitmapsToBin(bitmapCache);
    const bool elementsWritten = WriteButtonsToBin(elementCache);
    if (bitmapsWritten && elementsWritten) {
        WriteFileTimeFileTime(reference, bitmapCache);
        WriteFileTimeFileTime(reference, elementCache);
    }

    const std::string applicationCache =
        applicationCachePath(settings_.inAppPath(tables_.AppData.AppFile));
    if (WriteApplicationToBin(applicationCache) && reference != applicationCache)
        WriteFileTimeFileTime(reference, applicationCache);
}

bool Caches::WriteBitmapsToBin(std::string_view path) {
    const TraceScope scope(trace_, "WriteBitmapsToBin");
    return overwrite(path, encodeCache(tables_.Bitmaps.records(), files_.codePage()));
}

bool Caches::WriteButtonsToBin(std::string_view path) {
    const TraceScope scope(trace_, "WriteButtonsToBin");
    return overwrite(path, encodeCache(tables_.Buttons.records(), files_.codePage()));
}

bool Caches::WriteApplicationToBin(std::string_view path) {
    const TraceScope scope(trace_, "WriteApplicationToBin");
    return overwrite(path,
                     encodeCache({tables_.AppData, tables_.Szenen.records()}, files_.codePage()));
}

/// Leaves what writing in place would (the stamp, and the tail of a longer file), but cannot be
/// interrupted halfway.
bool Caches::overwrite(std::string_view path, std::optional<std::string> bytes) {
    if (!bytes)
        return false;
    if (files_.size(path) > bytes->size())
        if (const auto old = files_.read(path); old && old->size() > bytes->size())
            bytes->append(*old, bytes->size());

    const auto stamp = files_.stamp(path);
    if (!files_.replace(path, *bytes))
        return false;
    if (stamp)
        files_.setStamp(path, *stamp);
    return true;
}

void Caches::WriteFileTimeFileTime(std::string_view source, std::string_view target) {
    const TraceScope scope(trace_, "WriteFileTimeFileTime");
    if (const auto stamp = files_.stamp(source))
        files_.setStamp(target, *stamp);
}

bool Caches::CompareFileTimeFileTime(std::string_view a, std::string_view b) {
    const TraceScope scope(trace_, "CompareFileTimeFileTime");
    const auto second = [this](std::string_view path) {
        const std::chrono::nanoseconds stamp(files_.stamp(path).value_or(0));
        return std::chrono::floor<std::chrono::seconds>(stamp);
    };
    return second(a) == second(b);
}

bool Caches::CheckDbFiles(std::string_view reference) {
    const TraceScope scope(trace_, "CheckDbFiles");
    for (const SzeneInfo& scene : tables_.Szenen) {
        // An application may be shipped with its caches alone.
        if (!files_.info(scene.Path))
            return true;
        if (!CompareFileTimeFileTime(reference, scene.Path))
            return false;
    }
    const auto isCurrent = [&](const std::string& cache) {
        return files_.exists(cache) && CompareFileTimeFileTime(reference, cache);
    };
    return tables_.Szenen.count() > 0 && isCurrent(elementCachePath()) &&
           isCurrent(bitmapCachePath());
}

} // namespace zomi
