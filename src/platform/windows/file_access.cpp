#include "platform/windows/file_access.h"

#include "base/text.h"

#include <aclapi.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <iterator>
#include <random>
#include <vector>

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

/// The part of the names of the target's saves that is its own. Hashed, since the target's own
/// name may be as long as a name can be; without case, as the system compares names.
std::wstring namePrefix(const std::wstring& target) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (const wchar_t unit : target)
        hash = (hash ^ static_cast<std::uint16_t>(towlower(unit))) * 1099511628211ULL;
    wchar_t prefix[32];
    swprintf(prefix, std::size(prefix), L"~zomi%016llx-", static_cast<unsigned long long>(hash));
    return target.substr(0, target.rfind(L'\\') + 1) + prefix;
}

/// Named after the target, so that the next save of the same file finds what a killed one left
/// behind.
std::wstring temporaryName(const std::wstring& target, int attempt) {
    return namePrefix(target) + std::to_wstring(attempt) + L".tmp";
}

/// A name that no other save looks for: for a file that another program writes, which we cannot
/// hold meanwhile, and for when all of the target's names are taken. A killed save leaves its file
/// under it for good.
std::wstring nameOfItsOwn(const std::wstring& target) {
    std::random_device random;
    wchar_t suffix[24];
    swprintf(suffix, std::size(suffix), L"%08x%08x.tmp", random(), random());
    return namePrefix(target) + suffix;
}

/// The user that this process runs as.
bool isUs(PSID owner) {
    HANDLE opened = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened))
        return false;
    const KernelHandle token(opened);
    DWORD size = 0;
    GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    std::vector<std::byte> user(size);
    return GetTokenInformation(token.get(), TokenUser, user.data(), size, &size) &&
           EqualSid(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid, owner);
}

/// False where the folder keeps no owners, and for an administrator's files, which belong to the
/// Administrators group.
bool isOurs(HANDLE file) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR described = nullptr;
    if (GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                        nullptr, &described) != ERROR_SUCCESS)
        return false;
    const Owned<HLOCAL, LocalFree> held(described);
    return owner && isUs(owner);
}

/// Removes what saves of the target that were killed half-way left behind. A save under way keeps
/// its file open without sharing the right to delete it, and so keeps it; a killed one has let go.
void removeLeftovers(const std::wstring& target) {
    for (int attempt = 0; attempt < kNames; ++attempt) {
        const std::wstring path = temporaryName(target, attempt);
        const HANDLE opened =
            CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES | READ_CONTROL, FILE_SHARE_READ,
                        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (opened == INVALID_HANDLE_VALUE)
            continue;
        const KernelHandle left(opened);
        // Neither a link nor a file that another name leads to, nor another user's.
        BY_HANDLE_FILE_INFORMATION information{};
        FILE_DISPOSITION_INFO removal{.DeleteFile = TRUE};
        if (GetFileType(opened) == FILE_TYPE_DISK &&
            GetFileInformationByHandle(opened, &information) &&
            !(information.dwFileAttributes &
              (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
            information.nNumberOfLinks == 1 && isOurs(opened))
            SetFileInformationByHandle(opened, FileDispositionInfo, &removal, sizeof removal);
    }
}

/// Opened so that no other save can remove it while we hold it, and so that it can be renamed and
/// removed through the handle.
HANDLE openUnshared(const std::wstring& path, DWORD disposition) {
    return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ,
                       nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

/// Gives the open file the target's name, in place of the file that has it. By the handle, so that
/// the file stays ours to the end. While any program holds the target open, as another save does
/// for a moment right after its own move, the system refuses: so it is tried again for a while.
bool moveOnto(HANDLE file, const std::wstring& target) {
    const std::size_t length = (target.size() + 1) * sizeof(wchar_t);
    const std::size_t size = offsetof(FILE_RENAME_INFO, FileName) + length;
    std::vector<std::byte> information(size);
    auto* move = reinterpret_cast<FILE_RENAME_INFO*>(information.data());
    move->ReplaceIfExists = TRUE;
    move->FileNameLength = static_cast<DWORD>(length - sizeof(wchar_t));
    std::memcpy(move->FileName, target.c_str(), length);

    constexpr ULONGLONG kLongestWait = 500; // in milliseconds
    for (const ULONGLONG start = GetTickCount64();; Sleep(1)) {
        if (SetFileInformationByHandle(file, FileRenameInfo, move, static_cast<DWORD>(size)))
            return true;
        const DWORD error = GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) ||
            GetTickCount64() - start > kLongestWait)
            return false;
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

Replacement::Replacement(std::string_view target, Writer writer) : target_(systemPath(target)) {
    const DWORD attributes = GetFileAttributesW(target_.c_str());
    const bool mustStay = attributes != INVALID_FILE_ATTRIBUTES &&
                          (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
    if (target_.empty() || target_.ends_with(L'\\') || mustStay)
        return;

    const auto make = [&](std::wstring path) {
        const HANDLE made = openUnshared(path, CREATE_NEW);
        if (made != INVALID_HANDLE_VALUE) {
            file_.reset(made);
            path_ = std::move(path);
        }
        return made != INVALID_HANDLE_VALUE;
    };
    removeLeftovers(target_);
    for (int attempt = 0; writer == Writer::Us && attempt < kNames; ++attempt)
        if (make(temporaryName(target_, attempt)))
            return;
    // Whatever stands under the target's names must not stop the save.
    constexpr int kTries = 16;
    for (int attempt = 0; attempt < kTries; ++attempt)
        if (make(nameOfItsOwn(target_)) || GetLastError() != ERROR_FILE_EXISTS)
            return;
}

Replacement::~Replacement() {
    // Through the handle where there is one: by its name, the file may be another save's by now.
    FILE_DISPOSITION_INFO removal{.DeleteFile = TRUE};
    if (file_ && !path_.empty())
        SetFileInformationByHandle(file_.get(), FileDispositionInfo, &removal, sizeof removal);
    else if (!path_.empty())
        DeleteFileW(path_.c_str());
}

const std::wstring& Replacement::handOver() {
    file_.reset();
    return path_;
}

bool Replacement::commit() {
    if (const HANDLE written =
            file_ || path_.empty() ? INVALID_HANDLE_VALUE : openUnshared(path_, OPEN_EXISTING);
        written != INVALID_HANDLE_VALUE)
        file_.reset(written);
    // Flushed first: after a power cut the new name must not stand for content that never arrived.
    if (!file_ || !FlushFileBuffers(file_.get()) || !moveOnto(file_.get(), target_))
        return false;
    path_.clear();
    file_.reset();
    return true;
}

} // namespace zomi::platform::win32
