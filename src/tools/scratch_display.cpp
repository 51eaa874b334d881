#include "tools/scratch_display.h"

namespace zomi {

void zm_Scratch::Start() {
    platform::WindowEvents events = commonEvents(Keys::GoToHost);
    events.pressed = [this](platform::PointerEvent event) { Form_MouseDown(event.position); };
    events.released = [this](platform::PointerEvent) { Form_MouseUp(); };
    events.moved = [this, noteMove = events.moved](platform::PointerEvent event) {
        noteMove(event);
        Form_MouseMove(event);
    };
    open(std::move(events));
    usePen(penChosen_);
    FadenPos = roundToLong(ScratchWidth / 2.0).value_or(0);
    CloseScratchRestart();
}

void zm_Scratch::unload() {
    engine_.Sclose();
    FadenDragging = false;
    penChosen_ = false;
    WaveWindow::unload();
}

void zm_Scratch::CloseScratchRestart() {
    engine_.Sclose();
    assignIfAny(MouseSpeedScratch, desk_.MouseScratchSpeed());
    createPicture();
    LadeSample();
    PaintFadenFlow(floFile);
}

void zm_Scratch::Ende() {
    engine_.Sclose();
    engine_.scratchDeleteBitmap();
}

void zm_Scratch::usePen(bool pen) {
    penChosen_ = pen;
    if (window_)
        window_->setPointer(pen ? platform::PointerShape::Pen : platform::PointerShape::Default);
}

double zm_Scratch::atNeedle(double whole) const {
    return ScratchWidth > 0 ? std::clamp(FadenPos, 0, ScratchWidth) * whole / ScratchWidth : 0;
}

void zm_Scratch::moveNeedleTo(double share) {
    assignIfAny(FadenPos, roundToLong(share * ScratchWidth));
    PaintFaden();
}

void zm_Scratch::PaintFaden() {
    engine_.scratchDrawLine(FadenPos);
    engine_.scratchGetLineUpdate();
    showPicture();
}

void zm_Scratch::PaintFadenFlow(const std::string& floFilePath) {
    engine_.scratchDrawLine(FadenPos);
    engine_.scratchGetLineUpdate();
    if (const auto waveBytes = files_.size(WavFile)) {
        engine_.scratchStartFlow(floFilePath);
        engine_.scratchDrawFlow(FadenPos, MouseSpeedScratch, *waveBytes);
        engine_.scratchGetFlowUpdate();
        engine_.scratchStopFlow();
    }
    showPicture();
}

void zm_Scratch::Form_MouseDown(Point position) {
    if (state_.ScratchRunning) {
        scenePress_.SzeneMouseDown(position);
    } else if (penChosen_) {
        engine_.scratchStartPoint(TmpFile);
    } else {
        FadenPos = position.x;
        PaintFadenFlow(TmpFile);
        FadenDragging = true;
        // Before the host is told, since it may close the scene and so empty the list.
        work_.ScratchHeld.add(ElementName, scene_.tables.Buttons.numberOf(ElementName));
        host_.EventAuslösen({"ZomiBefehl", "StartFadenPositionierung", "Zm_Scratch"});
    }
}

void zm_Scratch::Form_MouseMove(platform::PointerEvent event) {
    if (penChosen_ && event.buttonHeld) {
        engine_.scratchDrawPoint(event.position, MouseSpeedScratch);
        showPicture();
    } else if (!penChosen_ && FadenDragging) {
        FadenPos = std::clamp(event.position.x, 0, ScratchWidth);
    }
}

void zm_Scratch::Form_MouseUp() {
    if (penChosen_)
        engine_.scratchStopPoint(TmpFile);
    // The last move of a drag may have come after the last tick.
    if (penChosen_ || FadenDragging)
        PaintFadenFlow(TmpFile);
    FadenDragging = false;
    work_.ScratchHeld.clear();
}

} // namespace zomi
