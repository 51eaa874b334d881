/*
 * Draws ten faders with the curve through them, and turns pointer positions into values. Painting
 * and pointer handling build the same layout from the size, so a press looks for a handle where it
 * was drawn. A press takes a grip on one band, and drags then move that band by the pointer's row
 * alone. Until release, the grip also decides which handle is highlighted.
 */
#include "engines/equalizer_control.h"

#include "base/shapes.h"

#include <algorithm>
#include <cmath>

namespace zomi::engines {
namespace {

constexpr int kBands = Zm_equalizer::kBands;
constexpr float kFlat = Zm_equalizer::kFlat;
constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};

using Values = std::array<float, kBands>;

bool isBand(int band) {
    return band >= 0 && band < kBands;
}

/// The nearest odd number: a shape of that extent around the middle of a pixel has sharp edges.
double odd(double extent) {
    // 4 becomes 5, while 5 and 5.5 both give 5.
    return 2 * std::floor(extent / 2) + 1;
}

double middleOfPixel(double position) {
    return std::floor(position) + 0.5;
}

/// Where things are in a control that is not empty.
struct Layout {
    explicit Layout(Size size)
        : width(size.width), height(size.height), margin(std::floor(width / 40)),
          pitch((width - 2 * margin) / kBands),
          handleWidth(odd(std::clamp(pitch * 0.55, 3.0, 25.0))),
          handleHeight(odd(std::clamp(height / 14, 6.0, 13.0))),
          centre(middleOfPixel((height - 1) / 2)),
          reach(std::max(1.0, std::floor(centre - handleHeight / 2 - 2 - height / 40))) {}

    double x(int band) const { return middleOfPixel(margin + pitch * (band + 0.5)); }
    double y(double value) const { return centre - (value - kFlat) * 2 * reach; }
    double valueAt(double y) const { return kFlat + (centre - y) / (2 * reach); }
    // Each band owns a column one pitch wide: with margin 10 and pitch 38, x = 100.5 gives 2.38
    // and so band 2. The clamp lends the margins to the outermost bands.
    int bandAt(double x) const {
        return static_cast<int>(std::clamp((x - margin) / pitch, 0.0, kBands - 1.0));
    }

    // Fields are initialised in the order declared here, and later ones are computed from earlier
    // ones, so moving one could make it read a value not yet set.
    double width;
    double height;
    double margin;
    /// From one track to the next.
    double pitch;
    double handleWidth;
    double handleHeight;
    double centre;
    /// From the centre line to either end of a track.
    double reach;
};

/// The response at a position counted in bands: a cubic through the values that is level at every
/// peak and dip, so it never shows a boost that no fader asks for.
double responseAt(const Values& values, double position) {
    const auto value = [&](int band) -> double { return values[std::clamp(band, 0, kBands - 1)]; };
    // The harmonic mean of the steps on either side, which leans to the smaller: steps 0.2 and 0.1
    // give 0.133. Steps of opposite sign, or a zero step, give 0, which also rules out dividing by
    // zero.
    const auto slope = [&](int band) {
        const double before = value(band) - value(band - 1);
        const double after = value(band + 1) - value(band);
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    };
    const auto band = static_cast<int>(std::floor(position));
    const double t = position - band;
    // A smooth blend of the two values plus a slope term that vanishes at t = 0 and t = 1, so the
    // curve passes through the fader values themselves.
    return value(band) + (value(band + 1) - value(band)) * t * t * (3 - 2 * t) +
           t * (1 - t) * (slope(band) * (1 - t) - slope(band + 1) * t);
}

class Painter {
public:
    Painter(PixelBuffer& image, Size size, const Zm_equalizer::Colors& colors)
        : image_(image), layout_(size), colors_(colors) {}

    /// A recessed panel: shaded at the top, with a faint lip at the bottom.
    void ground() {
        for (Long y = 0; y < image_.height(); ++y) {
            const auto depth = static_cast<float>(y / layout_.height);
            const Pixel lit = mix(colors_.back.pixel(), colors_.fore.pixel(), 0.04F * depth);
            std::fill_n(image_.row(y), image_.width(),
                        mix(lit, kBlack.pixel(), 0.5F / static_cast<float>(1 + y)));
        }
        rule(layout_.height - 0.5, 0.1F);
    }

    void scale() {
        const int steps = layout_.reach >= 40 ? 8 : 4;
        const double tick = odd(layout_.handleWidth * 0.7);
        for (int step = 0; step <= steps; ++step) {
            const double value = static_cast<double>(step) / steps;
            const double y = middleOfPixel(layout_.y(value));
            // True at the quarters of the range: at every step out of 4, at every second out of 8.
            // The middle one, flat, is the strongest.
            if (step * 4 % steps == 0)
                rule(y, step * 2 == steps ? 0.3F : 0.05F);
            for (int band = 0; band < kBands; ++band)
                fillBox(image_, {layout_.x(band), y}, tick, 1, 0, {colors_.fore, 0.17F});
        }
    }

    void curve(const Values& values) {
        std::vector<Vertex> path;
        for (Long x = 0; x < image_.width(); ++x) {
            // Undoes Layout::x() but for its rounding, so whole positions fall on the tracks.
            const double position = (x + 0.5 - layout_.margin) / layout_.pitch - 0.5;
            path.push_back({x + 0.5, layout_.y(responseAt(values, position))});
            shadeColumn(x, path.back().y);
        }
        const double width = std::clamp(layout_.height / 90, 1.4, 2.2);
        strokePath(image_, path, 3.5 * width, {colors_.line1, 0.12F});
        strokePath(image_, path, width, {colors_.line1});
    }

    void track(int band, float value) {
        const double x = layout_.x(band);
        const double y = layout_.y(value);
        const double slot = odd(std::max(3.0, layout_.handleWidth / 5));
        const double length = 2 * layout_.reach + slot;
        fillBox(image_, {x, layout_.centre}, slot + 2, length + 2, slot, {colors_.fore, 0.1F});
        fillBox(image_, {x, layout_.centre}, slot, length, slot, {kBlack, 0.8F});
        // The extra pixel leaves a mark on the centre line when the value is flat and the distance
        // is 0.
        fillBox(image_, {x, (y + layout_.centre) / 2}, slot - 2, std::abs(y - layout_.centre) + 1,
                0, {colors_.line2, 0.85F});
    }

    void handle(int band, float value, bool held) {
        const Vertex at{layout_.x(band), middleOfPixel(layout_.y(value))};
        const double width = layout_.handleWidth;
        const double height = layout_.handleHeight;
        const double radius = height / 4;
        // Painted from back to front: glow, shadow, rim, face, highlight, mark. Later boxes cover
        // parts of earlier ones, so the order matters.
        if (held)
            fillBox(image_, at, width + 6, height + 6, radius + 3, {colors_.line2, 0.3F});
        fillBox(image_, {at.x, at.y + 1.5}, width + 2, height + 2, radius + 1, {kBlack, 0.45F});
        fillBox(image_, at, width, height, radius, {held ? colors_.line2 : colors_.fore});
        fillBox(image_, at, width - 2, height - 2, radius - 1, {colors_.back, 0.82F});
        fillBox(image_, {at.x, at.y - height / 4 + 0.25}, width - 2, height / 2 - 1.5, radius - 1,
                {kWhite, 0.13F});
        fillBox(image_, at, width - 2 * std::floor(radius + 1), 1, 0, {colors_.line2});
    }

private:
    void rule(double y, float opacity) {
        fillBox(image_, {layout_.width / 2, y}, layout_.width, 1, 0, {colors_.fore, opacity});
    }

    /// Tints the gap between curve and centre line, more strongly far from the centre.
    void shadeColumn(Long x, double curveY) {
        // Rows are addressed directly below, so both limits are held inside the image, which may
        // be lower than the layout.
        const double bottom = std::min<double>(std::max(curveY, layout_.centre), image_.height());
        for (auto y = static_cast<Long>(std::max(0.0, std::min(curveY, layout_.centre)));
             y < bottom; ++y) {
            const double away = std::abs(y + 0.5 - layout_.centre) / layout_.reach;
            Pixel& pixel = image_.row(y)[x];
            pixel = mix(pixel, colors_.line1.pixel(), static_cast<float>(0.07 + 0.25 * away));
        }
    }

    PixelBuffer& image_;
    Layout layout_;
    const Zm_equalizer::Colors& colors_;
};

} // namespace

void Zm_equalizer::SetSliderValue(int band, float value) {
    if (isBand(band))
        values_[band] = std::isnan(value) ? kFlat : std::clamp(value, 0.0F, 1.0F);
}

float Zm_equalizer::SliderValue(int band) const {
    return isBand(band) ? values_[band] : kFlat;
}

void Zm_equalizer::paint(PixelBuffer& image) const {
    // A canvas of its own keeps the drawing inside the control.
    PixelBuffer canvas(image.bounds().intersected({0, 0, size_.width, size_.height}).size());
    if (canvas.empty())
        return;
    // The layout follows size_, not the canvas, so a smaller image crops the control instead of
    // shrinking it.
    Painter painter(canvas, size_, colors_);
    painter.ground();
    painter.scale();
    for (int band = 0; band < kBands; ++band)
        painter.track(band, values_[band]);
    // After the tracks and before the handles, so that the curve runs over the slots but does not
    // hide a handle.
    painter.curve(values_);
    for (int band = 0; band < kBands; ++band)
        painter.handle(band, values_[band], grip_ && grip_->band == band);
    image.copy(canvas.bounds(), canvas, {});
}

bool Zm_equalizer::press(Point pointer) {
    release();
    const Vertex at{pointer.x + 0.5, pointer.y + 0.5};
    if (!Rect{0, 0, size_.width, size_.height}.surrounds(at.x, at.y))
        return false;

    // Handles are small, so a near miss still takes hold of one.
    constexpr double kSlack = 2;
    const Layout layout(size_);
    const int band = layout.bandAt(at.x);
    const double offset = layout.y(values_[band]) - at.y;
    const bool onHandle = std::abs(offset) <= layout.handleHeight / 2 + kSlack;
    // On a handle the grip keeps the distance to its middle, so the handle does not jump and no
    // value changes yet. Elsewhere the offset is 0 and follow() brings the handle to the pointer
    // at once.
    const Grip& grip = grip_.emplace(Grip{band, onHandle ? offset : 0, pointer.y});
    return !onHandle && follow(grip);
}

bool Zm_equalizer::drag(Point pointer) {
    // A sideways movement leaves the value as it is, with no rounding to a pixel row.
    if (!grip_ || grip_->pointerY == pointer.y)
        return false;
    grip_->pointerY = pointer.y;
    return follow(*grip_);
}

bool Zm_equalizer::follow(const Grip& grip) {
    const Layout layout(size_);
    const double y = grip.pointerY + 0.5 + grip.offset;
    // The row of the centre line means exactly flat, wherever the handle was gripped.
    const bool centred = std::abs(y - layout.centre) <= 0.5;
    const float before = values_[grip.band];
    SetSliderValue(grip.band, centred ? kFlat : static_cast<float>(layout.valueAt(y)));
    // Compared after clamping, so dragging on past the end of a track reports no change.
    return values_[grip.band] != before;
}

} // namespace zomi::engines
