#pragma once

#include "platform/platform.h"
#include "support/linux/host_window.h"
#include "support/linux/virtual_display.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <QApplication>

namespace zomi::platform {

enum class Host {
    Xlib,
    /// Under a window manager.
    Managed,
    /// Has a Qt application of its own, which scales its windows by an awkward factor.
    Qt,
};

constexpr Color kRed{200, 0, 0};
constexpr Color kGreen{0, 200, 0};
constexpr Color kBlue{0, 0, 200};

/// A red frame of 301 by 201 inside a host's window.
class EmbeddedFrame : public testing::TestWithParam<Host> {
protected:
    void SetUp() override;

    void pump();
    [[nodiscard]] bool eventually(const std::function<bool()>& done);
    [[nodiscard]] bool shows(Point position, Color color);

    /// Handlers that write "name event" lines to the log. Moves count only during a drag.
    WindowEvents logging(const std::string& name);

    /// Waits for as many lines as expected, compares them and empties the log.
    void expectLog(const std::vector<std::string>& expected);

    template <typename Kind>
    std::unique_ptr<Kind> placed(std::unique_ptr<Kind> child, const std::string& name) {
        child->listen(logging(name));
        child->setBounds({101, 51, 151, 100});
        child->show();
        return child;
    }

    test::TempFolder home;
    std::optional<test::ChildProcess> windowManager;
    std::unique_ptr<QApplication> application;
    std::optional<test::HostWindow> host;
    Platform platform;
    std::unique_ptr<Frame> frame;
    std::vector<std::string> log;
};

} // namespace zomi::platform
