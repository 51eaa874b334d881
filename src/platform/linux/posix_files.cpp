/*
 * Gives the rest of the program its file access, on top of POSIX calls and std::filesystem. Paths
 * from callers are matched to the disk's spelling by resolvePath() before a system call sees them.
 * Reading and copying share readPieces(), while replace() and copy() write through a Replacement
 * that is committed only after all writing has succeeded. Failures come back as false or an empty
 * optional, except for the trace, whose failures are ignored.
 */
#include "platform/linux/descriptors.h"
#include "platform/linux/paths.h"
#include "platform/linux/services.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zomi::platform {
namespace {

/// Hands the whole file to take(), piece by piece, for as long as that answers true.
template <typename Taker>
bool readPieces(const Descriptor& file, Taker take) {
    char piece[1 << 16];
    while (true) {
        const ssize_t count = ::read(file.number(), piece, sizeof piece);
        if (count == 0)
            return true;
        // A read interrupted by a signal is tried again. Any other error, or a refusal by take(),
        // ends the loop with false.
        if (count < 0 ? errno != EINTR : !take(std::string_view(piece, count)))
            return false;
    }
}

std::filesystem::path stateFolder() {
    // An empty variable counts as unset. With no HOME either, the result is an empty path, on
    // which appendToTrace() gives up.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
        return std::filesystem::path(state) / "zomi";
    const char* home = std::getenv("HOME");
    return home ? std::filesystem::path(home) / ".local/state/zomi" : "";
}

std::string moduleFolder() {
    Dl_info symbol{};
    link_map* module = nullptr;
    // The address of this very function tells the loader which module is meant.
    if (!dladdr1(reinterpret_cast<void*>(&moduleFolder), &symbol, reinterpret_cast<void**>(&module),
                 RTLD_DL_LINKMAP))
        return {};
    // The loader has no name for the program itself.
    std::error_code error;
    const auto file = *module->l_name ? std::filesystem::absolute(module->l_name, error)
                                      : std::filesystem::read_symlink("/proc/self/exe", error);
    // Links in the folder are resolved, but not a link that is the file itself: if /a/x.so points
    // to /b/x.so, the answer is /a. A failure gives an empty string.
    return std::filesystem::canonical(file.parent_path(), error);
}

/// Taken on loading: the host may name us by a relative path and change its folder afterwards.
const std::string kModuleFolder = moduleFolder();

class PosixFiles final : public Files {
public:
    std::string libraryFolder() override { return kModuleFolder; }

    std::string nativePath(std::string_view path) override { return resolvePath(path); }

    std::optional<FileInfo> info(std::string_view path) override {
        struct stat status {};
        // Pipes, sockets and devices are reported as if they did not exist.
        if (stat(resolvePath(path).c_str(), &status) != 0 ||
            !(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)))
            return std::nullopt;
        // Unsigned, because a file may claim any date.
        const auto written = static_cast<std::uint64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                             static_cast<std::uint64_t>(status.st_mtim.tv_nsec);
        // The unsigned sum wraps for dates before 1970 and turns negative again here: one second
        // before the epoch becomes -1,000,000,000.
        return FileInfo{S_ISDIR(status.st_mode), static_cast<std::uint64_t>(status.st_size),
                        static_cast<std::int64_t>(written)};
    }

    std::optional<std::string> read(std::string_view path) override {
        const auto length = size(path);
        // Checked before any memory is reserved for the file.
        if (!length || *length > kLargestRead)
            return std::nullopt;
        std::string bytes;
        bytes.reserve(*length);
        const auto append = [&](std::string_view piece) {
            // Checked again while reading, because the file may grow or hold more than its stated
            // size.
            return bytes.append(piece).size() <= kLargestRead;
        };
        if (!readPieces(Descriptor::forReading(path), append))
            return std::nullopt;
        return bytes;
    }

    bool replace(std::string_view path, std::string_view bytes) override {
        Replacement next(path);
        return next.file().write(bytes) && next.commit();
    }

    bool copy(std::string_view source, std::string_view target) override {
        // Told before reading, so that a copy onto itself stays harmless when the file is
        // unreadable.
        const std::string resolved = resolvePath(source);
        std::error_code error;
        // If the target does not exist, equivalent() reports an error and false, and the copy goes
        // ahead.
        if (std::filesystem::is_regular_file(resolved, error) &&
            std::filesystem::equivalent(resolved, resolvePath(target), error))
            return true;
        const Descriptor from = Descriptor::forReading(source);
        if (!from.isOpen())
            return false;
        // Made only once the source is open, so a missing source starts no replacement.
        Replacement next(target);
        return readPieces(from, [&](std::string_view piece) { return next.file().write(piece); }) &&
               next.commit();
    }

    bool remove(std::string_view path) override {
        // unlink() removes a symbolic link itself, not the file it points to, and fails on a
        // folder.
        return exists(path) && unlink(resolvePath(path).c_str()) == 0;
    }

    std::optional<FileStamp> stamp(std::string_view path) override {
        const auto found = info(path);
        return found && !found->isFolder ? std::optional(found->written) : std::nullopt;
    }

    bool setStamp(std::string_view path, FileStamp stamp) override {
        const std::chrono::nanoseconds time(stamp);
        // Rounds down because the nanoseconds must not be negative: a stamp of -1 becomes second
        // -1 and 999,999,999 nanoseconds, where truncation would give 0 and -1.
        const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
        // The first entry is the access time, which is left as it is.
        const timespec times[] = {{0, UTIME_OMIT}, {seconds.count(), (time - seconds).count()}};
        return exists(path) && utimensat(AT_FDCWD, resolvePath(path).c_str(), times, 0) == 0;
    }

    void appendToTrace(std::string_view bytes) override {
        const std::filesystem::path folder = stateFolder();
        if (folder.empty())
            return;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // O_APPEND puts each write at the current end, even with several writers. O_NONBLOCK keeps
        // the opening from waiting if the name belongs to a pipe, and O_CLOEXEC keeps the
        // descriptor from programs the host starts.
        constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC;
        Descriptor(open((folder / "vdebug.txt").c_str(), kFlags, 0666)).write(bytes);
    }
};

} // namespace

std::unique_ptr<Files> createFiles() {
    return std::make_unique<PosixFiles>();
}

} // namespace zomi::platform
