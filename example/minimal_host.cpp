// minimal_host LIBRARY build/example/apps/plixa

#include <zomi/zomi.h>

#include <X11/Xlib.h>
#include <iostream>
#include <unistd.h>

// Runs one application in a bare X11 window: starts the library, prints its events, gives it the
// window and polls it until ZomiLoop() returns non-zero. A standard exception ends the program
// with its text and status 1.
int main(int argc, char** argv) try {
    Display* display = XOpenDisplay(nullptr);
    if (argc != 3 || !display)
        throw std::runtime_error("needs a library, an application folder and a display");

    zomi::Client zomi(argv[1]);
    zomi.subscribe([](auto& befehl, auto& value1, auto& value2) {
        std::cout << befehl << ' ' << value1 << ' ' << value2 << std::endl;
    });
    zomi.SetPath(argv[2]);
    zomi.ZomiInit();
    zomi.InstanzÜbergabe(zomi.get());
    zomi.setSendEvents(true);
    zomi.ZomiStart();

    const int width = zomi.GetSizeX("plixa"), height = zomi.GetSizeY("plixa");
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, 0, 0);
    XMapWindow(display, window);
    XResizeWindow(display, zomi.GetHwnd(), width, height);
    // Zomi's own connection can find the window only once the server has handled its creation.
    XSync(display, False);
    zomi.SetZomiWindow(static_cast<int>(window));
    zomi.FormVisible();

    // The pause limits this to 200 rounds a second.
    while (!zomi.ZomiLoop())
        usleep(5000);
    zomi.ZomiEnd();
    XCloseDisplay(display);
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
