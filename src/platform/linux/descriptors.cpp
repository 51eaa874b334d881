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

/// Renaming onto a link would replace the link, and not the file that it leads to.
std::string behindLinks(const std::string& path) {
    std::error_code error;
    const auto real = std::filesystem::canonical(path, error);
    return error ? path : real.string();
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
    return Descriptor(regular ? open(resolved.c_str(), O_RDONLY | O_CLOEXEC) : -1);
}

bool Descriptor::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = ::write(number_, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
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
    if (target_.empty() || (replaces && (!S_ISREG(old.st_mode) || access(target_.c_str(), W_OK))))
        return -1;

    const std::string name = target_ + "." + std::to_string(std::random_device()()) + ".tmp";
    const int number = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (number < 0)
        return -1;
    temporary_ = name;
    if (replaces)
        fchmod(number, old.st_mode & 0777);
    return number;
}

bool Replacement::commit() {
    if (fdatasync(file_.number()) != 0 || std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return false;
    temporary_.clear();
    return true;
}

} // namespace zomi::platform
