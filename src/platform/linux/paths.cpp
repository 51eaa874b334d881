/*
 * Finds the real spelling of a path whose case may differ from the disk's, by walking it from the
 * left and searching each folder for a matching name.
 */
#include "platform/linux/paths.h"

#include "base/text.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include <unistd.h>

namespace zomi::platform {
namespace {

bool isThere(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::string spellingIn(const std::string& folder, const std::string& name) {
    if (isThere(folder + name))
        return name;
    // A folder that cannot be read ends the search through this error instead of an exception, and
    // the name stays as given.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end;
         !error && entry != end; entry.increment(error))
        if (std::string found = entry->path().filename(); equalsNoCase(found, name))
            return found;
    return name;
}

} // namespace

std::string resolvePath(std::string_view path) {
    // The system would take the part before a NUL for the whole path.
    if (path.find('\0') != std::string_view::npos)
        return {};
    std::string given(path);
    std::replace(given.begin(), given.end(), '\\', '/');
    if (isThere(given) || given.size() > PATH_MAX)
        return given;

    std::string resolved;
    // Each folder is searched under the spelling already found for it. A leading slash yields an
    // empty component, which adds just the slash.
    for (const std::string& component : split(given, "/"))
        resolved += (component.empty() ? component : spellingIn(resolved, component)) + '/';
    // Every component was given a slash, so the last one is surplus.
    resolved.pop_back();
    return resolved;
}

} // namespace zomi::platform
