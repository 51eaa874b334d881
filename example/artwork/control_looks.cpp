/*
 * Draws keys, lamps, faders, scrollbars, sliders and meters. The table at the end ties the name of
 * each look to a function that paints an item in a given pose, and for some also to one that
 * engraves the surroundings. Bars that can run either way are measured by lengthOf() and cut by
 * stretch(), so one piece of drawing code serves both directions.
 */
#include "artwork/looks.h"

#include <algorithm>

namespace zomi::artwork {
namespace {

using namespace palette;

void drawIcon(Canvas& canvas, const QString& name, const QRect& area, QColor color) {
    const QRectF box = area;
    // Corners are shares of the area, so icons grow with it: 0.5, 1 is the middle of the lower
    // edge. An unknown name draws nothing.
    const auto at = [&](double x, double y) {
        return box.topLeft() + QPointF(x * box.width(), y * box.height());
    };
    if (name == "play") {
        canvas.shape({at(0.1, 0), at(1, 0.5), at(0.1, 1)}, color);
    } else if (name == "stop") {
        canvas.box(area.adjusted(1, 1, -1, -1), 1, color);
    } else if (name == "record") {
        canvas.disc(box.center(), box.width() / 2, color);
    } else if (name == "pen") {
        canvas.shape({at(0, 1), at(0.08, 0.64), at(0.72, 0), at(1, 0.28), at(0.36, 0.92)}, color);
    } else if (name == "close") {
        canvas.stroke({at(0.15, 0.15), at(0.85, 0.85)}, 2.6, color);
        canvas.stroke({at(0.85, 0.15), at(0.15, 0.85)}, 2.6, color);
    }
}

void paintKey(Canvas& canvas, const Item& item, Pose pose) {
    const QRect area = item.area();
    const bool lit = pose.face == Face::Lit;
    const bool hovered = pose.face == Face::Hovered;
    // A lit key has the accent as its body and dark ink, while a hovered one keeps a grey body and
    // has the accent as its ink.
    const QColor body = lit ? item.accent() : hovered ? kKey.lighter(128) : kKey;
    const QColor ink = lit ? kWell : hovered ? item.accent() : kInk;

    // Three boxes on top of one another: the shadow remains as a rim of one pixel, the lighter box
    // as a line along the upper edge, and the shaded body covers the rest.
    canvas.box(area, 6, kShadow);
    const QRect top = area.adjusted(1, 1, -1, -1);
    canvas.box(top, 5, body.lighter(135));
    canvas.box(top.adjusted(0, 1, 0, 0), 5, shaded(top, body));

    const QString label = item.label();
    const QString icon = item.look("ICON");
    if (icon.isEmpty()) {
        canvas.text(area, label, ink);
        return;
    }
    // The large icon is for keys that have no label and are higher than 40.
    const int side = canvas.scale(label.isEmpty() && area.height() > canvas.scale(40) ? 20 : 14);
    const int words = label.isEmpty() ? 0 : canvas.scale(8) + canvas.textWidth(label);
    // Icon, gap and label are centred as one group. In a key 100 wide, an icon of 14 and words of
    // 46 start 20 from the left. Aligning the label right within the group keeps the gap after the
    // icon.
    const QRect content = area.adjusted((area.width() - side - words) / 2, 0, 0, 0);
    drawIcon(canvas, icon, {content.left(), area.top() + (area.height() - side) / 2, side, side},
             ink);
    canvas.text({content.topLeft(), QSize(side + words, area.height())}, label, ink,
                Qt::AlignRight);
}

/// A bar of light, or with a label a round lamp above it.
void paintLamp(Canvas& canvas, const Item& item, Pose pose) {
    const QRect area = item.area();
    const QColor light = pose.face == Face::Lit ? item.accent() : mix(kWell, item.accent(), 0.2);
    if (item.label().isEmpty()) {
        canvas.box(area, 2, light);
        return;
    }
    // High enough to leave the lower half of the area to the label.
    const QPointF centre(QRectF(area).center().x(), area.top() + area.height() * 0.28);
    canvas.disc(centre, canvas.scale.exact(9), kShadow);
    canvas.disc(centre, canvas.scale.exact(7), light);
    canvas.text(area.adjusted(0, area.height() / 2, 0, 0), item.label(), kLegend);
}

/// A stretch of a bar, whichever way it runs: from `start` along it, and `inset` from both sides.
QRect stretch(const QRect& bar, bool vertical, int start, int length, int inset) {
    // For a bar of 100 by 30 at 10, 20, a start of 5, a length of 40 and an inset of 3 give 40 by
    // 24 at 15, 23. A negative inset reaches out past both sides, as the marks of a fader do.
    return vertical
               ? QRect(bar.left() + inset, bar.top() + start, bar.width() - 2 * inset, length)
               : QRect(bar.left() + start, bar.top() + inset, length, bar.height() - 2 * inset);
}

int lengthOf(const QRect& bar, bool vertical) {
    return vertical ? bar.height() : bar.width();
}

QRect slotOf(const Canvas& canvas, const Item& item) {
    const QRect bar = item.area();
    const bool vertical = item.vertical();
    // Kept free at both ends. The inset leaves a slot 6 thick in the middle: a bar of 30 in class
    // 1280 gets (30 - 6) / 2 = 12 on each side.
    const int margin = canvas.scale(6);
    return stretch(bar, vertical, margin, lengthOf(bar, vertical) - 2 * margin,
                   (lengthOf(bar, !vertical) - canvas.scale(6)) / 2);
}

/// A head of odd length reaches one pixel past the far end of its scroller, where nothing wipes
/// it. So no cap fills the last pixel of its picture.
QRect capOf(const QRect& head, bool vertical) {
    const int length = lengthOf(head, vertical);
    return stretch(head, vertical, 0, length - length % 2, 0);
}

void drawCap(Canvas& canvas, const Item& item, const QRect& head) {
    const bool vertical = item.vertical();
    const QRect cap = capOf(head, vertical);
    canvas.framedBox(cap, 5, shaded(cap, kKey.lighter(150)), kShadow);

    // The length of a cap is even, so its middle falls between two pixels. The extra -1 makes the
    // ridges mirror each other: on a cap of 30 with a distance of 7 they are at 7 and 22, each 7
    // pixels from its end.
    const int middle = lengthOf(cap, vertical) / 2;
    const int inset = canvas.scale(5);
    for (const int ridge : {-canvas.scale(7) - 1, canvas.scale(7)})
        canvas.box(stretch(cap, vertical, middle + ridge, 1, inset), 0, kKey);
    // At least 1, so the line of light is two pixels thick even in the smallest class.
    const int half = std::max(1, canvas.scale(3) / 2);
    canvas.box(stretch(cap, vertical, middle - half, 2 * half, 1), 0, item.accent());
}

/// The scale stands beside the scroller, where the head's picture cannot cover it.
void engraveFader(Canvas& canvas, const Item& item) {
    const QRect bar = item.area();
    const bool vertical = item.vertical();
    const int head = lengthOf(item.head(), vertical);
    const int travel = lengthOf(bar, vertical) - head;
    const int marks = travel > canvas.scale(240) ? 20 : 10;
    const int clearance = canvas.scale(3);

    for (int mark = 0; mark <= marks; ++mark) {
        const bool major = mark % 5 == 0;
        // Marks stand where the middle of the head can come to rest, hence the half head at the
        // start. A bar of 200 with a head of 30 has a travel of 170, and mark 5 of 10 is at 15 +
        // 85 = 100, the middle of the bar.
        const int start = head / 2 + travel * mark / marks;
        const int reach = clearance + canvas.scale(major && vertical ? 10 : 5);
        canvas.box(stretch(bar, vertical, start, 1, -reach), 0,
                   major ? kLegend : kKey.lighter(130));
        // Wipes the middle of the mark with the colour of the panel, so that only its two ends
        // remain, clear of the bar.
        canvas.box(stretch(bar, vertical, start, 1, -clearance), 0, kPanel);
    }
    // The marks of a horizontal fader reach below the bar, so its label starts further down.
    canvas.text(
        {bar.left(), bar.bottom() + canvas.scale(vertical ? 7 : 11), bar.width(), canvas.scale(22)},
        item.label(), kLegend);
}

void paintFader(Canvas& canvas, const Item& item, Pose pose) {
    // The head is a picture of its own, so that pose draws the cap without the slot.
    if (pose.face == Face::Head)
        drawCap(canvas, item, item.head());
    else
        canvas.box(slotOf(canvas, item), 3, kShadow);
}

void paintScrollbar(Canvas& canvas, const Item& item, Pose pose) {
    if (pose.face != Face::Head) {
        canvas.box(item.area(), 0, kWell);
        return;
    }
    // Fills the whole head first, so the well's colour shows around the knob and in its rounded
    // corners.
    canvas.box(item.head(), 0, kWell);
    const int inset = canvas.scale(3);
    canvas.box(item.head().adjusted(inset, inset, -inset, -inset), 4, kKey.lighter(140));
}

void engraveScrollbar(Canvas& canvas, const Item& item) {
    drawWell(canvas, item.area());
}

/// A horizontal slider, whose slot is lit up to the knob.
void paintSlider(Canvas& canvas, const Item& item, Pose pose) {
    // A drag stops one frame short of MAX; that frame already shows the knob at the end.
    const double phases = item.value("PHASES");
    // With 11 phases a share of 10/11 already gives 1, and a full share is held there. PHASES has
    // to be more than 1, as it is divided by one less.
    const double share = std::min(1.0, pose.share * phases / (phases - 1));
    const QRect knob = item.head(qRound(share * (item.area().width() - item.head().width())));

    QRect slot = slotOf(canvas, item);
    canvas.box(slot, 3, kShadow);
    // The light ends beneath the middle of the knob, which is drawn last and covers the edge.
    slot.setRight(knob.center().x());
    canvas.box(slot.adjusted(1, 1, 0, -1), 2, item.accent());
    drawCap(canvas, item, knob);
}

void paintMeter(Canvas& canvas, const Item& item, Pose pose) {
    const QRect area = item.area();
    const bool vertical = item.vertical();
    canvas.framedBox(area, 3, kWell, kShadow);

    const int segments = item.value("PHASES");
    const int inset = canvas.scale(4);
    const int gap = std::max(1, canvas.scale(2));
    // The added gap makes up for the one that every segment, even the last, gives up at its end.
    // With an area of 88, an inset of 4 and a gap of 2 the length is 82, and the last segment ends
    // at 4 + 80 = 84, just the inset short of the edge.
    const int length = lengthOf(area, vertical) - 2 * inset + gap;
    for (int place = 0; place < segments; ++place) {
        // The middle of the segment's range, counted from the bottom in a vertical meter, where
        // place 0 is at the top. With 10 segments the levels run from 0.05 to 0.95, and a share of
        // 0.5 lights five.
        const double level = ((vertical ? segments - 1 - place : place) + 0.5) / segments;
        const QColor light = level > 0.88 ? kRed : level > 0.68 ? kAmber : kTeal;
        // Both ends are worked out from the full length, so rounding errors do not add up along
        // the meter.
        const int start = length * place / segments;
        const int end = length * (place + 1) / segments - gap;
        canvas.box(stretch(area, vertical, inset + start, end - start, inset), 0,
                   level < pose.share ? light : mix(kWell, light, 0.15));
    }
}

// A null pointer stands for a look with nothing to engrave.
constexpr Look kLooks[] = {
    {"key", nullptr, paintKey},          {"lamp", nullptr, paintLamp},
    {"fader", engraveFader, paintFader}, {"scrollbar", engraveScrollbar, paintScrollbar},
    {"slider", nullptr, paintSlider},    {"meter", nullptr, paintMeter},
};

} // namespace

// The table has static storage, so the span stays valid as long as the program runs.
std::span<const Look> controlLooks() {
    return kLooks;
}

} // namespace zomi::artwork
