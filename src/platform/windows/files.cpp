#include "platform/windows/code_page.h"
#include "platform/windows/file_access.h"
#include "platform/windows/services.h"

#include <algorithm>
#include <limits>

namespace zomi::platform::win32 {
namespace {

// A FILETIME counts steps of 100 ns since 1601.
constexpr std::int64_t kNanosecondsPerStep = 100;
constexpr std::int64_t kStepsUntil1970 = 116'444'736'000'000'000;

std::uint64_t joined(DWORD high, DWORD low) {
    return std::uint64_t{high} << 32 | low;
}

FileStamp toStamp(FILETIME time) {
    constexpr std::int64_t kMostSteps = std::numeric_limits<FileStamp>::max() / kNanosecondsPerStep;
    const auto steps = static_cast<std::int64_t>(joined(time.dwHighDateTime, time.dwLowDateTime) -
                                                 kStepsUntil1970);
    return std::clamp(steps, -kMostSteps, kMostSteps) * kNanosecondsPerStep;
}

FILETIME toFileTime(FileStamp stamp) {
    const std::int64_t steps = stamp / kNanosecondsPerStep + kStepsUntil1970;
    return {static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
}

std::optional<WIN32_FILE_ATTRIBUTE_DATA> lookUp(std::string_view path) {
    WIN32_FILE_ATTRIBUTE_DATA found;
    if (!GetFileAttributesExW(systemPath(path).c_str(), GetFileExInfoStandard, &found))
        return std::nullopt;
    return found;
}

bool isFolder(const WIN32_FILE_ATTRIBUTE_DATA& found) {
    return found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
}

bool isSameFile(HANDLE first, HANDLE second) {
    BY_HANDLE_FILE_INFORMATION a;
    BY_HANDLE_FILE_INFORMATION b;
    return GetFileInformationByHandle(first, &a) && GetFileInformationByHandle(second, &b) &&
           a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow &&
           // Some network drives number no files.
           (a.nFileIndexHigh | a.nFileIndexLow) != 0;
}

/// Reads as much as bytes has room for, and cuts it to what there was.
bool readInto(HANDLE file, std::string& bytes) {
    DWORD count = 0;
    if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr))
        return false;
    bytes.resize(count);
    return true;
}

class SystemFiles final : public Files {
public:
    std::string libraryFolder() override {
        const std::wstring path = modulePath();
        return fromWide(path.substr(0, path.rfind(L'\\')));
    }

    std::string nativePath(std::string_view path) override {
        std::string native(path);
        std::ranges::replace(native, '/', '\\');
        return native;
    }

    std::optional<FileInfo> info(std::string_view path) override {
        const auto found = lookUp(path);
        if (!found)
            return std::nullopt;
        return FileInfo{isFolder(*found), joined(found->nFileSizeHigh, found->nFileSizeLow),
                        toStamp(found->ftLastWriteTime)};
    }

    std::optional<std::string> read(std::string_view path) override {
        const auto file = openFile(systemPath(path), GENERIC_READ);
        LARGE_INTEGER length;
        if (!file || !GetFileSizeEx(file.get(), &length) ||
            static_cast<std::uint64_t>(length.QuadPart) > kLargestRead)
            return std::nullopt;
        std::string bytes(length.LowPart, '\0');
        if (!readInto(file.get(), bytes))
            return std::nullopt;
        return bytes;
    }

    bool replace(std::string_view path, std::string_view bytes) override {
        Replacement replacement(path);
        return replacement.file() && writeAll(replacement.file(), bytes) && replacement.commit();
    }

    bool copy(std::string_view source, std::string_view target) override {
        // Told before reading, so that a copy onto itself stays harmless when the file is
        // unreadable.
        const std::wstring from = systemPath(source);
        if (const auto known = openFile(from, FILE_READ_ATTRIBUTES),
            existing = openFile(systemPath(target), FILE_READ_ATTRIBUTES);
            known && existing && isSameFile(known.get(), existing.get()))
            return true;
        auto original = openFile(from, GENERIC_READ);
        if (!original)
            return false;

        Replacement replacement(target);
        constexpr std::size_t kBlock = 1 << 18;
        for (std::string block(kBlock, '\0'); !block.empty();)
            if (!replacement.file() || !readInto(original.get(), block) ||
                !writeAll(replacement.file(), block))
                return false;
        original.reset();
        return replacement.commit();
    }

    bool remove(std::string_view path) override {
        const auto found = lookUp(path);
        if (!found || isFolder(*found))
            return false;
        const std::wstring file = systemPath(path);
        if (found->dwFileAttributes & FILE_ATTRIBUTE_READONLY)
            SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        return DeleteFileW(file.c_str());
    }

    bool isListed(std::string_view path) override {
        const std::wstring file = systemPath(path);
        WIN32_FIND_DATAW found;
        // A name with wildcards would match other files; the ? of a \\?\ prefix is none.
        const std::size_t prefix = file.starts_with(LR"(\\?\)") ? 4 : 0;
        const HANDLE search = file.find_first_of(L"*?", prefix) == std::wstring::npos
                                  ? FindFirstFileExW(file.c_str(), FindExInfoBasic, &found,
                                                     FindExSearchNameMatch, nullptr, 0)
                                  : INVALID_HANDLE_VALUE;
        if (search == INVALID_HANDLE_VALUE)
            return false;
        FindClose(search);
        return !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    }

    std::optional<FileStamp> stamp(std::string_view path) override {
        const auto found = lookUp(path);
        if (!found || isFolder(*found))
            return std::nullopt;
        return toStamp(found->ftCreationTime);
    }

    bool setStamp(std::string_view path, FileStamp stamp) override {
        const auto file = openFile(systemPath(path), FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES);
        const FILETIME wanted = toFileTime(stamp);
        FILETIME kept;
        if (!file || !SetFileTime(file.get(), &wanted, nullptr, nullptr) ||
            !GetFileTime(file.get(), &kept, nullptr, nullptr))
            return false;
        // Where no creation time is kept, as under Wine, the time of the last write stands for it.
        return CompareFileTime(&kept, &wanted) == 0 ||
               SetFileTime(file.get(), nullptr, nullptr, &wanted);
    }

    void appendToTrace(std::string_view bytes) override {
        if (const auto file = openFile(L"C:\\vdebug.txt", FILE_APPEND_DATA, OPEN_ALWAYS))
            static_cast<void>(writeAll(file.get(), bytes));
    }

    const CodePage& codePage() override { return codePage_; }

private:
    const CodePage codePage_ = codePageOfFiles();
};

} // namespace

std::unique_ptr<Files> createFiles() {
    return std::make_unique<SystemFiles>();
}

} // namespace zomi::platform::win32
