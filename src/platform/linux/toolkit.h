#pragma once

#include "platform/linux/x_server.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string_view>

namespace zomi::platform {

/// Qt Widgets on X11: the host's application, or else one of our own, which then stays for the life
/// of the process. Destroyed just before the host's application is.
class Toolkit final : public QObject {
public:
    /// Null without a display, and in a host whose Qt application cannot show X11 widgets.
    static Toolkit* start();

    /// Like start(), but starts nothing.
    static Toolkit* running();

    const XServer& server() const { return server_; }

    /// Does nothing where the host's loop delivers the events.
    void pump();

    /// Qt names each window through Xlib, which remembers every request until it next reads a
    /// reply. Qt never has it read one, so without this each scene would leave memory behind.
    static void forgetPastRequests();

    /// Runs work soon, from outside any window's event, where it is safe to destroy windows.
    void post(std::function<void()> work);

private:
    Toolkit(xcb_connection_t* connection, bool ownsApplication)
        : server_(connection), ownsApplication_(ownsApplication) {}

    XServer server_;
    bool ownsApplication_;
};

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zomi::platform
