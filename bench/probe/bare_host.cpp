// bare_host REPORT LIBRARY APPLICATION
//
// An Xlib host that shows the pattern editor or, built with WITH_EMPTY_QT_WINDOW, an empty Qt
// window of the same size. It writes its peak memory in kilobytes into the file REPORT.

#include <fstream>
#include <string>

#include <unistd.h>

#ifdef WITH_EMPTY_QT_WINDOW
#include <QApplication>
#include <QWidget>
#else
#include <zomi/zomi.h>
#endif

#include <X11/Xlib.h>

int main(int argc, char** argv) {
    constexpr int kWidth = 1024;
    constexpr int kHeight = 640;
    Display* display = XOpenDisplay(nullptr);
    if (argc != 4 || !display)
        return 1;
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, kWidth, kHeight, 0, 0, 0);
    XMapWindow(display, window);
    XSync(display, False);

#ifdef WITH_EMPTY_QT_WINDOW
    int count = 1;
    const QApplication application(count, argv);
    QWidget empty;
    empty.resize(kWidth, kHeight);
    empty.show();
    const auto tick = [] { QApplication::processEvents(); };
#else
    zomi::Client zomi(argv[2]);
    zomi.SetPath(argv[3]);
    zomi.ZomiInit();
    zomi.ZomiStart();
    zomi.SetZomiWindow(static_cast<int>(window));
    zomi.FormVisible();
    if (zomi.GetSizeX("plixa") != kWidth)
        return 1;
    const auto tick = [&] { zomi.ZomiLoop(); };
#endif

    for (int i = 0; i < 100; ++i) {
        tick();
        usleep(2000);
    }
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    status >> word;
    std::ofstream(argv[1]) << word;
}
