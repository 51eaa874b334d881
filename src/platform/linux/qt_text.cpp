/*
 * Measures text and draws it into pixel buffers with Qt's fonts. Measuring and drawing share the
 * same font conversion, line endings and layout flags, so that a measured size fits what is drawn
 * later. drawText() paints directly in the buffer's memory and is also what the list box uses for
 * its rows.
 */
#include "platform/linux/qt_text.h"

#include "platform/linux/services.h"
#include "platform/linux/toolkit.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace zomi::platform {
namespace {

constexpr qreal kPointsPerInch = 72;

int flagsOf(TextLayout layout) {
    return Qt::TextShowMnemonic |
           (layout == TextLayout::Caption ? Qt::TextSingleLine | int{Qt::AlignCenter}
                                          : int{Qt::AlignHCenter | Qt::AlignTop});
}

QString withLineFeeds(std::string_view text) {
    // Pairs are replaced first; otherwise each would turn into two line breaks.
    return toQString(text)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(u'\r', u'\n');
}

class QtTextPainter final : public TextPainter {
public:
    double madeSize(Long points) override { return madeFontSize(points, kDotsPerInch); }

    Size measure(std::string_view text, const Font& font, TextLayout layout) override {
        if (!Font::isValidSize(font.size) || !Toolkit::start())
            return {};
        const QSize size = QFontMetrics(toQFont(font)).size(flagsOf(layout), withLineFeeds(text));
        return {size.width(), size.height()};
    }

    void draw(PixelBuffer& image, Rect area, std::string_view text, const Font& font, Color color,
              TextLayout layout) override {
        if (Toolkit::start())
            drawText(image, area, withLineFeeds(text), font, color, flagsOf(layout));
    }
};

} // namespace

QFont toQFont(const Font& font, qreal scale) {
    QFont result(toQString(font.name));
    // Points become pixels: size 12 gives 96 * 12 / 72 = 16, or 8 at a scale of 2. Qt accepts no
    // pixel size below 1.
    result.setPixelSize(
        std::max(qRound(qreal{kDotsPerInch} * font.size / kPointsPerInch / scale), 1));
    result.setBold(font.bold);
    result.setItalic(false);
    result.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    return result;
}

void drawText(PixelBuffer& image, Rect area, const QString& text, const Font& font, Color color,
              int flags) {
    const Rect clip = area.intersected(image.bounds());
    if (clip.empty() || !Font::isValidSize(font.size))
        return;
    // A view of the clipped part without a copy: it starts at the clip's corner but steps by the
    // whole image's row length. It must not outlive the image.
    QImage target(reinterpret_cast<uchar*>(image.row(clip.top) + clip.left), clip.width,
                  clip.height, image.width() * qsizetype{sizeof(Pixel)}, QImage::Format_RGB32);
    QPainter painter(&target);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(toQFont(font));
    painter.setPen(QColor(color.pixel()));
    // Text is aligned in the full area, which may start before the clip: with area.left -10 and a
    // clip at 0, it begins at -10.
    painter.drawText(QRectF(static_cast<qreal>(Wide{area.left} - clip.left),
                            static_cast<qreal>(Wide{area.top} - clip.top), area.width, area.height),
                     flags, text);
}

std::unique_ptr<TextPainter> createTextPainter() {
    return std::make_unique<QtTextPainter>();
}

} // namespace zomi::platform
