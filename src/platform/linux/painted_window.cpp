/*
 * Shows a pixel buffer in an X window by sending X requests directly. Exposures reach Surface, the
 * Qt window, which hands their rectangles to mark(); that gathers them and posts one repaint, and
 * repaintMarked() then sends the picture's pixels for each rectangle, with black where the picture
 * ends short. The graphics context and the depth these requests need are set up in the
 * constructor, once adopt() has supplied the window.
 */
#include "platform/linux/painted_window.h"

#include "platform/linux/keyboard.h"

#include <QImage>

namespace zomi::platform {
namespace {

// X requests carry coordinates as signed 16-bit numbers, so areas are cut to this before they are
// narrowed.
constexpr Rect kAddressable{0, 0, INT16_MAX, INT16_MAX};

/// Every server takes a request of this many pixels.
constexpr Long kPixelsPerRequest = 60'000;

QImage::Format formatOf(int depth) {
    switch (depth) {
    case 16:
        return QImage::Format_RGB16;
    case 30:
        return QImage::Format_RGB30;
    default:
        return QImage::Format_RGB32;
    }
}

} // namespace

class PaintedWindow::Surface final : public QWindow {
public:
    explicit Surface(PaintedWindow& owner) : owner_(owner) { setFlag(Qt::FramelessWindowHint); }

private:
    bool nativeEvent(const QByteArray& /*kind*/, void* message, qintptr* /*result*/) override {
        constexpr int kSentByClient = 0x80;
        // The top bit marks events sent by another client. Without clearing it, a window manager's
        // message would arrive as 0xA1 and not match 33, XCB_CLIENT_MESSAGE.
        const int type = static_cast<xcb_generic_event_t*>(message)->response_type & ~kSentByClient;
        if (type == XCB_EXPOSE) {
            const auto& exposed = *static_cast<xcb_expose_event_t*>(message);
            guarded([&] { owner_.mark({exposed.x, exposed.y, exposed.width, exposed.height}); });
            owner_.claimAwaitedFocus();
            // Qt would swallow the exposures that follow this one.
            return true;
        }
        // The first data word names the protocol. The key is posted because its handler may
        // destroy this window while Qt is still delivering the event.
        if (type == XCB_CLIENT_MESSAGE &&
            static_cast<xcb_client_message_event_t*>(message)->data.data32[0] ==
                owner_.server().atom("WM_DELETE_WINDOW")) {
            // Window managers keep Alt+F4 for themselves and send this in its place.
            owner_.post([&owner = owner_] { owner.onKey({key::kF4, KeyStroke::kAlt}); });
            return true;
        }
        return false;
    }

    /// A Qt host that quits closes every window. It may, but the X window has to stay.
    bool event(QEvent* event) override {
        // Answering true without calling the base keeps Qt from destroying the platform window,
        // its default for an accepted close.
        return event->type() == QEvent::Close || QWindow::event(event);
    }

    PaintedWindow& owner_;
};

PaintedWindow::PaintedWindow(WindowGroup& group, NativeWindow* parent) : NativeWindow(group) {
    auto* surface = new Surface(*this);
    adopt(surface, surface, parent);
    // A Z pixmap must be sent with the depth of its window, or the server refuses it.
    if (const auto geometry = server().ask(xcb_get_geometry, xcb_get_geometry_reply, id()))
        depth_ = geometry->depth;
    context_ = xcb_generate_id(server().connection());
    // No values are given, so the foreground keeps its default of 0, which is what fillBlack()
    // paints with.
    server().send(xcb_create_gc_checked, context_, id(), 0, nullptr);
}

PaintedWindow::~PaintedWindow() {
    // Once the toolkit has gone, server() has nothing to refer to.
    if (window())
        server().send(xcb_free_gc_checked, context_);
}

void PaintedWindow::mark(Rect area) {
    // A hidden window is exposed whole when it appears.
    area = area.intersected(kAddressable);
    // Only the latest rectangle is compared: after {0, 0, 100, 100}, an area {10, 10, 20, 20} is
    // dropped. Other overlaps are just painted twice.
    if (!isMapped() || area.empty() ||
        (!marked_.empty() && marked_.back().intersected(area) == area))
        return;
    marked_.push_back(area);
    if (!std::exchange(repaintPosted_, true))
        post([this] {
            // Cleared before painting, so that even a repaint that throws leaves later marks able
            // to post another.
            repaintPosted_ = false;
            repaintMarked();
        });
}

void PaintedWindow::repaintMarked() {
    // Nothing is left to do when a direct call came before the posted one.
    if (marked_.empty() || !window())
        return;
    for (const Rect area : marked_)
        repaint(area);
    marked_.clear();
    server().sync();
}

// With a picture of 300 by 200, the area {250, 150, 100, 100} gets pixels in {250, 150, 50, 50}
// and black in {300, 150, 50, 100} and {250, 200, 100, 50}. The two black strips overlap in the
// corner, which does no harm.
void PaintedWindow::repaint(Rect area) {
    const PixelBuffer& pixels = picture();
    const Rect covered = area.intersected(pixels.bounds());
    put(covered, pixels, {covered.left, covered.top});
    fillBlack(area.intersected({pixels.width(), 0, INT16_MAX, INT16_MAX}));
    fillBlack(area.intersected({0, pixels.height(), INT16_MAX, INT16_MAX}));
}

void PaintedWindow::put(Rect area, const PixelBuffer& source, Point origin) {
    area = area.intersected(kAddressable);
    if (area.empty())
        return;
    // An area 1920 wide goes out in bands of 31 rows, the last one shorter. The clipping above
    // limits the width to 32767, so a band has at least one row and the loop advances.
    const Long rowsPerBand = kPixelsPerRequest / area.width;
    for (Long y = 0; y < area.height; y += rowsPerBand) {
        const QImage rows(reinterpret_cast<const uchar*>(source.row(origin.y + y) + origin.x),
                          area.width, std::min(rowsPerBand, area.height - y),
                          source.width() * qsizetype{sizeof(Pixel)}, QImage::Format_RGB32);
        // The request has no field for a stride, so the copy packs the rows to the band's own
        // width. The image above merely wraps the source, whose rows may be longer.
        const QImage band = rows.copy(rows.rect()).convertToFormat(formatOf(depth_));
        server().send(xcb_put_image_checked, XCB_IMAGE_FORMAT_Z_PIXMAP, id(), context_,
                      band.width(), band.height(), area.left, area.top + y, 0, depth_,
                      band.sizeInBytes(), band.constBits());
    }
}

void PaintedWindow::fillBlack(Rect area) {
    if (area.empty())
        return;
    // The sizes fit 16 bits because mark() has already clipped the area.
    const xcb_rectangle_t rectangle{toCoordinate(area.left), toCoordinate(area.top),
                                    static_cast<std::uint16_t>(area.width),
                                    static_cast<std::uint16_t>(area.height)};
    server().send(xcb_poly_fill_rectangle_checked, id(), context_, 1, &rectangle);
}

} // namespace zomi::platform
