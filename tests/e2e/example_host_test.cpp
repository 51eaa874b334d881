/*
 * Drives the example hosts from outside, as processes of their own: the tests act as the user and
 * follow what a host prints into a log file. RunningHost starts a program through a shell and
 * searches its log. A test waits for a line that shows the host is up before it clicks, and
 * closing must end in exit code 0. One test also plays the source of a drag and drop by hand, and
 * another runs a host with bad arguments and reads its error output.
 */
#include "e2e/application.h"
#include "e2e/listening.h"
#include "support/linux/child_process.h"
#include "support/linux/host_window.h"
#include "support/linux/null_sink.h"

#include <gmock/gmock.h>

#include <X11/Xlib.h>

namespace zomi::test {
namespace {

using testing::HasSubstr;

// The host turns its own loop in another process, so nothing has to be driven here between two
// checks.
bool soon(const std::function<bool()>& done) {
    return runUntil([] {}, done);
}

/// A host program. Without a window manager it opens at the screen's corner, over the user's
/// window.
class RunningHost {
public:
    // In the script $0 is the program, $1 the library, $2 the application's folder and $3 the log.
    // The arguments are pasted in without quotes, so "--verbose plixa" becomes two words and ""
    // none. The exit code is appended once the program has ended.
    RunningHost(const Application& application, const std::string& program,
                const std::string& arguments)
        : application_(application), log_(application.write("log", "")),
          process_({"sh", "-c",
                    "\"$0\" \"$1\" " + arguments + " \"$2\" >\"$3\"; echo \"exit $?\" >>\"$3\"",
                    ZOMI_EXAMPLES "/" + program, ZOMI_LIBRARY, application.path(), log_}) {}

    // Searches the whole log each time, so a text printed before the call counts as well.
    bool says(const std::string& text) const {
        return soon([&] { return testing::Value(application_.read("log"), HasSubstr(text)); });
    }

    bool closes(HostWindow& user) const {
        user.click(application_.placeIn("close"));
        return says("exit 0");
    }

private:
    const Application& application_;
    std::string log_;
    // Must stay the last member: the log has to be emptied and its path known before the shell
    // starts.
    ChildProcess process_;
};

/// Plays the source's side of XDND.
void drop(HostWindow& user, const std::string& uri, Point place) {
    Display* display = user.display();
    const auto source = static_cast<Window>(user.handle());
    const auto atom = [&](const char* name) { return XInternAtom(display, name, False); };
    Window target = 0;
    // Turns the place from the user's window into root coordinates and finds the top-level window
    // there, which is the one to receive the messages.
    XTranslateCoordinates(display, source, DefaultRootWindow(display), place.x, place.y, &place.x,
                          &place.y, &target);
    const auto send = [&](const char* message, long second, long third) {
        XEvent event{.xclient{.type = ClientMessage,
                              .window = target,
                              .message_type = atom(message),
                              .format = 32,
                              .data{.l{user.handle(), second, third}}}};
        XSendEvent(display, target, False, NoEventMask, &event);
    };
    XEvent event;
    // XCheckTypedEvent takes the event out of the queue, and when there is none it flushes the
    // output, so the messages sent before need no XFlush.
    const auto arrives = [&](int type) {
        return soon([&] { return XCheckTypedEvent(display, type, &event); });
    };

    // The data travels through this selection, so it needs an owner before the target asks for it.
    XSetSelectionOwner(display, atom("XdndSelection"), source, CurrentTime);
    // The high byte carries the protocol version, 5. The lowest bit is clear, which means that the
    // types named in the message itself are all there are.
    send("XdndEnter", 5 << 24, static_cast<long>(atom("text/uri-list")));
    // Packs the root position into one number: x 100 and y 50 give 100 * 65536 + 50 = 6553650.
    send("XdndPosition", 0, place.x << 16 | place.y);
    ASSERT_TRUE(arrives(ClientMessage));
    // The answer is an XdndStatus, whose lowest bit says whether the target would take the drop.
    ASSERT_TRUE(event.xclient.data.l[1] & 1) << "the drop is not accepted";

    send("XdndDrop", 0, CurrentTime);
    ASSERT_TRUE(arrives(SelectionRequest));
    const XSelectionRequestEvent request = event.xselectionrequest;
    // The property has to be filled before the SelectionNotify, since that event tells the
    // requestor to read it.
    XChangeProperty(display, request.requestor, request.property, request.target, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(uri.data()),
                    static_cast<int>(uri.size()));
    event.xselection = {.type = SelectionNotify,
                        .requestor = request.requestor,
                        .selection = request.selection,
                        .target = request.target,
                        .property = request.property};
    XSendEvent(display, request.requestor, False, NoEventMask, &event);
    // Waits for the target to be done, so the caller can go on to look at the result.
    ASSERT_TRUE(arrives(ClientMessage));
    EXPECT_EQ(event.xclient.message_type, atom("XdndFinished"));
}

TEST(ExampleHost, PlaysADrawnNoteAndFindsItAgainAfterARestart) {
    const NullSink sink;
    const Application application("plixa");
    HostWindow user({0, 0, 10, 10});
    {
        // The block ends the first host before the second starts on the same folder, where the
        // drawn note must be found.
        const RunningHost host(application, "example_host", "--verbose plixa");
        ASSERT_TRUE(host.says("Host: Draw"));
        user.click(application.placeIn("clear"));
        user.movePointer(application.placeIn("Plixafeld", {2, 14}));
        user.press();
        // The button stays down until the change is reported, so the note is surely drawn before
        // the release.
        ASSERT_TRUE(host.says("|Matrixänderung|"));
        user.release();
        ASSERT_TRUE(host.closes(user));
    }

    const RunningHost host(application, "example_host", "--verbose plixa");
    ASSERT_TRUE(host.says("Host: Draw"));
    user.click(application.placeIn("play"));
    ASSERT_TRUE(host.says("|StopTaktleiste|")) << "the play time does not reach the pattern's end";
    ASSERT_TRUE(soon([&] { return audibleSeconds(sink.recorded()) > 0.2; }));
    // The fourth row from the top is concert A; the first pattern began on the C far below.
    EXPECT_GT(strengthAt(sink.recorded(), 440), 20 * strengthAt(sink.recorded(), 130.8));
    EXPECT_TRUE(host.closes(user));
}

TEST(ExampleHost, HandsADroppedFileToTheDisplayUnderThePointer) {
    const Application application("vocoder");
    HostWindow user({0, 0, 10, 10});
    writeTone(application / "Grüner Ton.wav", 300, 1);
    // Kept to show later that the drop replaced the modulator and left the carrier alone.
    const std::string carrier = application.read("carrier.wav");
    const RunningHost host(application, "example_host", "--verbose vocoder");
    ASSERT_TRUE(host.says("Host: Press"));

    // %C3%BC is the UTF-8 form of ü and %20 a space, so the file is found only if the host decodes
    // the URI.
    drop(user, "file://" + application.path() + "/Gr%C3%BCner%20Ton.wav\r\n",
         application.placeIn("ZM_WAVESHOW2"));
    // The line break in the text demands that the drop follows directly after the file's name.
    EXPECT_TRUE(host.says("|dropname|Grüner Ton.wav\nZomiBefehl|drop|"));
    ASSERT_TRUE(host.closes(user));
    // Compared inside EXPECT_TRUE, so a failure does not print two whole wave files.
    EXPECT_TRUE(application.read("modulator.wav") == application.read("Grüner Ton.wav"));
    EXPECT_TRUE(application.read("carrier.wav") == carrier);
}

TEST(ExampleHost, SaysWhyItCannotStart) {
    const Application application("plixa");
    // Each text closes the quote that the command opens before it, which leaves the mode as a
    // separate word: '<library>' polka '<folder>'.
    const std::pair<const char*, const char*> cases[] = {
        {ZOMI_LIBRARY "' polka", "there is no mode \"polka\""},
        {ZOMI_LIBRARY "' vocoder", "holds no application for this mode"},
        {"/nowhere/libzomi.so' plixa", "Cannot load /nowhere/libzomi.so"},
    };
    for (const auto& [arguments, message] : cases) {
        const std::string command = "'" ZOMI_EXAMPLES "/example_host' '" + std::string(arguments) +
                                    " '" + application.path() + "' 2>'" + application / "log" + "'";
        EXPECT_NE(std::system(command.c_str()), 0);
        EXPECT_THAT(application.read("log"), HasSubstr(message));
    }
}

TEST(MinimalHost, ShowsASceneUntilItIsClosed) {
    const Application application("plixa");
    HostWindow user({0, 0, 10, 10});
    const RunningHost host(application, "minimal_host", "");
    ASSERT_TRUE(host.says("SetzeName"));
    // It shows no sign of being ready, so the user tries until it answers.
    EXPECT_TRUE(soon([&] {
        user.click(application.placeIn("close"));
        // Looks for the exit line at the very end, where the shell writes it after all output of
        // the host.
        return application.read("log").ends_with("exit 0\n");
    }));
}

} // namespace
} // namespace zomi::test
