#pragma once

#include "base/trace.h"
#include "description/settings.h"
#include "description/tables.h"
#include "elements/stage.h"
#include "platform/desktop.h"

namespace zomi {

/// Skins are drawn for 96 dots per inch. On another screen, this many points give the same pixels.
double correctedFontSize(double points, platform::Desktop& desktop);

/// Draws the text of a bitmap record over an element.
class Captions {
public:
    Captions(Stage& stage, const Tables& tables, const Settings& settings,
             platform::TextPainter& text, platform::Desktop& desktop, const Trace& trace)
        : stage_(stage), tables_(tables), settings_(settings), text_(text), desktop_(desktop),
          trace_(trace) {}

    /// Centred on one line and shortened to fit. It shows at the window's next repaint.
    void PaintCaption(const BitmapInfo& bitmap, Rect element);

private:
    void takeStyle(const BitmapInfo& bitmap);
    std::string fitted(std::string text, Long width);

    Stage& stage_;
    const Tables& tables_;
    const Settings& settings_;
    platform::TextPainter& text_;
    platform::Desktop& desktop_;
    const Trace& trace_;
};

} // namespace zomi
