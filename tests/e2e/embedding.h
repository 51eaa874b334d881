#pragma once

#include "e2e/application.h"
#include "support/linux/host_window.h"

#include <zomi/zomi.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zomi::test {

/// The real library with an example scene inside an Xlib window, and the user in front of it.
class Embedding {
public:
    /// A host with an event loop of its own turns it once in pump, before each tick.
    explicit Embedding(
        const std::string& name, std::function<void()> pump = [] {});
    ~Embedding();

    /// Moves the open scene into the host's window, or into another one at the same place.
    void embed(std::optional<Long> parent = {});

    /// Each of these ticks until its condition holds, and is false when that never happens.
    [[nodiscard]] bool until(const std::function<bool()>& done);
    /// Waits for an event that starts so, written "befehl|value1|value2", and forgets all up to it.
    [[nodiscard]] bool receives(const std::string& start);
    [[nodiscard]] bool shows(const std::string& element, const PixelBuffer& picture);
    [[nodiscard]] bool changes(const std::string& element, const PixelBuffer& picture);

    PixelBuffer pictureOf(const std::string& element) const;
    void click(const std::string& element, Point percent = {50, 50});

    Application application;
    HostWindow user;
    Client zomi{ZOMI_LIBRARY};

    std::vector<std::string> events;
    /// The event that receives() found last.
    std::string received;
    /// Called from inside each event.
    std::function<void(const std::string&)> onEvent;

private:
    std::function<void()> pump_;
};

} // namespace zomi::test
