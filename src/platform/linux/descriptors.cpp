#include "platform/linux/descriptors.h"

#include "platform/linux/paths.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zomi::platform {
namespace {

namespace fs = std::filesystem;

/// Renaming onto a link would replace the link, and not the file that it leads to, which need not
/// exist yet. Empty for links that lead in a circle.
std::string behindLinks(fs::path path) {
    constexpr int kMostLinks = 40;
    for (int links = 0; links < kMostLinks; ++links) {
        std::error_code noLink;
        const fs::path next = fs::read_symlink(path, noLink);
        if (noLink)
            return path;
        path = path.parent_path() / next;
    }
    return {};
}

/// The mode is looked at as well, because the system lets root write to anything.
bool isWritableFile(const std::string& path, const struct stat& status) {
    return S_ISREG(status.st_mode) && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           access(path.c_str(), W_OK) == 0;
}

/// Named after the target, so that the next save of the same file finds what a killed one left
/// behind. Hashed, since the target's own name may be as long as a name can be.
std::string temporaryName(const std::string& target, int attempt) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (const char byte : target)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    char name[40];
    std::snprintf(name, sizeof name, ".zomi-%016llx-%d", static_cast<unsigned long long>(hash),
                  attempt);
    return fs::path(target).replace_filename(name);
}

/// A save of the target that is under way uses one of these names; a second one only while another
/// save of the same file is under way too.
constexpr int kNames = 8;

/// Ours to take: no living save holds its lock (a killed one has let go of it), and it is a plain
/// file of this user's that still has the name it was opened by, and that no other name leads to.
bool isOursAndFree(int number, const std::string& name) {
    struct stat opened {};
    struct stat named {};
    return flock(number, LOCK_EX | LOCK_NB) == 0 && fstat(number, &opened) == 0 &&
           S_ISREG(opened.st_mode) && opened.st_nlink == 1 && opened.st_uid == geteuid() &&
           lstat(name.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

/// Removes what saves of the target that were killed half-way left behind.
void removeLeftovers(const std::string& target) {
    for (int attempt = 0; attempt < kNames; ++attempt) {
        const std::string name = temporaryName(target, attempt);
        const Descriptor left(open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (left.isOpen() && isOursAndFree(left.number(), name))
            unlink(name.c_str());
    }
}

} // namespace

Descriptor::~Descriptor() {
    if (isOpen())
        close(number_);
}

Descriptor Descriptor::forReading(std::string_view path) {
    const std::string resolved = resolvePath(path);
    struct stat status {};
    const bool regular = stat(resolved.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    return Descriptor(regular ? open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1);
}

bool Descriptor::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = ::write(number_, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return isOpen();
}

Replacement::Replacement(std::string_view path)
    : target_(behindLinks(resolvePath(path))), file_(create()) {}

Replacement::~Replacement() {
    if (!temporary_.empty())
        unlink(temporary_.c_str());
}

int Replacement::create() {
    struct stat old {};
    const bool replaces = stat(target_.c_str(), &old) == 0;
    if (target_.empty() || (replaces && !isWritableFile(target_, old)))
        return -1;

    removeLeftovers(target_);
    for (int attempt = 0; attempt < kNames; ++attempt) {
        const std::string name = temporaryName(target_, attempt);
        const int number =
            open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (number < 0)
            continue;
        // Checked, because a save that is clearing up at the same time may have taken the name.
        if (isOursAndFree(number, name)) {
            temporary_ = name;
            if (replaces)
                fchmod(number, old.st_mode & 0777);
            return number;
        }
        close(number);
    }
    return -1;
}

bool Replacement::commit() {
    if (fsync(file_.number()) != 0 || std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return false;
    temporary_.clear();
    return true;
}

} // namespace zomi::platform
