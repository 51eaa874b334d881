#pragma once

#include "event.h"

#include <chrono>
#include <deque>
#include <string>
#include <string_view>

#include <X11/Xlib.h>

namespace example {

/// Shows the latest events from Zomi, and one line of the host's own.
class EventStrip {
public:
    static constexpr int kHeight = 112;
    static constexpr unsigned long kBackground = 0x10151b;

    EventStrip(Display* display, Window parent, int top, int width);
    ~EventStrip();

    EventStrip(const EventStrip&) = delete;
    EventStrip& operator=(const EventStrip&) = delete;

    void add(const Event& event);
    void setNote(std::string note);

    /// Does nothing when nothing changed, or when the last repaint was only just now.
    void repaint();

private:
    struct Line {
        Event event;
        int count = 1;
    };

    void draw(std::string_view text, int left, int right, int baseline, unsigned long color);

    Display* display_;
    int width_;
    Window window_;
    Pixmap picture_;
    GC pen_;
    std::deque<Line> lines_;
    std::string note_;
    bool changed_ = true;
    std::chrono::steady_clock::time_point paintedAt_;
};

} // namespace example
