#pragma once

#include "base/geometry.h"
#include "support/temp_folder.h"

#include <string>

namespace zomi::test {

/// A fresh copy of an example application, and the virtual display to show it on. That display's
/// resolution class has the very pixels of the descriptions.
class Application : public TempFolder {
public:
    static constexpr Size kSceneSize{1024, 640};

    /// The name is also that of its scene.
    explicit Application(const std::string& name);

    /// Throws for an element that the scene lacks.
    Rect areaOf(const std::string& element) const;

    /// A place in the element, in percent of its size.
    Point placeIn(const std::string& element, Point percent = {50, 50}) const;
};

} // namespace zomi::test
