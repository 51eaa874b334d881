#include "support/linux/virtual_display.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

namespace zomi::test {
namespace {

/// Xvfb picks a free display number and writes it to a pipe once it takes connections.
std::string startServer(Size screen) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("no pipe for Xvfb");
    spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-noreset", "-nolisten", "tcp", "-screen",
           "0", std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24"});
    close(ends[1]);

    std::string number;
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(ends[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    return ":" + number;
}

} // namespace

void VirtualDisplay::start(Size screen) {
    static const std::string name = startServer(screen);
    setenv("DISPLAY", name.c_str(), 1);
}

} // namespace zomi::test
