#include "engines/scratch_picture.h"

#include <cmath>

namespace zomi::engines {
namespace {

// The needle and the flow have a dark rim, which sets them off against a wave of any colour.
constexpr float kRimShade = 0.75F;
constexpr float kFlowRadius = 1.5F;
constexpr float kRimRadius = 3;
constexpr float kNearest = 255;

/// The levels in a stretch of sound, from -1 to 1.
struct Levels {
    float lowest = 0;
    float highest = 0;
    float rms = 0;
};

Levels levelsOf(std::span<const float> samples) {
    Levels levels{samples.front(), samples.front()};
    double energy = 0;
    for (const float sample : samples) {
        levels.lowest = std::min(levels.lowest, sample);
        levels.highest = std::max(levels.highest, sample);
        energy += sample * sample;
    }
    levels.rms = static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
    return levels;
}

/// Shades a column between two levels, with soft ends and at least one pixel high.
void drawBar(PixelBuffer& image, Long x, float lowest, float highest, Color color, float strength) {
    constexpr float kFullScale = 0.46F;
    const auto height = static_cast<float>(image.height());
    const auto rowOf = [&](float level) {
        return height * (0.5F - kFullScale * std::clamp(level, -1.0F, 1.0F));
    };
    const float top = rowOf(highest) - 0.5F;
    const float bottom = rowOf(lowest) + 0.5F;
    for (Long y = std::max(static_cast<Long>(top), 0); y < image.height() && y < bottom; ++y) {
        const float covered = std::min<float>(y + 1, bottom) - std::max<float>(y, top);
        image.row(y)[x] = mix(image.row(y)[x], color.pixel(), covered * strength);
    }
}

} // namespace

ScratchPicture::ScratchPicture(Size size) : wave_(size, kBackground), shown_(wave_) {}

void ScratchPicture::drawWave(const AudioClip& clip, Color color) {
    constexpr float kPeakStrength = 0.6F;

    wave_.fill(wave_.bounds(), kBackground);
    const std::int64_t frames = clip.frames();
    for (Long x = 0; x < wave_.width(); ++x) {
        // Columns overlap by a frame, which joins them into a line where the wave is short.
        const std::int64_t first = frames * x / wave_.width();
        const std::int64_t end = std::min(frames * (x + 1) / wave_.width() + 1, frames);
        const auto [lowest, highest, rms] = levelsOf(
            std::span(clip.samples)
                .subspan(first * platform::kChannels, (end - first) * platform::kChannels));
        drawBar(wave_, x, lowest, highest, color, kPeakStrength);
        drawBar(wave_, x, std::clamp(-rms, lowest, highest), std::clamp(rms, lowest, highest),
                color, 1);
    }
    changed_ = true;
}

void ScratchPicture::placeNeedle(Long x) {
    // The needle's range includes the width itself, and it should not vanish there.
    if (x == wave_.width())
        --x;
    changed_ |= needle_ != x;
    needle_ = x;
}

void ScratchPicture::eraseFlow() {
    changed_ |= !nearness_.empty();
    nearness_.clear();
}

void ScratchPicture::drawFlow(FlowCurve curve, FlowChart chart) {
    constexpr double kStepsPerRow = 2;

    nearness_.assign(static_cast<std::size_t>(wave_.width()) * wave_.height(), 0);
    chart.include(curve.end());
    const auto spotAt = [&](double time) {
        return Spot{chart.xOf(curve.at(time).position), chart.yOf(time)};
    };
    const double rows = chart.yOf(curve.end() - curve.begin());
    const auto steps = static_cast<Wide>(rows * kStepsPerRow) + 1;
    Spot from = spotAt(curve.begin());
    for (Wide step = 1; step <= steps; ++step) {
        const Spot to =
            spotAt(std::lerp(curve.begin(), curve.end(), static_cast<double>(step) / steps));
        inkAround(from, to);
        from = to;
    }
    changed_ = true;
}

/// The wave's ends are joined, so a line that leaves the picture comes in on the other side.
void ScratchPicture::inkAround(Spot from, Spot to) {
    const double width = wave_.width();
    const double travel = std::clamp(to.x - from.x, -width, width);
    const double start = std::fmod(from.x, width) + (from.x < 0 ? width : 0);
    for (const double turn : {-width, 0.0, width})
        ink({start + turn, from.y}, {start + turn + travel, to.y});
}

void ScratchPicture::ink(Spot from, Spot to) {
    const auto limited = [](double value, Long limit) {
        return static_cast<Long>(std::clamp<double>(value, 0, limit));
    };
    const Long left = limited(std::min(from.x, to.x) - kRimRadius, wave_.width());
    const Long right = limited(std::max(from.x, to.x) + kRimRadius + 1, wave_.width());
    const Long top = limited(from.y - kRimRadius, wave_.height());
    const Long bottom = limited(to.y + kRimRadius + 1, wave_.height());

    const Spot run{to.x - from.x, to.y - from.y};
    const double lengthSquared = run.x * run.x + run.y * run.y;
    for (Long y = top; y < bottom; ++y) {
        std::uint8_t* row = nearness_.data() + static_cast<std::size_t>(y) * wave_.width();
        for (Long x = left; x < right; ++x) {
            const Spot offset{x - from.x, y - from.y};
            const double along =
                std::clamp((offset.x * run.x + offset.y * run.y) / lengthSquared, 0.0, 1.0);
            const Spot gap{offset.x - along * run.x, offset.y - along * run.y};
            const double nearness = 1 - std::sqrt(gap.x * gap.x + gap.y * gap.y) / kRimRadius;
            if (nearness > 0)
                row[x] = std::max(row[x], static_cast<std::uint8_t>(nearness * kNearest));
        }
    }
}

void ScratchPicture::shade(Long x, Long y, Color color, float share) {
    if (x >= 0 && x < shown_.width())
        shown_.row(y)[x] = mix(shown_.row(y)[x], color.pixel(), share);
}

void ScratchPicture::compose() {
    if (!changed_)
        return;
    changed_ = false;
    shown_ = wave_;

    if (needle_ && *needle_ >= 0 && *needle_ < shown_.width()) {
        for (Long y = 0; y < shown_.height(); ++y) {
            shade(*needle_ - 1, y, kBackground, kRimShade);
            shade(*needle_ + 1, y, kBackground, kRimShade);
            shade(*needle_, y, kNeedle, 1);
        }
    }

    for (std::size_t at = 0; at < nearness_.size(); ++at) {
        if (nearness_[at] == 0)
            continue;
        const auto x = static_cast<Long>(at % shown_.width());
        const auto y = static_cast<Long>(at / shown_.width());
        const float distance = kRimRadius * (1 - nearness_[at] / kNearest);
        shade(x, y, kBackground, kRimShade * std::min(kRimRadius - distance, 1.0F));
        shade(x, y, kFlow, kFlowRadius - distance);
    }
}

} // namespace zomi::engines
