#include "platform/windows/file_access.h"

#include "base/text.h"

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

    const std::wstring folder = target_.substr(0, target_.rfind(L'\\') + 1);
    for (DWORD number = GetCurrentThreadId();; ++number) {
        const std::wstring path = folder + L"~zomi" + std::to_wstring(number) + L".tmp";
        file_ = openFile(path, GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
        if (file_)
            path_ = path;
        if (file_ || GetLastError() != ERROR_FILE_EXISTS)
            return;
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
