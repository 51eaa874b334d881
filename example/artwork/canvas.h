#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace zomi::artwork {

namespace palette {
constexpr QColor kChassis{0x15, 0x1a, 0x21};
constexpr QColor kPanel{0x23, 0x2a, 0x34};
constexpr QColor kEdge{0x33, 0x3d, 0x4a};
constexpr QColor kShadow{0x0a, 0x0d, 0x11};
/// The ground on which the engines draw waves and the equalizer.
constexpr QColor kWell{0x10, 0x15, 0x1b};
constexpr QColor kKey{0x39, 0x44, 0x52};
constexpr QColor kLegend{0x9b, 0xa8, 0xb7};
constexpr QColor kInk{0xd5, 0xdd, 0xe6};
constexpr QColor kTeal{0x2f, 0xd4, 0xc4};
constexpr QColor kAmber{0xff, 0xb3, 0x47};
constexpr QColor kRed{0xff, 0x62, 0x5c};
} // namespace palette

/// `share` of the way from one colour to the other.
QColor mix(QColor from, QColor to, double share);

/// From the lengths of the layout, which are those of class 1280, to the pixels of one class.
struct Scale {
    int factor = 0;

    /// Rounds as the library does, so that a picture is exactly as large as its element.
    int operator()(int length) const { return (length * factor + 18) / 40; }
    double exact(double length) const { return length * factor / 40; }
};

/// Draws in the pixels of the scene, whichever part of it the image shows. Rectangles are pixels,
/// so edges stay sharp in every class; radii and type sizes are lengths of the layout.
class Canvas {
public:
    /// Legends of this size are still legible in the smallest class.
    static constexpr int kLegendSize = 17;

    /// The scene's point `origin` is the image's first pixel.
    Canvas(QImage& image, QPoint origin, Scale classScale);

    void box(const QRectF& area, double radius, const QBrush& fill);
    /// A box with an outline of one pixel inside the area.
    void framedBox(const QRect& area, double radius, const QBrush& fill, QColor outline);
    void disc(QPointF centre, double pixelRadius, const QBrush& fill);
    void ring(QPointF centre, double pixelRadius, double width, QColor color);
    void stroke(const QPolygonF& points, double width, QColor color);
    void shape(const QPolygonF& corners, QColor color);

    /// One line, with its capitals centred between the top and the bottom of the area.
    void text(const QRect& area, const QString& line, QColor color,
              Qt::Alignment side = Qt::AlignHCenter, int size = kLegendSize);
    int textWidth(const QString& line, int size = kLegendSize) const;

    /// Until the next call, draws as if the scene were turned clockwise about the point.
    void turn(QPointF centre, double degrees);

    const Scale scale;

private:
    QFont font(int size) const;

    QPainter painter_;
    QTransform upright_;
};

/// Lit from above.
QBrush shaded(const QRectF& area, QColor color);

} // namespace zomi::artwork
