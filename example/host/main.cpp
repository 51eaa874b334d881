// An example of a music application that embeds Zomi.

#include "role.h"
#include "window.h"

#include <algorithm>
#include <csignal>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <vector>

namespace example {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// Often enough for scratching to follow the hand, and seldom enough to cost next to nothing.
constexpr auto kTickPause = 4ms;

// The settings file is looked up in the application's folder. Modes may share a scene and a role
// and differ in this file alone, as "plixa" and "tavik" do.
struct Mode {
    const char* name;
    const char* settingsFile;
    const char* scene;
    std::unique_ptr<Role> (*makeRole)(Workplace);
};

constexpr Mode kModes[] = {
    {"plixa", "Zomi.ini", "plixa", makePatternRole},
    {"tavik", "tavik.ini", "plixa", makePatternRole},
    {"scratch", "Zomi.ini", "scratch", makeScratchRole},
    {"kestal", "kestal.ini", "scratch", makeScratchRole},
    {"vocoder", "Zomi.ini", "vocoder", makeVocoderRole},
    {"robotvoice", "Zomi.ini", "robotvoice", makeRobotVoiceRole},
};

// Ignores case. The result refers to the static table, so it may be kept. The names gathered on
// the way serve the error message, which is reached only after all of them.
const Mode& findMode(const std::string& name) {
    std::string known;
    for (const Mode& mode : kModes) {
        if (sameName(name, mode.name))
            return mode;
        known.append(" ").append(mode.name);
    }
    throw std::runtime_error("there is no mode \"" + name + "\"; the modes are:" + known);
}

// Written by the signal handler, hence this type. A close request from the window sets it too, so
// both end the loop in the same way.
volatile std::sig_atomic_t closing = 0;

class Host {
public:
    Host(const fs::path& library, const Mode& mode, const fs::path& folder, bool verbose)
        : zomi_(library), verbose_(verbose) {
        zomi_.SetPath(folder.string());
        zomi_.ZomiInit((folder / mode.settingsFile).string());

        // The sizes are known only after the settings are loaded. A size of zero or less stops the
        // host before a window exists.
        const int width = zomi_.GetSizeX(mode.scene);
        const int height = zomi_.GetSizeY(mode.scene);
        if (width <= 0 || height <= 0)
            throw std::runtime_error(folder.string() + " holds no application for this mode");
        window_.emplace(std::string("Zomi example host: ") + mode.name, width, height);
        // Made after the window, because the role's notes go to the window's strip.
        role_ = mode.makeRole({zomi_, folder, [this](const std::string& text) { note(text); }});
    }

    void run() {
        const HostWindow::Listener listener{
            .closeRequested = [] { closing = 1; },
            // This puts the caret into the robot voice's text field.
            .focused = [this] { zomi_.FormVisible(); },
            .sceneClosed = [this] { sceneClosed(); },
            .dropped = [this](const Drop& drop) { role_->drop(drop); },
        };
        // Subscribed before ZomiStart, so that events sent during the start are received too. The
        // three texts are copied into an Event.
        zomi_.subscribe([this](std::string& befehl, std::string& value1, std::string& value2) {
            receive({befehl, value1, value2});
        });
        zomi_.InstanzÜbergabe(zomi_.get());
        zomi_.setSendEvents(true);
        zomi_.ZomiStart();
        while (!closing) {
            // The first scene, or one that F1 has opened.
            if (const int scene = zomi_.GetHwnd(); scene != scene_)
                embed(scene);
            window_->dispatch(kTickPause, listener);
            role_->tick();
            if (zomi_.ZomiLoop())
                break;
        }
        // Both ways out of the loop come through here, so the role can finish while Zomi is still
        // running.
        role_->finish();
        zomi_.ZomiEnd();
    }

private:
    void embed(int scene) {
        // Remembered first, so that the loop embeds each new handle once. The role hears of the
        // scene last, when the window has already adopted it.
        scene_ = scene;
        zomi_.SetZomiWindow(static_cast<int>(window_->handle()));
        zomi_.FormVisible();
        window_->adopt(scene);
        role_->sceneOpened();
    }

    void sceneClosed() {
        role_->sceneClosed();
        note("The scene is closed. F1 opens it again.");
    }

    void receive(const Event& event) {
        // Flushed line by line, so that a reader on a pipe sees each event at once.
        if (verbose_)
            std::cout << event.befehl << '|' << event.value1 << '|' << event.value2 << std::endl;
        window_->strip().add(event);
        role_->receive(event);
    }

    void note(const std::string& text) {
        if (verbose_)
            std::cout << "Host: " << text << std::endl;
        window_->strip().setNote(text);
    }

    // Destroyed in reverse order: the role goes first, as it refers to the client and its notes
    // use the window.
    zomi::Client zomi_;
    bool verbose_;
    std::optional<HostWindow> window_;
    std::unique_ptr<Role> role_;
    int scene_ = 0;
};

} // namespace
} // namespace example

int main(int argc, char** argv) try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Removes the flag wherever it stands, so the three others are counted and indexed without it.
    const bool verbose = std::erase(arguments, "--verbose") > 0;
    if (arguments.size() != 3) {
        std::cerr << "Usage: example_host [--verbose] LIBRARY MODE APPLICATION-FOLDER\n";
        return 2;
    }
    // Zomi stores the user's settings when it is ended properly.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { example::closing = 1; });

    example::Host(std::filesystem::absolute(arguments[0]), example::findMode(arguments[1]),
                  std::filesystem::absolute(arguments[2]), verbose)
        .run();
} catch (const std::exception& failure) {
    // Covers a wrong mode, a folder without the application and whatever else throws as a
    // std::exception. The status is 1 here and 2 for wrong usage.
    std::cerr << "example_host: " << failure.what() << '\n';
    return 1;
}
