#pragma once

#include "base/encoding.h"
#include "base/interface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zomi::platform {

struct FileInfo {
    bool isFolder = false;
    std::uint64_t size = 0;
    /// Nanoseconds since 1970 of the last write: with the size, it tells that a file has changed.
    std::int64_t written = 0;

    bool operator==(const FileInfo&) const = default;
};

/// The time by which caches are matched with their sources, in nanoseconds since 1970: the
/// creation time where the system lets us set one, else the time of the last write.
using FileStamp = std::int64_t;

/// Paths are UTF-8, may use backslashes and slashes, and are matched without regard to case. Only
/// regular files and folders exist: a device or a pipe is never opened. Any thread may call.
class Files : public Interface {
public:
    /// Larger files are not read.
    static constexpr std::uint64_t kLargestRead = std::uint64_t{64} << 20;

    /// The folder that this code was loaded from.
    virtual std::string libraryFolder() = 0;

    /// The path in the system's own form and spelling, which other programs can open.
    virtual std::string nativePath(std::string_view path) = 0;

    virtual std::optional<FileInfo> info(std::string_view path) = 0;
    virtual std::optional<std::string> read(std::string_view path) = 0;

    /// Writes beside the file and renames, so it holds either its old or its new content whatever
    /// happens. Makes no folders.
    [[nodiscard]] virtual bool replace(std::string_view path, std::string_view bytes) = 0;

    /// Replaces target like replace(). Copying a file onto itself succeeds and changes nothing.
    [[nodiscard]] virtual bool copy(std::string_view source, std::string_view target) = 0;

    /// Also removes a write-protected file; never a folder.
    virtual bool remove(std::string_view path) = 0;

    /// Nothing for a folder or a missing file.
    virtual std::optional<FileStamp> stamp(std::string_view path) = 0;
    virtual bool setStamp(std::string_view path, FileStamp stamp) = 0;

    /// Opens the trace file, appends the bytes and closes it again. Failure loses them.
    virtual void appendToTrace(std::string_view bytes) = 0;

    /// The code page of the text in the library's files: the system's own where it has one byte
    /// for each character, so that the user's other programs read them too.
    virtual const CodePage& codePage() { return windows1252(); }

    /// Nothing unless path names a file.
    std::optional<std::uint64_t> size(std::string_view path) {
        const auto found = info(path);
        return found && !found->isFolder ? std::optional(found->size) : std::nullopt;
    }

    bool exists(std::string_view path) { return size(path).has_value(); }

    /// Whether a file is listed under path. Unlike exists(), also while its deletion waits for
    /// another program to let go of it, which keeps the name taken until then.
    virtual bool isListed(std::string_view path) { return exists(path); }
};

} // namespace zomi::platform
