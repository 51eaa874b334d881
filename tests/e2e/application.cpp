/*
 * Copies an example application into a temporary folder and finds elements in its scene
 * description, so that tests can name an element where they need a rectangle or a point.
 */
#include "e2e/application.h"

#include "support/linux/virtual_display.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace zomi::test {

Application::Application(const std::string& name) {
    VirtualDisplay::start({1280, 960});
    std::filesystem::copy(ZOMI_EXAMPLES "/apps/" + name, path(),
                          std::filesystem::copy_options::recursive);
}

Rect Application::areaOf(const std::string& element) const {
    pugi::xml_document scene;
    scene.load_string(read("xml/scene1280.xml").c_str());
    const pugi::xml_node at = scene.select_node(("//" + element + "/POSITION").c_str()).node();
    // A description that could not be parsed ends up here too, as it has no nodes.
    if (!at)
        throw std::runtime_error("the scene has no element " + element);
    return {at.attribute("LEFT").as_int(), at.attribute("TOP").as_int(),
            at.attribute("WIDTH").as_int(), at.attribute("HEIGHT").as_int()};
}

Point Application::placeIn(const std::string& element, Point percent) const {
    const Rect area = areaOf(element);
    // Multiplies before dividing, since whole percentages below 100 would otherwise become 0: half
    // of a width of 30 is 30 * 50 / 100 = 15.
    return {area.left + area.width * percent.x / 100, area.top + area.height * percent.y / 100};
}

} // namespace zomi::test
