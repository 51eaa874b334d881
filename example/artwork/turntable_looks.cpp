/*
 * Paints a turntable in three layers: the record, its label and the tone arm. The record takes
 * only a canvas and an item, while the label and the arm also take a pose that decides the angle
 * or the lit state. Sizes are fractions of the item's radius or go through the canvas scale, so
 * the picture keeps its proportions. turntableLooks hands out the table that ties each painter to
 * a name.
 */
#include "artwork/looks.h"

#include <QConicalGradient>

#include <cmath>

namespace zomi::artwork {
namespace {

using namespace palette;

constexpr QColor kVinyl{0x0c, 0x0e, 0x12};

void engraveRecord(Canvas& canvas, const Item& item) {
    // QRectF matters here: for a width of 100, QRect's integer centre would be 49, not 50, and the
    // turned parts would wobble around it.
    const QPointF centre = QRectF(item.area()).center();
    const double radius = item.area().width() / 2.0;
    canvas.disc(centre + QPointF(0, canvas.scale.exact(3)), radius, kShadow);
    canvas.disc(centre, radius, shaded(item.area(), kKey.lighter(135)));

    // 72 dots stand 5 degrees apart. They lie between 0.961 and 0.983 of the radius, outside the
    // sheen disc of 0.942 that is painted later and would cover them.
    constexpr int kStrobeDots = 72;
    for (int dot = 0; dot < kStrobeDots; ++dot) {
        canvas.turn(centre, 360.0 * dot / kStrobeDots);
        canvas.disc(centre + QPointF(radius * 0.972, 0), radius * 0.011, kLegend);
    }
    // Back to zero, or the sheen and grooves would inherit the last dot's 355 degrees.
    canvas.turn(centre, 0);

    // Two opposite highlights, at 0.07 and 0.57 of the circle. The stops around them are plain
    // vinyl, so no seam shows where the gradient closes.
    QConicalGradient sheen(centre, 35);
    for (const double half : {0.0, 0.5}) {
        sheen.setColorAt(half, kVinyl);
        sheen.setColorAt(half + 0.07, mix(kVinyl, kLegend, 0.24));
        sheen.setColorAt(half + 0.16, kVinyl);
    }
    canvas.disc(centre, radius * 0.942, sheen);

    constexpr int kGrooves = 19;
    for (int groove = 0; groove < kGrooves; ++groove) {
        // Grooves 0, 6, 12 and 18 are the dark, wide ones, so they frame three tracks from 0.46 to
        // 0.9 of the radius.
        const bool betweenTracks = groove % 6 == 0;
        canvas.ring(centre, radius * std::lerp(0.46, 0.9, groove / (kGrooves - 1.0)),
                    betweenTracks ? 1.6 : 0.8,
                    betweenTracks ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 18));
    }
}

/// The record's label, turned by the angle that the frame stands for.
void paintDisc(Canvas& canvas, const Item& item, Pose pose) {
    const QRect area = item.area();
    const QPointF centre = QRectF(area).center();
    const double radius = area.width() / 2.0 - 1;
    canvas.disc(centre, radius, item.accent());
    canvas.ring(centre, radius * 0.9, 1.2, item.accent().darker(150));

    // Never quite upright, so that the lettering is drawn the same way in every frame.
    canvas.turn(centre, std::lerp(item.value("MIN"), item.value("MAX"), pose.share) + 0.01);
    canvas.text(area.adjusted(0, canvas.scale(10), 0, -area.height() / 2), "ZOMI", kWell,
                Qt::AlignHCenter, 22);
    canvas.stroke({centre + QPointF(0, radius * 0.34), centre + QPointF(0, radius * 0.72)}, 6,
                  kWell);
    canvas.disc(centre, canvas.scale.exact(6), kWell);
    canvas.disc(centre, canvas.scale.exact(3.5), kInk);
}

/// At rest beside the record; lit, it has swung onto it.
void paintArm(Canvas& canvas, const Item& item, Pose pose) {
    const QRectF area = item.area();
    const QPointF pivot(area.left() + area.width() * 0.72, area.top() + area.height() * 0.17);
    // Turns an offset from the pivot into a point on the canvas.
    const auto at = [&](double x, double y) {
        return pivot + QPointF(canvas.scale.exact(x), canvas.scale.exact(y));
    };
    const bool playing = pose.face == Face::Lit;

    canvas.disc(at(0, 2), canvas.scale.exact(29), kShadow);
    canvas.disc(pivot, canvas.scale.exact(28), shaded({at(-28, -28), at(28, 28)}, kKey));
    canvas.ring(pivot, canvas.scale.exact(21), 2, playing ? item.accent() : kChassis);
    canvas.box({at(0, 118), at(22, 130)}, 3, kShadow);

    // What is painted before this turn stays fixed; everything after it swings with the arm, 20
    // degrees between rest and playing.
    canvas.turn(pivot, playing ? 15 : -5);
    const QPolygonF tube{at(0, -30), at(0, 150), at(-12, 190)};
    // at() gives a point, so subtracting the pivot leaves the bare scaled offset for the shadow.
    canvas.stroke(tube.translated(at(3, 3) - pivot), 7, QColor(0, 0, 0, 90));
    canvas.stroke(tube, 7, kLegend);
    canvas.stroke(tube.translated(at(-1, 0) - pivot), 2.5, kInk);
    canvas.box({at(-13, -46), at(13, -24)}, 3, kLegend.darker(125));
    canvas.disc(pivot, canvas.scale.exact(11), kLegend);
    canvas.disc(pivot, canvas.scale.exact(4), kKey);

    canvas.stroke({at(-17, 207), at(2, 213)}, 3, kLegend);
    canvas.shape({at(-19, 183), at(-3, 188), at(-13, 225), at(-32, 219)}, kInk);
    canvas.stroke({at(-18, 207), at(-20, 215)}, 6, playing ? item.accent().darker(115) : kKey);
}

// A look fills either the slot without a pose or the one with it, and leaves the other null.
constexpr Look kLooks[] = {
    {"RECORD", engraveRecord},
    {"disc", nullptr, paintDisc},
    {"arm", nullptr, paintArm},
};

} // namespace

std::span<const Look> turntableLooks() {
    return kLooks;
}

} // namespace zomi::artwork
