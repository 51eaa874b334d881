/*
 * Speaks the receiving side of XDND for one window. The constructor announces the window; take
 * then follows a drag through its messages, remembering the source and the last position, and asks
 * for the data once the drop comes. The data arrives later as a SelectionNotify, which finish
 * turns into a path and answers to the source.
 */
#include "drop_target.h"

#include <charconv>
#include <sstream>
#include <string>

#include <X11/Xatom.h>

namespace example {
namespace {

// A long, since Xlib expects format 32 data as an array of longs even where a long has 64 bits.
constexpr long kProtocolVersion = 5;

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        // A percent sign without two characters after it is copied as it is. "%20" becomes one
        // byte, 0x20.
        if (byte == '%' && i + 2 < text.size()) {
            std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16);
            i += 2;
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

std::optional<std::filesystem::path> firstFile(const std::string& uriList) {
    std::istringstream lines(uriList);
    for (std::string uri; std::getline(lines, uri);) {
        if (uri.ends_with('\r'))
            uri.pop_back();
        // A host name may stand between the double slash and the path.
        const std::size_t path = uri.find('/', uri.starts_with("file://") ? 7 : 0);
        if (uri.starts_with("file:/") && path != std::string::npos)
            return percentDecoded(uri.substr(path));
    }
    return std::nullopt;
}

} // namespace

DropTarget::DropTarget(Display* display, Window window) : display_(display), window_(window) {
    XChangeProperty(display_, window_, atom("XdndAware"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&kProtocolVersion), 1);
}

std::optional<Drop> DropTarget::take(const XEvent& event) {
    if (event.type == SelectionNotify)
        return finish(event.xselection.property);
    if (event.type != ClientMessage)
        return std::nullopt;

    const long* data = event.xclient.data.l;
    if (event.xclient.message_type == atom("XdndPosition")) {
        source_ = data[0];
        Window child = None;
        // The position is packed as root coordinates, x in the upper 16 bits: 0x00640032 is 100,
        // 50. The casts to short keep the sign on screens left of or above the origin.
        XTranslateCoordinates(display_, DefaultRootWindow(display_), window_,
                              static_cast<short>(data[2] >> 16), static_cast<short>(data[2]), &x_,
                              &y_, &child);
        // The zeros form an empty rectangle, which asks the source to report every further move.
        answer("XdndStatus", True, 0, static_cast<long>(atom("XdndActionCopy")));
    } else if (event.xclient.message_type == atom("XdndDrop")) {
        // Only a request, stamped with the drop's own time from data[2]. The drop message has no
        // position, so x_ and y_ from the last XdndPosition are used.
        XConvertSelection(display_, atom("XdndSelection"), atom("text/uri-list"),
                          atom("XdndSelection"), window_, data[2]);
    }
    return std::nullopt;
}

std::optional<Drop> DropTarget::finish(Atom property) {
    // Counted in units of four bytes, so 256 KiB.
    constexpr long kMostWords = 1 << 16;
    Atom type = None;
    int format = 0;
    unsigned long length = 0;
    unsigned long unread = 0;
    unsigned char* bytes = nullptr;
    std::optional<std::filesystem::path> file;
    if (property != None &&
        XGetWindowProperty(display_, window_, property, 0, kMostWords, True, AnyPropertyType, &type,
                           &format, &length, &unread, &bytes) == Success &&
        bytes) {
        file = firstFile({reinterpret_cast<const char*>(bytes), length});
        XFree(bytes);
    }
    // Sent even without a usable file, because the source waits for it to end the drag.
    answer("XdndFinished", file.has_value(), file ? static_cast<long>(atom("XdndActionCopy")) : 0,
           0);
    return file ? std::optional(Drop{*file, x_, y_}) : std::nullopt;
}

void DropTarget::answer(const char* message, long first, long second, long fourth) {
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = source_,
                     .message_type = atom(message),
                     .format = 32,
                     .data = {.l = {static_cast<long>(window_), first, second, 0, fourth}}};
    XSendEvent(display_, source_, False, NoEventMask, &event);
}

} // namespace example
