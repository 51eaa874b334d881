#pragma once

#include "base/trace.h"
#include "description/settings.h"
#include "description/tables.h"
#include "platform/files.h"

namespace zomi {

/// The cache files and their currency. After a parse, the stamp of a reference file is put on every
/// scene XML and on the caches; they are current for as long as all still carry it.
class Caches {
public:
    Caches(Tables& tables, const Settings& settings, platform::Files& files, const Trace& trace)
        : tables_(tables), settings_(settings), files_(files), trace_(trace) {}

    static std::string applicationCachePath(std::string_view xmlPath);
    std::string bitmapCachePath() const { return cachePath("bi"); }
    std::string elementCachePath() const { return cachePath("bu"); }

    /// Comes before scene files are stamped: should the new caches never be written, the old ones
    /// must not pass for current.
    void markOutdated();

    /// Writes all three caches from the tables, and stamps those that could be written.
    void rewrite(const std::string& reference);

    /// Gives target the stamp of source.
    void WriteFileTimeFileTime(std::string_view source, std::string_view target);

    /// Whether two files carry the same stamp, to the second.
    bool CompareFileTimeFileTime(std::string_view a, std::string_view b);

    /// Whether the bitmap and element caches are to be used in place of the scene XML files.
    bool CheckDbFiles(std::string_view reference);

private:
    std::string cachePath(std::string_view kind) const;

    [[nodiscard]] bool WriteBitmapsToBin(std::string_view path);
    [[nodiscard]] bool WriteButtonsToBin(std::string_view path);
    [[nodiscard]] bool WriteApplicationToBin(std::string_view path);
    [[nodiscard]] bool overwrite(std::string_view path, std::optional<std::string> bytes);

    Tables& tables_;
    const Settings& settings_;
    platform::Files& files_;
    const Trace& trace_;
};

} // namespace zomi
