#pragma once

#include "platform/windows/win32.h"

// How every service of this backend reaches a file.

namespace zomi::platform::win32 {

/// The full path. Empty, which names nothing, for one that leads to a device or a pipe.
std::wstring systemPath(std::string_view path);

/// Null unless it is a regular file. Other programs can go on using it.
KernelHandle openFile(const std::wstring& path, DWORD access, DWORD disposition = OPEN_EXISTING);

[[nodiscard]] bool writeAll(HANDLE file, std::string_view bytes);

/// A new file beside a target, which takes the target's place at commit() and is removed otherwise.
/// A process killed half-way leaves a file beside it, which the next save of the same target
/// removes.
class Replacement {
public:
    explicit Replacement(std::string_view target);
    ~Replacement();

    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    /// Open for reading and writing; null when it could not be made.
    HANDLE file() const { return file_.get(); }

    /// Closes the file, for a writer that opens it by the name returned.
    const std::wstring& handOver();

    [[nodiscard]] bool commit();

private:
    std::wstring target_;
    /// Empty unless there is a file of ours to remove.
    std::wstring path_;
    KernelHandle file_;
};

} // namespace zomi::platform::win32
