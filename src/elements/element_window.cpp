/*
 * Holds what element windows share: the related element that shows their selection, the common
 * event handlers, the placing of the child window and the reading of its look. Rectangle, font and
 * colours are looked up under ElementName, so init() must come before any of them is asked for.
 */
#include "elements/element_window.h"

namespace zomi {

void RelatedElement::resolve(std::string_view name) {
    if (name.empty())
        return;
    HasRelated = true;
    RelatedIndex = tables_.Buttons.numberOf(name);
    const ButtonInfo* element = tables_.Buttons.find(RelatedIndex);
    // Captions go to the bitmap of the passive look, whatever state the element is in. An unknown
    // name sets 0 rather than keeping the bitmap of an earlier element.
    RelatedBitmapIndex = element ? tables_.Bitmaps.numberOf(element->Passive) : 0;
}

void RelatedElement::showCaption(std::string text) {
    painter_.showCaption(tables_.Bitmaps.find(RelatedBitmapIndex),
                         tables_.Buttons.find(RelatedIndex), std::move(text));
}

void ElementWindow::init(std::string name) {
    ElementName = std::move(name);
    scene_.related.resolve(scene_.values.text(ElementName, "related"));
}

platform::WindowEvents ElementWindow::commonEvents(Keys keys) const {
    platform::WindowEvents events;
    // Looks the element up at each move, so a changed number or place is followed. The event
    // counts from the window's corner: with the element at left 200, an x of 15 is noted as 215.
    events.moved = [scene = scene_, name = ElementName](platform::PointerEvent event) {
        const Long index = scene.tables.Buttons.numberOf(name);
        const ButtonInfo* element = scene.tables.Buttons.find(index);
        const Rect area = element ? element->rect() : Rect{};
        scene.input.noteMove({saturate(Wide{area.left} + event.position.x),
                              saturate(Wide{area.top} + event.position.y)},
                             index);
    };
    events.keyDown = [&input = scene_.input, keys](platform::KeyStroke key) {
        if (keys == Keys::GoToHost)
            input.reportKey(key);
        else
            input.noteInput();
    };
    events.focused = [&stage = scene_.stage] {
        if (stage.FrameForm)
            stage.FrameForm->raise();
    };
    return events;
}

void ElementWindow::place(platform::Window& window, platform::WindowEvents events) const {
    window.listen(std::move(events));
    window.setBounds(elementRect());
    window.show();
    // FrameForm must exist here, so call place() only after ensureWindow() has succeeded.
    scene_.stage.FrameForm->update();
}

Rect ElementWindow::elementRect() const {
    const auto value = [this](std::string_view name) {
        return scene_.values.number(ElementName, name).value_or(0);
    };
    // A missing or negative side becomes 0. Only the size is limited; left and top are passed on
    // as they are.
    const Long width = std::clamp(value("width"), 0, platform::Window::kLongestSide);
    const Long height = std::clamp(value("height"), 0, platform::Window::kLongestSide);
    return {value("left"), value("top"), width, height};
}

platform::TextStyle ElementWindow::describedStyle(platform::TextStyle builtIn) const {
    const auto valueOr = [this](std::string_view name, std::string_view otherwise) {
        const std::string value = scene_.values.text(ElementName, name);
        return value.empty() ? std::string(otherwise) : value;
    };
    const auto colorOr = [&](std::string_view name, std::string_view otherwise, Color unreadable) {
        // A missing value and an unreadable one differ: without a backcolor the result is FFFFFF,
        // but a text that is no hex number gives the colour from builtIn.
        const auto value = fromHex(valueOr(name, otherwise));
        return value ? Color::fromValue(*value) : unreadable;
    };

    constexpr Long kUsualSize = 14;
    // A missing size reads as 0 and so becomes the usual 14, while a text that is no number, or a
    // size no font can have, falls back to builtIn.
    Long size = toLong(valueOr("fontsize", "0")).value_or(builtIn.font.size);
    if (size == 0)
        size = kUsualSize;
    else if (!platform::Font::isValidSize(size))
        size = builtIn.font.size;

    platform::TextStyle style;
    style.font = {valueOr("font", "Arial"), scaledFontSize(size)};
    style.background = colorOr("backcolor", "FFFFFF", builtIn.background);
    style.text = colorOr("forecolor", "000000", builtIn.text);
    return style;
}

Long ElementWindow::scaledFontSize(Long points) const {
    const double size = correctedFontSize(points, scene_.desktop);
    // ScaleFactor counts in fortieths, and the 18 rounds in the whole-number division. At 96 dots
    // per inch, 14 points with a factor of 50 give 700 + 18 = 718, and 718 / 40 is 17.
    const Long scaled = floorToLong(size * scene_.settings.ScaleFactor + 18).value_or(0) / 40;
    return platform::Font::isValidSize(scaled) ? scaled : points;
}

} // namespace zomi
