#include "elements/captions.h"

namespace zomi {
namespace {

constexpr std::string_view kEllipsis = "...";

/// More than any element has room for; spares measuring the rest.
constexpr std::size_t kLongestCaption = 2048;

/// A single ampersand would not be shown, but underline the next character.
std::string withAmpersandsDoubled(std::string_view text) {
    constexpr int kMostDoubled = 100;
    std::string result;
    int doubled = 0;
    for (const char character : text) {
        result += character;
        if (character == '&' && doubled++ < kMostDoubled)
            result += '&';
    }
    return result;
}

} // namespace

double correctedFontSize(double points, platform::Desktop& desktop) {
    return points * 96 / desktop.dotsPerInch();
}

void Captions::PaintCaption(const BitmapInfo& bitmap, Rect element) {
    const TraceScope scope(trace_, "");
    if (!stage_.FrameForm)
        return;
    takeStyle(bitmap);
    const auto text = firstCharacters(tables_.textFor(bitmap.Text), kLongestCaption);
    text_.draw(stage_.FrameForm->image(), element,
               fitted(withAmpersandsDoubled(text), element.width), stage_.captionStyle.font,
               stage_.captionStyle.text, platform::TextLayout::Caption);
    stage_.FrameForm->invalidate(element);
}

void Captions::takeStyle(const BitmapInfo& bitmap) {
    platform::TextStyle& style = stage_.captionStyle;
    if (!bitmap.Font.empty())
        style.font.name = bitmap.Font;
    // The size to correct is the one that the font really gets, in whole pixels, so a caption is
    // no taller than the skin was drawn for.
    if (const auto size = floorToLong(correctedFontSize(text_.madeSize(bitmap.FontSize), desktop_));
        size && platform::Font::isValidSize(*size))
        style.font.size = *size;
    style.font.bold = containsNoCase(bitmap.Style, "bold");

    // The skins of these two modes put a prefix before the digits.
    const bool prefixed = settings_.mode() == Mode::Tavik || settings_.mode() == Mode::Kestal;
    if (const auto value = fromHex(withoutFirst(bitmap.Color, prefixed ? 2 : 0)))
        style.text = Color::fromValue(*value);
}

std::string Captions::fitted(std::string text, Long width) {
    const auto fits = [&](std::string_view line) {
        return text_.measure(line, stage_.captionStyle.font, platform::TextLayout::Caption).width <=
               width;
    };
    const auto shortened = [&](std::size_t kept) {
        return std::string(firstCharacters(text, kept)).append(kEllipsis);
    };

    const std::size_t length = characterCount(text);
    if (length <= kEllipsis.size() + 1 || fits(text))
        return text;

    // Bisect for the most characters that fit before the dots; one always stays.
    std::size_t low = 1;
    std::size_t high = length - 1 - (text.ends_with(kEllipsis) ? kEllipsis.size() : 0);
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        if (fits(shortened(middle)))
            low = middle;
        else
            high = middle - 1;
    }
    return shortened(low);
}

} // namespace zomi
