#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zomi::test {

/// A fresh folder that goes away with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return root_.string(); }

    /// The full path of a file in it; name may lead through subfolders, with slashes.
    std::string operator/(std::string_view name) const;

    /// Makes the subfolders too, and returns the full path.
    std::string write(std::string_view name, std::string_view bytes) const;

    /// Empty for a missing file.
    std::string read(std::string_view name) const;

    bool has(std::string_view name) const;

private:
    std::filesystem::path root_;
};

/// With all that is in it. MinGW's std::filesystem::copy takes any two folders for the same one.
void copyFolder(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace zomi::test
