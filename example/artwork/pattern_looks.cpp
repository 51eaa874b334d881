#include "artwork/looks.h"

#include "base/numbers.h"

namespace zomi::artwork {
namespace {

using namespace palette;

constexpr int kColumns = 16;
constexpr int kRows = 25;

/// Where the library lets the cell begin, of `count` cells over `length` pixels.
int cellEdge(int length, int count, int cell) {
    return roundToLong(static_cast<double>(length) / count * cell).value_or(0);
}

QRect rowOf(const QRect& area, int row) {
    const int top = cellEdge(area.height(), kRows, row);
    return {area.left(), area.top() + top, area.width(),
            cellEdge(area.height(), kRows, row + 1) - top};
}

/// The bottom row is a C, and each row above it a semitone higher.
int semitoneOf(int row) {
    return (kRows - 1 - row) % 12;
}

bool isBlackKey(int row) {
    const int semitone = semitoneOf(row);
    return semitone % 2 == (semitone < 5 ? 1 : 0);
}

void engraveKeyboard(Canvas& canvas, const Item& item) {
    const QRect area = item.area();
    const QColor ivory = mix(kLegend, kInk, 0.6);
    drawWell(canvas, area);
    canvas.box(area, 2, ivory);
    for (int row = 1; row < kRows; ++row) {
        const QRect key = rowOf(area, row);
        if (isBlackKey(row)) {
            canvas.box(QRect(key.left(), key.center().y() + 1, key.width(), 1), 0, kKey);
            canvas.box(key.adjusted(0, 1, -key.width() * 2 / 5, 0), 1, kWell);
        } else if (!isBlackKey(row - 1)) {
            canvas.box(QRect(key.left(), key.top(), key.width(), 1), 0, kKey);
        }
    }
}

void engraveGrid(Canvas& canvas, const Item& item) {
    drawWell(canvas, item.area());
}

/// The library copies single cells out of the lit pictures, so those have every cell set.
void paintGrid(Canvas& canvas, const Item& item, Pose pose) {
    const QRect area = item.area();
    // What is copied has the same size for every cell, though the cells differ by a pixel.
    const QSize copied(cellEdge(area.width(), kColumns, 1), cellEdge(area.height(), kRows, 1));
    canvas.box(area, 0, kWell);

    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            QRect cell = rowOf(area, row);
            cell.setLeft(area.left() + cellEdge(area.width(), kColumns, column));
            cell.setRight(area.left() + cellEdge(area.width(), kColumns, column + 1) - 1);

            const double brightness = (isBlackKey(row) ? 0.14 : 0.34) + (column / 4 % 2 ? 0 : 0.16);
            const QColor tint = semitoneOf(row) == 0 ? mix(kKey, kTeal, 0.2) : kKey;
            canvas.box(cell.adjusted(1, 1, 0, 0), 0, mix(kWell, tint, brightness));
            if (pose.face == Face::Resting)
                continue;
            const QRect pad = (cell & QRect(cell.topLeft(), copied)).adjusted(1, 1, 0, 0);
            canvas.box(pad, 2, pose.face == Face::Lit ? kTeal : kAmber);
        }
    }
}

constexpr Look kLooks[] = {
    {"KEYBOARD", engraveKeyboard},
    {"grid", engraveGrid, paintGrid},
};

} // namespace

std::span<const Look> patternLooks() {
    return kLooks;
}

} // namespace zomi::artwork
