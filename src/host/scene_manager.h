#pragma once

#include "description/description_reader.h"
#include "elements/scene_builder.h"
#include "host/frame.h"

namespace zomi {

/// Opens and closes scenes. At most one is open; an unknown name stands for an empty scene.
class SzenenVerwaltung {
public:
    SzenenVerwaltung(Tables& tables, const Settings& settings, Stage& stage, ZmFrame& frame,
                     DescriptionReader& reader, ElementSetUp& setUp, Sourcen& images,
                     StoreFiles& storeFiles, SceneBuilder& builder)
        : tables_(tables), settings_(settings), stage_(stage), AForm(frame), reader_(reader),
          setUp_(setUp), images_(images), storeFiles_(storeFiles), builder_(builder) {}

    /// Closes the open scene first. The window stays hidden until the host shows it.
    void OpenSzene(const std::string& sceneName);

    /// Writes the scene's persistence file, frees its images and releases its windows.
    void CloseSzene(const std::string& sceneName);

    /// For windows that an earlier instance has left behind. Nothing is written.
    void releaseWindows();

    bool hasOpenScene() const { return openScene_.has_value(); }

    /// Scaled, unlike the window itself; 0 for an unknown scene.
    Long SzeneSizeX(std::string_view sceneName) const;
    Long SzeneSizeY(std::string_view sceneName) const;

    /// Of the window opened last, also when that is gone.
    platform::WindowHandle GetFrameHwnd() const { return FrameHwnd; }

private:
    [[nodiscard]] bool Zeigen(const std::string& sceneName);
    void LayoutSzene(const SzeneInfo& scene);
    void setStatus(std::string_view sceneName, Long status);

    Tables& tables_;
    const Settings& settings_;
    Stage& stage_;
    ZmFrame& AForm;
    DescriptionReader& reader_;
    ElementSetUp& setUp_;
    Sourcen& images_;
    StoreFiles& storeFiles_;
    SceneBuilder& builder_;

    std::optional<std::string> openScene_;
    unsigned openings_ = 0;
    platform::WindowHandle FrameHwnd = 0;
};

} // namespace zomi
