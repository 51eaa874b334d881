/*
 * Shows a small text box near the pointer once the user has rested on an element, and hides it on
 * new input or when the pointer leaves the window. update() makes that decision on each call from
 * the last input time, the hovered element and QuickTipVisible. The canvas is made on first use
 * and kept until the scene closes. sceneCloses() must run before the frame goes, because a visible
 * tip relies on FrameForm.
 */
#include "host/quick_tips.h"

#include <utility>

namespace zomi {

void QuickTips::sceneOpens(const AppInfo& application) {
    constexpr int kWindowColor = 5;
    constexpr int kWindowTextColor = 8;
    // The system colours are set first, and the setters below replace them only where the
    // application gives a usable value. Nothing carries over from the scene before.
    style_ = {{}, desktop_.systemColor(kWindowTextColor), desktop_.systemColor(kWindowColor)};
    SetQuicktipForeColor(application.QuickTipForeColor);
    SetQuicktipBackColor(application.QuickTipBackColor);
    SetQuicktipFont(application.QuickTipFont);
    SetQuicktipFontSize(application.QuickTipFontSize);
}

void QuickTips::sceneCloses() {
    HelpPic.reset();
    QuickTipVisible = false;
}

void QuickTips::SetQuicktipForeColor(std::string_view color) {
    assignIfAny(style_.text, toColor(color));
}

void QuickTips::SetQuicktipBackColor(std::string_view color) {
    assignIfAny(style_.background, toColor(color));
}

void QuickTips::SetQuicktipFont(const std::string& fontName) {
    if (!fontName.empty())
        style_.font.name = fontName;
}

void QuickTips::SetQuicktipFontSize(Long size) {
    if (platform::Font::isValidSize(size))
        style_.font.size = size;
}

std::optional<Color> QuickTips::toColor(std::string_view text) const {
    const auto value = toLong(text);
    if (!value)
        return std::nullopt;
    // The top bit marks the number of a system colour.
    return *value < 0 ? desktop_.systemColor(*value & 0xFF)
                      : Color::fromValue(static_cast<std::uint32_t>(*value));
}

void QuickTips::update(platform::Milliseconds now) {
    const ButtonInfo* hovered = tables_.Buttons.find(input_.HoveredElement);
    const Wide idle = now - input_.LastInputTime;
    // With a wait of 500 and the last input at 10000, the user is resting from 10501 on. A
    // LastInputTime of 0 means that no input counts, so no tip appears.
    const bool resting = input_.LastInputTime != 0 && idle > (hovered ? hovered->QuickTipWait : 0);

    if (!QuickTipVisible) {
        if (resting && hovered)
            ShowQuicktip(*hovered);
    } else if (!resting) {
        HideQuickTip();
    } else if (pointerHasLeft(now)) {
        HideQuickTip();
        // Without this the user would still count as resting, and the tip would come back on the
        // next update. Now it takes new input first.
        input_.LastInputTime = 0;
        input_.HoveredElement = 0;
    }
}

bool QuickTips::pointerHasLeft(platform::Milliseconds now) {
    // Asking takes a round trip to the display, which a host that ticks flat out would feel.
    if (std::exchange(lastLook_, now) == now)
        return false;
    const auto pointer = desktop_.pointerPosition();
    // FrameForm is not null here: a tip becomes visible only with a frame, and sceneCloses()
    // clears the flag before the frame goes.
    const Rect FrameRect = stage_.FrameForm->screenBounds();
    return pointer && (pointer->x < FrameRect.left || pointer->x > FrameRect.right() ||
                       pointer->y < FrameRect.top || pointer->y > FrameRect.bottom());
}

void QuickTips::ShowQuicktip(const ButtonInfo& element) {
    if (!QuickTipsEnabled || input_.MouseButtonDown || element.QuickTip.empty() ||
        !stage_.FrameForm || desktop_.pointer() == platform::PointerShape::Hourglass)
        return;
    // A canvas left from an earlier tip in this scene is used again.
    if (!HelpPic)
        HelpPic = stage_.FrameForm->createCanvas();
    if (!HelpPic)
        return;

    constexpr std::size_t kLongestTip = 2048;
    constexpr Long kLongestSide = platform::Window::kLongestSide;
    const auto text = firstCharacters(tables_.textFor(element.QuickTip), kLongestTip);
    const Size extent = text_.measure(text, style_.font, platform::TextLayout::Lines);
    // The margin is 8 across and 2 down, so a text of 100 by 14 gets a box of 108 by 16. Long
    // texts stop at the longest side a window may have.
    const Size size{std::min(extent.width + 8, kLongestSide),
                    std::min(extent.height + 2, kLongestSide)};

    PixelBuffer& image = HelpPic->image();
    image = PixelBuffer(size, style_.background);
    text_.draw(image, image.bounds(), text, style_.font, style_.text, platform::TextLayout::Lines);

    const Point place = placeFor(size);
    HelpPic->setBounds({place.x, place.y, size.width, size.height});
    HelpPic->show();
    HelpPic->raise();
    HelpPic->invalidate(image.bounds());
    HelpPic->update();
    // Set last, so an early return above leaves it false and the next update tries again.
    QuickTipVisible = true;
}

/// Above the pointer where there is room, else below it, and inside the first scene.
Point QuickTips::placeFor(Size box) const {
    constexpr Wide kNearMargin = 2;
    constexpr Wide kFarMargin = 9;
    constexpr Wide kBelowPointer = 28;
    const SzeneInfo* scene = tables_.Szenen.find(1);
    const Wide width = scene ? settings_.scaled(scene->Width).value_or(0) : 0;
    const Wide height = scene ? settings_.scaled(scene->Height).value_or(0) : 0;

    // At 96 dots per inch the gap is 225 * 96 / 1440 = 15 pixels. With the pointer at 200 and a
    // box 20 high, the top is 200 - 15 - 20 = 165.
    const double gap = 225.0 * desktop_.dotsPerInch() / 1440;
    Wide top = static_cast<Wide>(roundHalfEven(input_.PointerY - gap - box.height));
    // With the pointer at 20 and a box 20 high, 24 >= 20 means no room above, so the top becomes
    // 20 + 28 = 48.
    top = box.height + 4 >= input_.PointerY ? input_.PointerY + kBelowPointer
                                            : std::max(top, kNearMargin);
    const Wide left = std::max(Wide{input_.PointerX} - box.width / 2, kNearMargin);
    // The far limit comes last and so wins over the near margin. In a scene 300 wide, a box of 60
    // starts at 300 - 60 - 9 = 231 at most.
    return {saturate(std::min(left, width - box.width - kFarMargin)),
            saturate(std::min(top, height - box.height - kFarMargin))};
}

void QuickTips::HideQuickTip() {
    HelpPic->hide();
    // Redraws the frame at once where the tip has covered it.
    stage_.FrameForm->update();
    QuickTipVisible = false;
}

} // namespace zomi
