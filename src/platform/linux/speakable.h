#pragma once

#include <string>
#include <string_view>

namespace zomi::platform {

/// The text as eSpeak NG may be given it. The engine takes some control characters for commands,
/// and overruns its stack on a very long word or abbreviation ("a. b. c. ..."). So the former
/// become blanks and the latter are broken up; ordinary text stays as it is.
std::string speakable(std::string_view text);

} // namespace zomi::platform
