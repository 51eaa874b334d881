#pragma once

#include "harness/fake_services.h"
#include "harness/scenes.h"
#include "host/library.h"
#include "host/zomi_main.h"
#include "support/fake_clock.h"
#include "support/fake_desktop.h"
#include "support/fake_sound.h"

#include <ostream>

namespace zomi {

std::ostream& operator<<(std::ostream& out, const Triple& triple);

} // namespace zomi

namespace zomi::test {

std::ostream& operator<<(std::ostream& out, const Origin& origin);

/// The triple with which a command reaches the host.
Triple sent(std::string word, std::string value = "");

/// A whole library with a host around it: real files in a folder of its own, and fakes for the
/// rest.
class Rig {
    platform::Platform services_;

    template <typename Fake, typename Service, typename... Arguments>
    static Fake& install(std::unique_ptr<Service>& service, Arguments&... arguments) {
        service = std::make_unique<Fake>(arguments...);
        return static_cast<Fake&>(*service);
    }

public:
    explicit Rig(platform::Platform services = platform::createPlatform())
        : services_(std::move(services)) {
        restart();
    }

    TempFolder folder;
    FakeClock& clock = install<FakeClock>(services_.clock);
    FakeDesktop& desktop = install<FakeDesktop>(services_.desktop);
    FakeImages& images = install<FakeImages>(services_.images);
    FakeText& text = install<FakeText>(services_.text, desktop.dpi);
    FakeDialogs& dialogs = install<FakeDialogs>(services_.dialogs);
    FakeSound& sound = install<FakeSound>(services_.sound);
    FakeSpeech& speech = install<FakeSpeech>(services_.speech);
    platform::Files& files = *services_.files;
    platform::WaveFiles& waves = *services_.waves;

    /// The host's handler; it runs after the event was noted.
    std::function<void(Triple&)> onEvent;

    std::unique_ptr<Library> library;
    std::unique_ptr<Zomi_main> zomi;

    /// A new library and instance, as in the next run of the host. The folder stays.
    void restart();

    /// Writes an application and starts it. Without elements it has the usual ones of the mode.
    void open(std::string_view mode, std::string_view elements = "",
              std::string_view moreBitmaps = "");

    /// Starts the application that is in the folder.
    void start();

    /// The events since the last call.
    std::vector<Triple> events() { return std::exchange(events_, {}); }

    /// Drops what the fakes have noted, which a long run would pile up.
    void forget();

    ButtonInfo& operator[](std::string_view name) { return *library->tables.Buttons.find(name); }
    std::string captionOf(std::string_view name);
    FakeFrame& frame() { return *desktop.windows.first<FakeFrame>(); }

    /// What the screen shows at a place of the scene window.
    Origin shownAt(Point place);

    void press(Point place);
    void moveTo(Point place);
    void release();
    void click(std::string_view name);
    void key(int code, int shift = 0);
    bool tick(platform::Milliseconds after = 0);

private:
    struct Connection final : HostConnection {
        explicit Connection(Rig& owner) : rig(owner) {}
        void CommandEvent(Triple& triple) override;
        void retain() override {}
        void release() override {}

        Rig& rig;
    };

    Connection connection_{*this};
    std::vector<Triple> events_;
    Point pointer_;
};

} // namespace zomi::test
