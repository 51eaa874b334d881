#include "platform/windows/file_access.h"

#include "base/text.h"

#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <iterator>

namespace zomi::platform::win32 {
namespace {

bool leadsToDevice(std::string_view fullPath) {
    if (!fullPath.starts_with("\\\\"))
        return false;
    // The full path of "NUL" or "COM1" is in the form \\.\name too.
    const auto parts = split(fullPath.substr(2), "\\");
    if (parts.size() < 3 || parts[0] == ".")
        return true;
    if (parts[0] == "?")
        return !parts[1].ends_with(':') && !equalsNoCase(parts[1], "UNC");
    return equalsNoCase(parts[1], "pipe");
}

/// A save of the target that is under way uses one of these names; a second one only while another
/// save of the same file is under way too.
constexpr int kNames = 8;

/// Named after the target, so that the next save of the same file finds what a killed one left
/// behind. Hashed, since the target's own name may be as long as a name can be; without case, as
/// the system compares names.
std::wstring temporaryName(const std::wstring& target, int attempt) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (const wchar_t unit : target)
        hash = (hash ^ static_cast<std::uint16_t>(towlower(unit))) * 1099511628211ULL;
    wchar_t name[40];
    swprintf(name, std::size(name), L"~zomi%016llx-%d.tmp", static_cast<unsigned long long>(hash),
             attempt);
    return target.substr(0, target.rfind(L'\\') + 1) + name;
}

/// Removes what saves of the target that were killed half-way left behind. A save under way keeps
/// its file open without sharing the right to delete it, and so keeps it; a killed one has let go.
void removeLeftovers(const std::wstring& target) {
    for (int attempt = 0; attempt < kNames; ++attempt) {
        const std::wstring path = temporaryName(target, attempt);
        const HANDLE opened =
            CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (opened == INVALID_HANDLE_VALUE)
            continue;
        const KernelHandle left(opened);
        // Neither a link nor a file that another name leads to.
        BY_HANDLE_FILE_INFORMATION information{};
        FILE_DISPOSITION_INFO removal{.DeleteFile = TRUE};
        if (GetFileType(opened) == FILE_TYPE_DISK &&
            GetFileInformationByHandle(opened, &information) &&
            !(information.dwFileAttributes &
              (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
            information.nNumberOfLinks == 1)
            SetFileInformationByHandle(opened, FileDispositionInfo, &removal, sizeof removal);
    }
}

} // namespace

std::wstring systemPath(std::string_view path) {
    if (path.find('\0') != std::string_view::npos)
        return {};
    const std::wstring given = toWide(path);
    const DWORD room = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    std::wstring full(room, L'\0');
    const DWORD length = GetFullPathNameW(given.c_str(), room, full.data(), nullptr);
    full.resize(length < room ? length : 0);
    return leadsToDevice(fromWide(full)) ? std::wstring() : full;
}

KernelHandle openFile(const std::wstring& path, DWORD access, DWORD disposition) {
    const HANDLE opened =
        CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return nullptr;
    KernelHandle file(opened);
    return GetFileType(opened) == FILE_TYPE_DISK ? std::move(file) : nullptr;
}

bool writeAll(HANDLE file, std::string_view bytes) {
    DWORD written = 0;
    return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

Replacement::Replacement(std::string_view target) : target_(systemPath(target)) {
    const DWORD attributes = GetFileAttributesW(target_.c_str());
    const bool mustStay = attributes != INVALID_FILE_ATTRIBUTES &&
                          (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
    if (target_.empty() || target_.ends_with(L'\\') || mustStay)
        return;

    removeLeftovers(target_);
    for (int attempt = 0; attempt < kNames && !file_; ++attempt) {
        const std::wstring path = temporaryName(target_, attempt);
        const HANDLE made = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (made != INVALID_HANDLE_VALUE) {
            file_.reset(made);
            path_ = path;
        }
    }
}

Replacement::~Replacement() {
    file_.reset();
    if (!path_.empty())
        DeleteFileW(path_.c_str());
}

const std::wstring& Replacement::handOver() {
    file_.reset();
    return path_;
}

bool Replacement::commit() {
    if (!file_)
        file_ = openFile(path_, GENERIC_WRITE);
    // Flushed first: after a power cut the new name must not stand for content that never arrived.
    if (!file_ || !FlushFileBuffers(file_.get()))
        return false;
    file_.reset();
    if (!MoveFileExW(path_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING))
        return false;
    path_.clear();
    return true;
}

} // namespace zomi::platform::win32
