#pragma once

#include "platform/text_painter.h"

#include <QFont>
#include <QString>

namespace zomi::platform {

/// Scenes are laid out in pixels, so text keeps its size whatever the screen claims.
constexpr Long kDotsPerInch = 96;

/// scale is the number of screen pixels that Qt makes of one of its own.
QFont toQFont(const Font& font, qreal scale = 1);

/// Clipped to area. flags are Qt's, for alignment and text.
void drawText(PixelBuffer& image, Rect area, const QString& text, const Font& font, Color color,
              int flags);

} // namespace zomi::platform
