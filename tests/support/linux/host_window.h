#pragma once

#include "support/embedding_host.h"

struct _XDisplay;

namespace zomi::test {

/// The window of a host that knows only Xlib.
class HostWindow : public EmbeddingHost {
public:
    /// Opens DISPLAY, and returns once the window can be seen.
    explicit HostWindow(Rect bounds);
    ~HostWindow() override;

    _XDisplay* display() const { return display_; }

    Long handle() const final { return static_cast<Long>(window_); }
    void destroy() final;
    void resize(Long window, Size size) final;
    void takeFocus() final;
    Long focusedWindow() const final;
    int keysReceived() final;
    Point toScreen(Point position) const final;
    PixelBuffer capture(Rect area) const final;
    void movePointer(Point position) final;
    void movePointerBy(Point distance) final;
    void hold(std::string_view key, bool down) final;
    void type(std::string_view text) final;

private:
    void sendButton(int button, bool down) final;
    void sendKey(unsigned long symbol, bool down);

    _XDisplay* display_;
    unsigned long window_ = 0;
    int keysReceived_ = 0;
};

} // namespace zomi::test
