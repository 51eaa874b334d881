#include "platform/linux/toolkit.h"

#include "base/guard.h"
#include "base/interface.h"

#include <QApplication>
#include <QThread>

#include <array>
#include <clocale>
#include <string>
#include <utility>
#include <vector>

// Last, because its macros collide with Qt's names.
#include <X11/Xlib.h>

namespace zomi::platform {
namespace {

// A process has one Qt application, so it has one of these however many platforms it makes.
Toolkit* instance = nullptr;

struct Setting {
    const char* name;
    /// Null for unset.
    const char* value;
};

/// What Qt is to find in the environment while it starts.
constexpr std::array kStartSettings{
    // Pumping must not run the main loop of a GLib host.
    Setting{"QT_NO_GLIB", "1"},
    // OpenGL drivers would double our memory.
    Setting{"QT_XCB_GL_INTEGRATION", "none"},
    Setting{"QT_ENABLE_HIGHDPI_SCALING", "0"},
    Setting{"QT_SCALE_FACTOR", nullptr},
    Setting{"QT_SCREEN_SCALE_FACTORS", nullptr},
    // Desktop themes bring whole other toolkits with them.
    Setting{"QT_QPA_PLATFORMTHEME", nullptr},
    // These are addressed to the host.
    Setting{"SESSION_MANAGER", nullptr},
    Setting{"DESKTOP_STARTUP_ID", nullptr},
};

void apply(Setting setting) {
    if (setting.value)
        setenv(setting.name, setting.value, 1);
    else
        unsetenv(setting.name);
}

/// A starting Qt behaves as if the process were its own. This lends it the process, and takes back
/// what it changed.
class BorrowedProcess : Interface {
public:
    BorrowedProcess() {
        for (const Setting setting : kStartSettings) {
            const char* value = std::getenv(setting.name);
            environment_.emplace_back(setting.name,
                                      value ? std::optional<std::string>(value) : std::nullopt);
            apply(setting);
        }
    }

    ~BorrowedProcess() override {
        for (const auto& [name, value] : environment_)
            apply({name, value ? value->c_str() : nullptr});
        std::setlocale(LC_ALL, locale_.c_str());
        XSetErrorHandler(errorHandler_);
        XSetIOErrorHandler(ioErrorHandler_);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> environment_;
    std::string locale_ = std::setlocale(LC_ALL, nullptr);
    XErrorHandler errorHandler_ = XSetErrorHandler(nullptr);
    XIOErrorHandler ioErrorHandler_ = XSetIOErrorHandler(nullptr);
};

/// Qt aborts when it cannot connect, so we try first. A failure can take long and is not repeated.
bool displayAnswers() {
    static auto* const silentDisplay = new std::string;
    const char* name = std::getenv("DISPLAY");
    if (!name || *silentDisplay == name)
        return false;
    xcb_connection_t* probe = xcb_connect(name, nullptr);
    const bool answers = xcb_connection_has_error(probe) == 0;
    xcb_disconnect(probe);
    if (!answers)
        *silentDisplay = name;
    return answers;
}

void createApplication() {
    static std::array<const char*, 4> arguments{"Zomi", "-platform", "xcb", nullptr};
    static int count = 3;

    const BorrowedProcess process;
    QApplication::setDesktopSettingsAware(false);
    new QApplication(count, const_cast<char**>(arguments.data()));
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace

Toolkit* Toolkit::start() {
    if (instance)
        return running();

    const bool own = QCoreApplication::instance() == nullptr;
    if (own && displayAnswers())
        createApplication();

    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application || QApplication::closingDown() ||
        application->thread() != QThread::currentThread())
        return nullptr;
    auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return nullptr;

    instance = new Toolkit(x11->connection(), own);
    qAddPostRoutine([] { delete std::exchange(instance, nullptr); });
    return instance;
}

Toolkit* Toolkit::running() {
    // Qt would end the process on finding that the server has gone.
    return instance && !xcb_connection_has_error(instance->server_.connection()) ? instance
                                                                                 : nullptr;
}

void Toolkit::pump() {
    if (!ownsApplication_)
        return;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(this);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Toolkit::forgetPastRequests() {
    // Errors of those requests come to light now, and Xlib's own handler would end the process.
    const XErrorHandler handler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSync(qApp->nativeInterface<QNativeInterface::QX11Application>()->display(), False);
    XSetErrorHandler(handler);
}

void Toolkit::post(std::function<void()> work) {
    QMetaObject::invokeMethod(
        this, [work = std::move(work)] { guarded(work); }, Qt::QueuedConnection);
}

} // namespace zomi::platform
