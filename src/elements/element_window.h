#pragma once

#include "description/named_values.h"
#include "description/settings.h"
#include "elements/painter.h"
#include "elements/user_input.h"
#include "platform/desktop.h"

namespace zomi {

/// The element whose caption shows what an element window selects. There is one for all windows:
/// the last to name one decides.
class RelatedElement {
public:
    RelatedElement(Tables& tables, Painter& painter) : tables_(tables), painter_(painter) {}

    bool HasRelated = false;

    /// An empty name changes nothing.
    void resolve(std::string_view name);

    void showCaption(std::string text);

private:
    Tables& tables_;
    Painter& painter_;
    Long RelatedIndex = 0;
    Long RelatedBitmapIndex = 0;
};

/// What every element window works with.
struct Surroundings {
    Tables& tables;
    const Settings& settings;
    NamedValues& values;
    Stage& stage;
    UserInput& input;
    RelatedElement& related;
    platform::Desktop& desktop;
};

/// An element that is a window of its own inside the scene window. A scene's build calls init() and
/// Start(), and its close calls unload(); the object may live on and be started again.
class ElementWindow : public Interface {
public:
    explicit ElementWindow(Surroundings surroundings) : scene_(surroundings) {}

    virtual void init(std::string name);

    /// Makes the window, where there is a display, and shows it over the element.
    virtual void Start() = 0;

    virtual void unload() = 0;

protected:
    enum class Keys { StayHere, GoToHost };

    /// Keeps the pointer and the time of the last input up to date, and raises the scene window on
    /// activation. These handlers do not refer to this object, so they may destroy it.
    platform::WindowEvents commonEvents(Keys keys) const;

    /// Makes a child of the scene window with one of Frame's create functions, unless there is one.
    template <typename Child>
    bool ensureWindow(std::unique_ptr<Child>& window,
                      std::unique_ptr<Child> (platform::Frame::*create)()) const {
        if (!window && scene_.stage.FrameForm)
            window = (scene_.stage.FrameForm->*create)();
        return window != nullptr;
    }

    void place(platform::Window& window, platform::WindowEvents events) const;

    /// The element's rectangle, at most as large as a window can be.
    Rect elementRect() const;

    /// The font and colours that the element names, scaled to the resolution class. What it names
    /// in a form that cannot be read is taken from builtIn.
    platform::TextStyle describedStyle(platform::TextStyle builtIn) const;

    Long scaledFontSize(Long points) const;

    Surroundings scene_;
    std::string ElementName;
};

} // namespace zomi
