/*
 * Takes a scene from its description to the window and back. Opening loads the frame, reads the
 * description, loads the images, sizes the window and has the elements built. Closing writes the
 * persistence file, frees the images and unloads the frame. The host can step in while the
 * description is read, so openScene_ and openings_ record which opening is the current one.
 */
#include "host/scene_manager.h"

namespace zomi {

void SzenenVerwaltung::OpenSzene(const std::string& sceneName) {
    // The name is passed as a copy, since CloseSzene resets openScene_ and a reference into it
    // would dangle.
    if (openScene_)
        CloseSzene(std::string(*openScene_));

    // If the host opens another scene during the reading, the outer call holds 1 while openings_
    // is 2, and it must not close the newer scene.
    const unsigned opening = ++openings_;
    openScene_ = sceneName;
    AForm.load(tables_.AppData);
    FrameHwnd = stage_.FrameForm ? stage_.FrameForm->handle() : 0;
    setStatus(sceneName, 1);

    // When the host has cut the reading short and opened nothing else, no half scene stays.
    if (!Zeigen(sceneName) && opening == openings_ && openScene_)
        CloseSzene(sceneName);
}

bool SzenenVerwaltung::Zeigen(const std::string& sceneName) {
    if (!reader_.ReadXmlFile(setUp_))
        return false;
    reader_.FillUpBitmapColl();
    images_.LoadAllBitmaps(sceneName);
    images_.LoadAllTargetBitmaps(sceneName);

    const SzeneInfo* scene = tables_.Szenen.find(sceneName);
    // The copy keeps the layout independent of the table entry.
    LayoutSzene(scene ? SzeneInfo(*scene) : SzeneInfo{});
    return true;
}

void SzenenVerwaltung::LayoutSzene(const SzeneInfo& scene) {
    if (platform::Frame* window = stage_.FrameForm) {
        window->setBounds({scene.Left, scene.Top, scene.Width, scene.Height});
        // The host may enlarge the window to the scaled size.
        const auto side = [this](Long unscaled) {
            // A length of 800 that scales to 1000 gives 1000. Without a scaled value the 0 lets
            // the unscaled length win.
            const Long longer = std::max(unscaled, settings_.scaled(unscaled).value_or(0));
            return std::min(longer, platform::Window::kLongestSide);
        };
        window->image() = PixelBuffer({side(scene.Width), side(scene.Height)});
    }
    builder_.BuildScene(scene);
}

void SzenenVerwaltung::CloseSzene(const std::string& sceneName) {
    const SzeneInfo* scene = tables_.Szenen.find(sceneName);
    storeFiles_.WriteIniFile(scene ? scene->IniFile : "");
    images_.UnLoadBitmaps(sceneName);
    setStatus(sceneName, 0);
    // The name passed in may differ from that of the open scene, whose status has to be cleared
    // too.
    if (openScene_)
        setStatus(*openScene_, 0);
    openScene_.reset();
    releaseWindows();
}

void SzenenVerwaltung::releaseWindows() {
    // Code that holds an index across a call, such as SzeneMouseDown, sees from the new number
    // that its record is out of date.
    ++tables_.generation;
    AForm.unload();
}

void SzenenVerwaltung::setStatus(std::string_view sceneName, Long status) {
    if (SzeneInfo* scene = tables_.Szenen.find(sceneName))
        scene->Status = status;
}

Long SzenenVerwaltung::SzeneSizeX(std::string_view sceneName) const {
    const SzeneInfo* scene = tables_.Szenen.find(sceneName);
    return scene ? settings_.scaled(scene->Width).value_or(0) : 0;
}

Long SzenenVerwaltung::SzeneSizeY(std::string_view sceneName) const {
    const SzeneInfo* scene = tables_.Szenen.find(sceneName);
    return scene ? settings_.scaled(scene->Height).value_or(0) : 0;
}

} // namespace zomi
