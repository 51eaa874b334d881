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
/// removes wherever it can tell that file from a living save's.
class Replacement {
public:
    /// Who writes the new file: we, through file(), or another program, which opens it by the name
    /// that handOver() returns.
    enum class Writer { Us, AnotherProgram };

    explicit Replacement(std::string_view target, Writer writer = Writer::Us);
    ~Replacement();

    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    /// Open for reading and writing; null when it could not be made.
    HANDLE file() const { return file_.get(); }

    /// For the other program's writing: closes the file, and names it.
    const std::wstring& handOver();

    [[nodiscard]] bool commit();

private:
    std::wstring target_;
    /// Empty unless there is a file of ours to remove.
    std::wstring path_;
    KernelHandle file_;
};

} // namespace zomi::platform::win32
