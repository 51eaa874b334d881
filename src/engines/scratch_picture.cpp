#include "engines/scratch_picture.h"

#include <cmath>

namespace zomi::engines {
namespace {

// The needle and the flow have a dark rim, which sets them off against a wave of any colour.
constexpr Ink kRim{ScratchPicture::kBackground, 0.75F};
constexpr double kFlowWidth = 2;
constexpr double kRimWidth = 5;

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

/// The wave's ends are joined, so a line that leaves the picture comes in on the other side. The
/// path stays in one piece by going round above the picture, out of sight.
std::vector<Vertex> wrapped(const std::vector<Vertex>& line, double width) {
    std::vector<Vertex> path;
    Vertex before = line.front();
    for (const Vertex& vertex : line) {
        const double turn = std::floor(vertex.x / width);
        const Vertex inside{vertex.x - turn * width, vertex.y};
        if (turn != std::floor(before.x / width)) {
            const double travel = std::clamp(vertex.x - before.x, -width, width);
            const double aside = std::copysign(2 * width + kRimWidth, travel);
            path.insert(path.end(), {{path.back().x + travel, vertex.y},
                                     {aside, vertex.y},
                                     {aside, -kRimWidth},
                                     {-aside, -kRimWidth},
                                     {-aside, before.y},
                                     {inside.x - travel, before.y}});
        }
        path.push_back(inside);
        before = vertex;
    }
    return path;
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
    changed_ |= !flow_.empty();
    flow_.clear();
}

void ScratchPicture::drawFlow(FlowCurve curve, FlowChart chart) {
    constexpr double kStepsPerRow = 2;
    constexpr double kMostSteps = 4096;

    chart.include(curve.end());
    const double rows = chart.yOf(curve.end() - curve.begin());
    const double steps = std::min(std::ceil(rows * kStepsPerRow), kMostSteps);
    std::vector<Vertex> line;
    for (int step = 0; step <= steps; ++step) {
        const double time = std::lerp(curve.begin(), curve.end(), step / steps);
        // Half a pixel leads to the middle of the pixel that the pen or the needle is on.
        line.push_back({chart.xOf(curve.at(time).position) + 0.5, chart.yOf(time) + 0.5});
    }
    flow_ = wrapped(line, wave_.width());
    changed_ = true;
}

void ScratchPicture::drawNeedle(Long x) {
    if (x < 0 || x >= shown_.width())
        return;
    for (Long y = 0; y < shown_.height(); ++y) {
        Pixel* row = shown_.row(y);
        for (const Long side : {std::max(x - 1, 0), std::min(x + 1, shown_.width() - 1)})
            row[side] = mix(row[side], kRim.color.pixel(), kRim.opacity);
        row[x] = kNeedle.pixel();
    }
}

void ScratchPicture::compose() {
    if (!changed_)
        return;
    changed_ = false;
    shown_ = wave_;
    if (needle_)
        drawNeedle(*needle_);
    if (!flow_.empty()) {
        strokePath(shown_, flow_, kRimWidth, kRim);
        strokePath(shown_, flow_, kFlowWidth, {kFlow});
    }
}

} // namespace zomi::engines
