#pragma once

#include "elements/element_window.h"
#include "elements/scrollers.h"

namespace zomi {

/// Knows the window classes, some of which belong to the tools.
class ElementWindowSource : public Interface {
public:
    /// The library's one window of that kind, or a new one where each element has its own. Null for
    /// a kind that is no window.
    virtual std::shared_ptr<ElementWindow> windowFor(const ButtonInfo& element) = 0;
};

/// Brings a scene to life in the scene window.
class SceneBuilder {
public:
    SceneBuilder(Tables& tables, Stage& stage, Sourcen& images, Painter& painter,
                 Scrollers& scrollers, ElementWindowSource& windows, Commands& commands,
                 const Trace& trace)
        : tables_(tables), stage_(stage), images_(images), painter_(painter), scrollers_(scrollers),
          windows_(windows), commands_(commands), trace_(trace) {}

    /// Paints the scene's three lists. Then, for the elements of all scenes, it makes their windows
    /// and runs the commands of those that are active.
    void BuildScene(const SzeneInfo& scene);

private:
    enum class Pass { Early, Last };

    void paintList(const ElementList& list, Pass pass);
    void paintElement(std::string_view name, Pass pass);
    void createWindows();
    void runActiveCommands();

    Tables& tables_;
    Stage& stage_;
    Sourcen& images_;
    Painter& painter_;
    Scrollers& scrollers_;
    ElementWindowSource& windows_;
    Commands& commands_;
    const Trace& trace_;
};

} // namespace zomi
