/*
 * Opens the scene window, sends its pointer and key input on to the handlers, and takes it down
 * again. load() starts with unload(), so there is at most one window at a time. The order inside
 * unload() matters, because the modules still use the shared stage and work lists.
 */
#include "host/frame.h"

namespace zomi {

void ZmFrame::load(const AppInfo& application) {
    unload();
    window_ = desktop_.createFrame();
    if (!window_)
        return;
    window_->setTitle(application.Title);
    window_->listen({
        .pressed =
            [this](platform::PointerEvent event) { pointer_.SzeneMouseDown(event.position); },
        .moved = [this](platform::PointerEvent event) { pointer_.SzeneMouseMove(event.position); },
        .released = [this](platform::PointerEvent event) { pointer_.SzeneMouseUp(event.position); },
        .keyDown = [this](platform::KeyStroke key) { input_.reportKey(key); },
    });
    tips_.sceneOpens(application);
    stage_.FrameForm = window_.get();
}

void ZmFrame::unload() {
    // The modules are told of the end before work_ and stage_ are cleared.
    scratching_.sceneCloses();
    if (window_)
        window_->hide();
    for (const auto& element : stage_.ElementForms)
        element->unload();
    tips_.sceneCloses();
    pointer_.sceneCloses();
    // A turntable that the host started goes on turning; it stops only when the host stops it.
    KeyedList turning = std::move(work_.RunningTables);
    work_ = {};
    work_.RunningTables = std::move(turning);
    stage_ = {};
    // FrameForm was cleared with stage_ before the window it pointed to is destroyed.
    window_.reset();
}

} // namespace zomi
