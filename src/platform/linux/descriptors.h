#pragma once

#include <string>
#include <string_view>

namespace zomi::platform {

/// An open file that is closed at the end of its scope.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor();

    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    /// Not open unless the path names a regular file.
    static Descriptor forReading(std::string_view path);

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

    bool write(std::string_view bytes) const;

private:
    int number_;
};

/// A file in the making beside the one it is to replace. Without commit() it leaves nothing behind;
/// a process killed half-way leaves a hidden file, which the next save of the same target removes
/// wherever it can tell that file from a living save's.
class Replacement {
public:
    explicit Replacement(std::string_view path);
    ~Replacement();

    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    /// Not open when the target is write-protected or no regular file.
    const Descriptor& file() const { return file_; }

    [[nodiscard]] bool commit();

private:
    int create();

    std::string target_;
    std::string temporary_;
    Descriptor file_;
};

} // namespace zomi::platform
