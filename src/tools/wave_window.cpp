/*
 * Draws a wave file through the shared scratch engine and copies the result into a window of its
 * own. The order is fixed: size from open(), then a new engine picture, then the wave, then the
 * copy.
 */
#include "tools/wave_window.h"

namespace zomi {

void WaveWindow::LadeSample() {
    engine_.scratchLoadWave(WavFile);
    engine_.scratchDrawWave();
    // The drawn picture stays with the engine; only the wave is let go.
    engine_.scratchDeleteWave();
}

void WaveWindow::open(platform::WindowEvents events) {
    const Rect area = elementRect();
    ScratchWidth = area.width;
    ScratchHeight = area.height;
    if (!ensureWindow(window_, &platform::Frame::createCanvas))
        return;
    window_->image() = PixelBuffer(area.size());
    place(*window_, std::move(events));
}

void WaveWindow::createPicture() {
    SetForeColorRGB();
    engine_.scratchDeleteBitmap();
    engine_.scratchCreateBitmap({ScratchWidth, ScratchHeight});
}

void WaveWindow::SetForeColorRGB() {
    const std::string digits = scene_.values.text(ElementName, "forecolorrgb");
    // Text of any other length leaves the engine's colour as it was.
    if (characterCount(digits) != 6)
        return;
    const auto pair = [&](std::size_t at) {
        return static_cast<std::uint8_t>(
            fromHex(firstCharacters(withoutFirst(digits, at), 2)).value_or(0));
    };
    // The pairs go in from last to first: "FF8000" gives 0, 128, 255. A pair that is not
    // hexadecimal counts as 0.
    engine_.scratchRGB({pair(4), pair(2), pair(0)});
}

void WaveWindow::showPicture() {
    if (!window_)
        return;
    PixelBuffer& image = window_->image();
    image.copy(image.bounds(), engine_.picture(), {});
    window_->invalidate(image.bounds());
    window_->update();
}

void zm_WaveShow::Start() {
    open(commonEvents(Keys::GoToHost));
    CloseScratchRestart();
}

void zm_WaveShow::CloseScratchRestart() {
    createPicture();
    LadeSample();
    showPicture();
}

} // namespace zomi
