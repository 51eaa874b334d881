#include "platform/linux/descriptors.h"

#include "platform/linux/paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

/// The hashed part of the names that saves of the target use. Hashed, since the target's own name
/// may be as long as a name can be.
std::string namePrefix(const std::string& target) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (const char byte : target)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, ".zomi-%016llx-", static_cast<unsigned long long>(hash));
    return fs::path(target).replace_filename(prefix);
}

/// Named after the target, so that the next save of the same file finds what a killed one left
/// behind.
std::string temporaryName(const std::string& target, int attempt) {
    return namePrefix(target) + std::to_string(attempt);
}

/// A name that no other save looks for, for when all of the target's names are taken. A killed
/// save leaves its file under it for good, which is the price of never being stopped.
std::string nameOfItsOwn(const std::string& target) {
    std::random_device random;
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "%08x%08x", random(), random());
    return namePrefix(target) + suffix;
}

/// A save of the target that is under way uses one of these names; a second one only while another
/// save of the same file is under way too.
constexpr int kNames = 8;

/// What the lock of a save's file tells: held by us now, held by some other open file, or nothing
/// at all, where the folder has no working locks.
enum class Lock { Ours, Taken, Unknown };

Lock lock(int number) {
    while (flock(number, LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR)
            // CIFS tells of a lock that another holds as a denial.
            return errno == EWOULDBLOCK || errno == EACCES ? Lock::Taken : Lock::Unknown;
    return Lock::Ours;
}

bool hasName(int number, const std::string& name) {
    struct stat opened {};
    struct stat named {};
    return fstat(number, &opened) == 0 && lstat(name.c_str(), &named) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

/// A killed save's: no living save holds its lock (a killed one has let go of it), and it is a
/// plain file of this user's that still has the name it was opened by, and that no other name
/// leads to. Where that cannot be told (no locks, or files shown under another owner), it is not.
bool isLeftover(int number, const std::string& name) {
    struct stat opened {};
    return lock(number) == Lock::Ours && fstat(number, &opened) == 0 && S_ISREG(opened.st_mode) &&
           opened.st_nlink == 1 && opened.st_uid == geteuid() && hasName(number, name);
}

/// Removes what saves of the target that were killed half-way left behind.
void removeLeftovers(const std::string& target) {
    for (int attempt = 0; attempt < kNames; ++attempt) {
        const std::string name = temporaryName(target, attempt);
        const Descriptor left(open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (left.isOpen() && isLeftover(left.number(), name))
            unlink(name.c_str());
    }
}

/// Whether the file just made under the name is still there for us, locked where locks work. A
/// save that is clearing up at the same moment may have opened it first: it lets go at once, and
/// may have removed it.
bool keepsName(int number, const std::string& name) {
    constexpr int kLongestWait = 200; // in milliseconds
    for (int waited = 0; waited < kLongestWait; ++waited) {
        if (lock(number) != Lock::Taken)
            return hasName(number, name);
        usleep(1000);
    }
    return false;
}

/// Who may open a new file that replaces another until it has become the old one's: the saver
/// alone, whom the old file lets in, as it may write it. The umask's mode would let in anyone whom
/// the old file keeps out, for as long as the saver takes to narrow it.
constexpr mode_t kSaverOnly = S_IRUSR | S_IWUSR;

/// Where the system keeps the access list that a file has beyond its mode.
constexpr const char* kAccessList = "system.posix_acl_access";

/// Gives the new file the old one's access list, or none where it had none: the list that the
/// folder hands down to new files may let in others than the old file's.
void takeAccessList(int number, const std::string& old) {
    const ssize_t size = getxattr(old.c_str(), kAccessList, nullptr, 0);
    std::vector<char> list(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
    if (size > 0 && getxattr(old.c_str(), kAccessList, list.data(), list.size()) == size)
        fsetxattr(number, kAccessList, list.data(), list.size(), 0);
    else if (size < 0 && errno == ENODATA)
        fremovexattr(number, kAccessList);
}

/// Makes the new file the old one's as far as the system lets the saver: root may give it to the
/// old owner, a member of the old file's group that group. Otherwise it stays the saver's. Its
/// rights come last, so that the group's never reach the saver's own group.
void takeOver(int number, const std::string& old, const struct stat& status) {
    if (fchown(number, status.st_uid, status.st_gid) != 0)
        std::ignore = fchown(number, static_cast<uid_t>(-1), status.st_gid);
    takeAccessList(number, old);
    fchmod(number, status.st_mode & 0777);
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

    const auto make = [&](const std::string& name) {
        const mode_t mode = replaces ? kSaverOnly : 0666;
        return open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    };
    const auto take = [&](int number, std::string name) {
        temporary_ = std::move(name);
        if (replaces)
            takeOver(number, target_, old);
        return number;
    };

    removeLeftovers(target_);
    for (int attempt = 0; attempt < kNames; ++attempt) {
        std::string name = temporaryName(target_, attempt);
        const int number = make(name);
        if (number >= 0 && keepsName(number, name))
            return take(number, std::move(name));
        // Not ours to remove: the save that opened it first has removed it, or holds it still.
        if (number >= 0)
            close(number);
    }
    // Whatever stands under the target's names, be it files that the clearing-up could not tell
    // from living ones or files that someone put there on purpose, must not stop the save.
    constexpr int kTries = 16;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        std::string name = nameOfItsOwn(target_);
        if (const int number = make(name); number >= 0)
            return take(number, std::move(name));
        if (errno != EEXIST)
            break;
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
