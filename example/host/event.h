#pragma once

#include <string>
#include <string_view>

#include <strings.h>

namespace example {

/// Zomi's names and command words come in whatever case the scene's author wrote them.
inline bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

/// The three texts of a CommandEvent.
struct Event {
    std::string befehl;
    std::string value1;
    std::string value2;

    /// The command's value is then in value2.
    bool isCommand(std::string_view word) const {
        return sameName(befehl, "ZomiBefehl") && sameName(value1, word);
    }
};

} // namespace example
