#include "support/temp_folder.h"

#include <fstream>
#include <random>
#include <sstream>

namespace zomi::test {
namespace fs = std::filesystem;
namespace {

fs::path utf8Path(std::string_view path) {
    return std::u8string(path.begin(), path.end());
}

} // namespace

TempFolder::TempFolder() {
    std::random_device random;
    do
        root_ = fs::temp_directory_path() / ("zomi-" + std::to_string(random()));
    while (!fs::create_directory(root_));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string TempFolder::operator/(std::string_view name) const {
    const auto full = (root_ / utf8Path(name)).make_preferred().u8string();
    return {full.begin(), full.end()};
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = root_ / utf8Path(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return *this / name;
}

std::string TempFolder::read(std::string_view name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(root_ / utf8Path(name), std::ios::binary).rdbuf();
    return bytes.str();
}

bool TempFolder::has(std::string_view name) const {
    return fs::exists(root_ / utf8Path(name));
}

void copyFolder(const fs::path& source, const fs::path& target) {
    fs::create_directories(target);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const fs::path copy = target / entry.path().filename();
        if (entry.is_directory())
            copyFolder(entry, copy);
        else
            fs::copy_file(entry, copy);
    }
}

} // namespace zomi::test
