#include "platform/windows/cursors.h"

#include "platform/pen_pointer.h"

#include <span>

namespace zomi::platform::win32 {
namespace {

HCURSOR drawCursor(std::span<const std::string_view> picture, Point hotSpot) {
    // The screen is ANDed with the first mask, then XORed with the second.
    constexpr std::size_t kRowBytes = kPointerSide / 8;
    std::array<BYTE, kRowBytes * kPointerSide> kept;
    std::array<BYTE, kRowBytes * kPointerSide> inverted{};
    kept.fill(0xFF);
    for (std::size_t y = 0; y < picture.size(); ++y) {
        for (std::size_t x = 0; x < picture[y].size(); ++x) {
            const char dot = picture[y][x];
            const std::size_t byte = y * kRowBytes + x / 8;
            const int bit = 0x80 >> x % 8;
            if (dot == '#' || dot == 'o')
                kept[byte] &= ~bit;
            if (dot == '~' || dot == 'o')
                inverted[byte] |= bit;
        }
    }
    return CreateCursor(thisModule(), hotSpot.x, hotSpot.y, kPointerSide, kPointerSide, kept.data(),
                        inverted.data());
}

} // namespace

Cursors::Cursors() : blank_(drawCursor({}, {})), pen_(drawCursor(kPenPicture, kPenHotSpot)) {}

HCURSOR Cursors::of(PointerShape shape) const {
    switch (shape) {
    case PointerShape::Hourglass:
        return LoadCursorW(nullptr, IDC_WAIT);
    case PointerShape::Blank:
        return blank_.get();
    case PointerShape::Pen:
        return pen_.get();
    case PointerShape::Default:
        break;
    }
    return nullptr;
}

} // namespace zomi::platform::win32
