/*
 * Keeps a list of entries with one selection and a scroll position, and paints it into a picture
 * of its own. Changes to what is shown end in changed(), which marks the window and lets picture()
 * redraw when it is next asked. The user's choices go through pick(), which reports them, whereas
 * select() called by the program reports nothing. A handler may destroy the list, so after a
 * report no member is touched unless report() returned true.
 */
#include "base/text.h"
#include "platform/linux/keyboard.h"
#include "platform/linux/painted_window.h"
#include "platform/linux/qt_text.h"
#include "platform/linux/qt_windows.h"

#include <QWheelEvent>

namespace zomi::platform {
namespace {

constexpr Long kIndent = 2;
// Qt counts 120 for one notch of a usual wheel, so a notch scrolls by three rows.
constexpr int kWheelAnglePerRow = QWheelEvent::DefaultDeltasPerStep / 3;

/// Drawn here and not by a widget, whose rows would follow the style and scale of a Qt host.
class QtListBox final : public WindowOf<ListBox, PaintedWindow> {
public:
    using WindowOf::WindowOf;

    void setBounds(Rect bounds) override {
        place(bounds);
        // A taller window holds more rows, so the old top may now lie too far down and is limited
        // again.
        setTopIndex(top_);
    }

    void setStyle(const TextStyle& style, Long rowHeight) override {
        style_ = style;
        // Never below 1, because the height of a row is a divisor in wholeRows() and rowAt().
        rowHeight_ = std::clamp(rowHeight, 1, kLongestSide);
        setTopIndex(top_);
    }

    void clear() override {
        entries_.clear();
        selection_ = -1;
        setTopIndex(0);
    }

    void append(std::string_view entry) override {
        entries_.emplace_back(entry);
        changed();
    }

    Long count() override { return static_cast<Long>(entries_.size()); }
    std::string entry(Long index) override { return has(index) ? entries_[index] : ""; }
    Long selection() override { return selection_; }
    Long topIndex() override { return top_; }

    void select(Long index) override {
        if (index != -1 && !has(index))
            return;
        selection_ = index;
        // Scrolls no further than needed to show the row whole. With top_ 0 and five whole rows,
        // selecting 7 clamps 0 to the range 3 to 7 and makes 3 the top.
        setTopIndex(index < 0 ? top_ : std::clamp(top_, index - wholeRows() + 1, index));
    }

    void setTopIndex(Long index) override {
        // The lower limit is applied last: three entries in five rows give -2, which must become
        // 0.
        top_ = std::max(std::min(index, count() - wholeRows()), 0);
        changed();
    }

private:
    bool has(Long index) { return index >= 0 && index < count(); }
    Long wholeRows() const { return std::max(placedSize().height / rowHeight_, 1); }
    Long rowAt(Point position) const {
        // Any point above the window counts as the one row before the top. Plain division would
        // round a small negative y to 0 and miss the edge.
        return top_ + (position.y < 0 ? -1 : position.y / rowHeight_);
    }

    void changed() {
        stale_ = true;
        mark({0, 0, placedSize().width, placedSize().height});
    }

    const PixelBuffer& picture() override {
        if (!std::exchange(stale_, false))
            return picture_;
        picture_ = PixelBuffer(placedSize(), style_.background);
        for (Long index = top_, y = 0; has(index) && y < picture_.height();
             ++index, y += rowHeight_) {
            const bool selected = index == selection_;
            if (selected)
                picture_.fill({0, y, picture_.width(), rowHeight_}, style_.text);
            drawText(picture_, {kIndent, y, picture_.width(), rowHeight_},
                     toQString(entries_[index]), style_.font,
                     selected ? style_.background : style_.text,
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
        }
        return picture_;
    }

    /// The user's choice. False when its handler has destroyed the list.
    bool pick(Long index) {
        if (!has(index) || index == selection_)
            return true;
        select(index);
        return report(&WindowEvents::selectionChanged);
    }

    void onPress(ButtonPress press) override {
        const Long row = rowAt(press.pointer.position);
        picking_ = press.button == Qt::LeftButton;
        if (picking_ && press.secondClick && row == pressedRow_) {
            // Picking ends before the report, since the handler may destroy the list. Moves that
            // follow the double click then select nothing.
            picking_ = false;
            report(&WindowEvents::doubleClicked);
            return;
        }
        pressedRow_ = row;
        if (!picking_ || pick(row))
            NativeWindow::onPress(press);
    }

    void onMove(PointerEvent pointer) override {
        picking_ = picking_ && pointer.buttonHeld;
        // Beyond an edge, each move scrolls by one row.
        if (!picking_ || pick(std::min(rowAt(pointer.position), top_ + wholeRows())))
            NativeWindow::onMove(pointer);
    }

    void onWheel(int angle) override {
        // Small turns add up: two of 30 make 60, which scrolls one row and leaves 20 for the next.
        wheelAngle_ += angle;
        setTopIndex(top_ - wheelAngle_ / kWheelAnglePerRow);
        wheelAngle_ %= kWheelAnglePerRow;
    }

    void onKey(KeyStroke stroke) override {
        if (report(&WindowEvents::keyDown, stroke) && (stroke.shift & ~KeyStroke::kShift) == 0)
            pick(targetOf(stroke.code));
    }

    Long targetOf(int code) {
        // One row less than fits, so that a row of the old page stays in view.
        const Long page = std::max(wholeRows() - 1, 1);
        switch (code) {
        case key::kUp:
        case key::kLeft:
            return std::max(selection_ - 1, 0);
        case key::kDown:
        case key::kRight:
            // Past the last entry this is no valid index, and pick() ignores it.
            return selection_ + 1;
        case key::kPageUp:
            return std::max(selection_ - page, 0);
        case key::kPageDown:
            return std::min(selection_ + page, count() - 1);
        case key::kHome:
            return 0;
        case key::kEnd:
            return count() - 1;
        default:
            return nextWithInitial(code);
        }
    }

    Long nextWithInitial(int code) {
        if ((code < 'A' || code > 'Z') && (code < '0' || code > '9'))
            return -1;
        const std::string initial(1, static_cast<char>(code));
        // Starts after the selection and wraps round to it, so repeating a key steps through all
        // entries with that initial. In an empty list the loop does not run, and nothing is
        // divided by zero.
        for (Long step = 1; step <= count(); ++step)
            if (const Long index = (selection_ + step) % count();
                startsWithNoCase(entries_[index], initial))
                return index;
        return -1;
    }

    TextStyle style_{.background = {255, 255, 255}};
    Long rowHeight_ = 14;
    std::vector<std::string> entries_;
    Long selection_ = -1;
    Long top_ = 0;

    PixelBuffer picture_;
    bool stale_ = true;

    Long pressedRow_ = -1;
    bool picking_ = false;
    int wheelAngle_ = 0;
};

} // namespace

std::unique_ptr<ListBox> makeListBox(WindowGroup& group, NativeWindow& parent) {
    return std::make_unique<QtListBox>(group, &parent);
}

} // namespace zomi::platform
