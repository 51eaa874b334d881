#pragma once

#include "platform/platform.h"
#include "support/embedding_host.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace zomi::platform {

/// Each system's folder instantiates the tests for its kinds of host.
struct Host {
    const char* name;
    /// Settings that its programs write go into home.
    std::unique_ptr<test::EmbeddingHost> (*open)(Rect bounds, const test::TempFolder& home);

    friend void PrintTo(const Host& host, std::ostream* out) { *out << host.name; }
};

// Each system's folder defines these.
bool weHaveTheFocus();
void allowSlowDoubleClicks();
Color colorBehindSelection(Color text);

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
    std::unique_ptr<test::EmbeddingHost> host;
    Platform platform;
    std::unique_ptr<Frame> frame;
    std::vector<std::string> log;
};

} // namespace zomi::platform
