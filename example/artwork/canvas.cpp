/*
 * Draws the shapes and the lettering of the artwork through a QPainter, in scene coordinates. The
 * constructor shifts the scene so that the wanted part falls on the image and remembers that
 * transform, to which turn() goes back. The drawing methods set the pen, brush or font they use,
 * so apart from turn() no call depends on the one before.
 */
#include "artwork/canvas.h"

#include <QFontMetrics>
#include <QLinearGradient>

#include <cmath>

namespace zomi::artwork {

QColor mix(QColor from, QColor to, double share) {
    // From 100 to 200 a share of 0.25 gives 125. Alpha is not carried over, so the result is
    // opaque.
    const auto channel = [share](int a, int b) { return qRound(std::lerp(a, b, share)); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue())};
}

QBrush shaded(const QRectF& area, QColor color) {
    // The gradient is tied to the position of the area, so the brush suits only what is drawn
    // there.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, color.lighter(112));
    gradient.setColorAt(1, color.darker(114));
    return gradient;
}

Canvas::Canvas(QImage& image, QPoint origin, Scale classScale)
    : scale(classScale), painter_(&image) {
    painter_.setRenderHint(QPainter::Antialiasing);
    // With an origin of 300, 200 the scene's point 310, 205 lands on 10, 5.
    painter_.translate(-origin);
    upright_ = painter_.transform();
}

void Canvas::box(const QRectF& area, double radius, const QBrush& fill) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(fill);
    painter_.drawRoundedRect(area, scale.exact(radius), scale.exact(radius));
}

void Canvas::framedBox(const QRect& area, double radius, const QBrush& fill, QColor outline) {
    // The outline is a full box of which the smaller one on top leaves a rim, so a translucent
    // fill would let its colour through.
    box(area, radius, outline);
    box(area.adjusted(1, 1, -1, -1), radius - 1, fill);
}

void Canvas::disc(QPointF centre, double pixelRadius, const QBrush& fill) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(fill);
    painter_.drawEllipse(centre, pixelRadius, pixelRadius);
}

void Canvas::ring(QPointF centre, double pixelRadius, double width, QColor color) {
    painter_.setPen(QPen(color, scale.exact(width)));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(centre, pixelRadius, pixelRadius);
}

void Canvas::stroke(const QPolygonF& points, double width, QColor color) {
    painter_.setPen(QPen(color, scale.exact(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawPolyline(points);
}

void Canvas::shape(const QPolygonF& corners, QColor color) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color);
    painter_.drawPolygon(corners);
}

QFont Canvas::font(int size) const {
    QFont face("Liberation Sans");
    // Rounds up unless the excess is 0.3 or less: 10.2 stays 10, and 10.5 becomes 11.
    face.setPixelSize(static_cast<int>(std::ceil(scale.exact(size) - 0.3)));
    face.setBold(true);
    face.setStyleStrategy(QFont::NoSubpixelAntialias);
    // Turned lettering would jitter if it were fitted to the pixels.
    face.setHintingPreference(painter_.transform().isRotating() ? QFont::PreferNoHinting
                                                                : QFont::PreferFullHinting);
    return face;
}

int Canvas::textWidth(const QString& line, int size) const {
    return QFontMetrics(font(size)).horizontalAdvance(line);
}

void Canvas::text(const QRect& area, const QString& line, QColor color, Qt::Alignment side,
                  int size) {
    const int spare = area.width() - textWidth(line, size);
    // Negative for a line wider than the area, which then sticks out on the left, or on both sides
    // when centred.
    const int indent = side == Qt::AlignLeft ? 0 : side == Qt::AlignRight ? spare : spare / 2;
    const int capitals = QFontMetrics(font(size)).tightBoundingRect("H").height();
    painter_.setFont(font(size));
    painter_.setPen(color);
    // The height given is that of the baseline. With an area 40 high and capitals of 12 it is 26
    // below the top, which leaves 14 above and 14 below the letters.
    painter_.drawText(area.left() + indent, area.top() + (area.height() + capitals) / 2, line);
}

void Canvas::turn(QPointF centre, double degrees) {
    // Starting from the stored transform keeps turns from adding up, and an angle of 0 sets the
    // scene upright again. The translation written last acts on the points first.
    painter_.setTransform(upright_);
    painter_.translate(centre);
    painter_.rotate(degrees);
    painter_.translate(-centre);
}

} // namespace zomi::artwork
