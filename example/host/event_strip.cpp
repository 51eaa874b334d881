/*
 * Keeps a short list of events and paints it as a table under a note line. add and setNote only
 * change the data and mark it as changed; repaint does the drawing, into a pixmap that then
 * becomes the window's background. Callers must therefore keep calling repaint, or the latest
 * change stays unseen.
 */
#include "event_strip.h"

#include <algorithm>

namespace example {
namespace {

using namespace std::chrono_literals;

constexpr unsigned long kRule = 0x2a333e;
constexpr unsigned long kDim = 0x7d8a98;
constexpr unsigned long kText = 0xd5dde6;
constexpr unsigned long kTeal = 0x2fd4c4;
constexpr unsigned long kAmber = 0xffb347;

// The last of five baselines is at 26 + 5 * 15 = 101, within kHeight of 112; more lines need a
// taller strip.
constexpr std::size_t kLines = 5;
constexpr int kMargin = 16;
constexpr int kLineHeight = 15;
/// Of the font "fixed", which every X server has.
constexpr int kCharacterWidth = 6;

/// That font knows only Latin-1.
std::string toLatin1(std::string_view utf8) {
    std::string text;
    unsigned char previous = 0;
    // A two-byte character is written at its second byte: for C3 BC, the low eight bits of the
    // shift and mask are FC, "ü". Longer sequences give one "?" at their lead byte, and their
    // other bytes add nothing.
    for (const unsigned char byte : utf8) {
        if (byte < 0x80)
            text += static_cast<char>(byte);
        else if (byte > 0xC3)
            text += '?';
        else if (previous == 0xC2 || previous == 0xC3)
            text += static_cast<char>(previous << 6 | (byte & 0x3F));
        previous = byte;
    }
    return text;
}

} // namespace

// The initializers depend on the member order: the pixmap needs the window, and the pen needs the
// pixmap.
EventStrip::EventStrip(Display* display, Window parent, int top, int width)
    : display_(display), width_(width),
      window_(XCreateSimpleWindow(display, parent, 0, top, width, kHeight, 0, 0, kBackground)),
      picture_(XCreatePixmap(display, window_, width, kHeight,
                             DefaultDepth(display, DefaultScreen(display)))),
      pen_(XCreateGC(display, picture_, 0, nullptr)) {
    XSetFont(display_, pen_, XLoadFont(display_, "fixed"));
    XMapWindow(display_, window_);
}

EventStrip::~EventStrip() {
    XFreeGC(display_, pen_);
}

void EventStrip::add(const Event& event) {
    // A held control or a turning turntable reports on every tick, and keeps to its one line.
    const auto same = std::ranges::find_if(lines_, [&](const Line& line) {
        return line.event.befehl == event.befehl && line.event.value1 == event.value1;
    });
    // A repeated event takes the new value2 but keeps its place, so the line dropped below is the
    // one that first appeared longest ago.
    if (same != lines_.end())
        *same = {event, same->count + 1};
    else
        lines_.push_back({event});
    if (lines_.size() > kLines)
        lines_.pop_front();
    changed_ = true;
}

void EventStrip::setNote(std::string note) {
    note_ = std::move(note);
    changed_ = true;
}

void EventStrip::repaint() {
    const auto now = std::chrono::steady_clock::now();
    // A change that comes too early is not lost: changed_ stays set, and a later call paints it.
    if (!changed_ || now - paintedAt_ < 40ms)
        return;
    changed_ = false;
    paintedAt_ = now;

    XSetForeground(display_, pen_, kBackground);
    XFillRectangle(display_, picture_, pen_, 0, 0, width_, kHeight);
    XSetForeground(display_, pen_, kRule);
    XDrawLine(display_, picture_, pen_, 0, 0, width_, 0);
    XDrawLine(display_, picture_, pen_, kMargin, 25, width_ - kMargin, 25);

    const int second = kMargin + 16 * kCharacterWidth;
    const int third = second + 24 * kCharacterWidth;
    const int last = width_ - kMargin - 7 * kCharacterWidth;
    int baseline = 18;
    draw("HOST", kMargin, second, baseline, kDim);
    draw(note_, second, width_, baseline, kText);
    baseline += 8;
    for (const auto& [event, count] : lines_) {
        baseline += kLineHeight;
        draw(event.befehl, kMargin, second, baseline, kDim);
        draw(event.value1, second, third, baseline, kTeal);
        draw(event.value2, third, last, baseline, kAmber);
        if (count > 1)
            draw("×" + std::to_string(count), last, width_, baseline, kDim);
    }

    // As the window's background, the picture is restored by the server even during a modal box.
    XSetWindowBackgroundPixmap(display_, window_, picture_);
    XClearWindow(display_, window_);
}

void EventStrip::draw(std::string_view text, int left, int right, int baseline,
                      unsigned long color) {
    std::string shown = toLatin1(text);
    // One character stays free as a gap to the next column. From 16 to 112 there is room for 15; a
    // text of 20 is shown as "..." and its last 12. The minimum of 3 keeps the substr position
    // within the text.
    const auto room = static_cast<std::size_t>(std::max((right - left) / kCharacterWidth - 1, 3));
    if (shown.size() > room)
        shown = "..." + shown.substr(shown.size() - room + 3);
    XSetForeground(display_, pen_, color);
    XDrawString(display_, picture_, pen_, left, baseline, shown.data(),
                static_cast<int>(shown.size()));
}

} // namespace example
