#include "platform/linux/descriptors.h"

#include "platform/linux/paths.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include <fcntl.h>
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

    // Not made from the target's name, which may be as long as a name can be.
    const std::string name =
        fs::path(target_).replace_filename(".zomi-" + std::to_string(std::random_device()()));
    const int number = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (number < 0)
        return -1;
    temporary_ = name;
    if (replaces)
        fchmod(number, old.st_mode & 0777);
    return number;
}

bool Replacement::commit() {
    if (fsync(file_.number()) != 0 || std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return false;
    temporary_.clear();
    return true;
}

} // namespace zomi::platform
