/*
 * Draws the still parts of a scene: plate, panels, header, captions, grip and recesses. Each
 * function takes geometry and text from the Item and draws on the Canvas it is handed. The table
 * near the end ties them to the kinds that the skin code looks up.
 */
#include "artwork/looks.h"

#include <algorithm>

namespace zomi::artwork {
namespace {

using namespace palette;

void engraveFaceplate(Canvas& canvas, const Item& item) {
    canvas.box(item.area(), 0, kChassis);
}

void engraveHeader(Canvas& canvas, const Item& item) {
    constexpr int kBrandSize = 28;
    constexpr int kTitleSize = 21;
    const QRect area = item.area();
    const Scale scale = canvas.scale;

    const int pitch = scale(7);
    int left = area.left() + scale(12);
    for (const int bar : {10, 22, 30, 16, 8}) {
        // Halving first and doubling later keeps the height even, so a bar reaches equally far
        // above and below the middle.
        const int half = scale(bar) / 2;
        canvas.box(QRect(left, area.top() + area.height() / 2 - half, scale(4), 2 * half), 2,
                   bar == 30 ? kAmber : kTeal);
        left += pitch;
    }

    // By now left has passed all five bars. setLeft moves one edge only, while translate below
    // moves the whole rectangle.
    QRect words = area;
    words.setLeft(left + scale(10));
    canvas.text(words, "ZOMI", kInk, Qt::AlignLeft, kBrandSize);
    // Both lines stand on the same baseline.
    words.translate(canvas.textWidth("ZOMI", kBrandSize) + scale(14), scale(3));
    canvas.text(words, item.label(), kLegend, Qt::AlignLeft, kTitleSize);
}

void engravePanel(Canvas& canvas, const Item& item) {
    const QRect area = item.area();
    const Scale scale = canvas.scale;
    // Drawn first and set lower, so that the panel leaves just a strip of it showing.
    canvas.box(area.translated(0, scale(2)), 8, kShadow);
    canvas.framedBox(area, 8, kPanel, kEdge);
    canvas.text({area.left() + scale(12), area.top() + scale(10), area.width(), scale(28)},
                item.label(), kInk, Qt::AlignLeft);
}

void engraveLegend(Canvas& canvas, const Item& item) {
    const QString side = item.look("ALIGN");
    canvas.text(item.area(), item.label(), kLegend,
                side == "right"    ? Qt::AlignRight
                : side == "centre" ? Qt::AlignHCenter
                                   : Qt::AlignLeft);
}

void engraveGrip(Canvas& canvas, const Item& item) {
    const int pitch = canvas.scale(8);
    const int dot = canvas.scale(4);
    const QPoint middle = item.area().center();
    for (int column = -2; column <= 1; ++column)
        for (int row = -1; row <= 1; ++row)
            canvas.box(QRect(middle + QPoint(column * pitch + dot, row * pitch - dot / 4),
                             QSize(dot, dot)),
                       2, kKey.lighter(125));
}

/// INDENT widens the well, so that the text of a list or a text field keeps off its sides.
void engraveWell(Canvas& canvas, const Item& item) {
    // A missing INDENT reads as an empty string, which toInt turns into 0.
    const int indent = canvas.scale(item.look("INDENT").toInt());
    drawWell(canvas, item.area().adjusted(-indent, 0, indent, 0));
}

/// The library writes the caption; the picture only has to wipe the last one.
void paintReadout(Canvas& canvas, const Item& item, Pose) {
    canvas.box(item.area(), 0, kWell);
}

// kind() falls back to the element's name, so an ARTWORK entry such as PANEL needs no LOOK.
// Without a paint step, a picture is a plain copy of the faceplate.
constexpr Look kLooks[] = {
    {"faceplate", engraveFaceplate},
    {"HEADER", engraveHeader},
    {"PANEL", engravePanel},
    {"LEGEND", engraveLegend},
    {"grip", engraveGrip},
    {"well", engraveWell},
    {"readout", engraveWell, paintReadout},
};

} // namespace

void drawWell(Canvas& canvas, const QRect& area) {
    // The rim lies outside the area and never gets thinner than two pixels.
    const int rim = std::max(2, canvas.scale(2));
    const QRect recess = area.adjusted(-rim, -rim, rim, rim);
    // Moved down by one pixel, this shows as a line below the recess.
    canvas.box(recess.translated(0, 1), 4, kEdge);
    canvas.framedBox(recess, 4, kWell, kShadow);
}

std::span<const Look> panelLooks() {
    return kLooks;
}

} // namespace zomi::artwork
