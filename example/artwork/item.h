#pragma once

#include "artwork/canvas.h"

#include <pugixml.hpp>

#include <string_view>

namespace zomi::artwork {

/// Something to draw: an element with its LOOK, or an entry of the ARTWORK group.
class Item {
public:
    Item(pugi::xml_node node, Scale scale) : node_(node), scale_(scale) {}

    pugi::xml_node node() const { return node_; }

    std::string_view kind() const {
        return node_.child("LOOK").attribute("KIND").as_string(node_.name());
    }

    QRect area() const {
        const auto position = partOr("POSITION");
        const auto length = [&](const char* name) {
            return scale_(position.attribute(name).as_int());
        };
        return {length("LEFT"), length("TOP"), length("WIDTH"), length("HEIGHT")};
    }

    QString look(const char* name) const { return partOr("LOOK").attribute(name).value(); }
    QString label() const { return look("LABEL"); }

    QColor accent() const {
        const QString name = look("COLOR");
        return name == "amber" ? palette::kAmber : name == "red" ? palette::kRed : palette::kTeal;
    }

    int value(const char* name) const { return node_.child("VALUES").attribute(name).as_int(); }

    bool vertical() const {
        return node_.child("VALUES").attribute("ORIENTATION").value() ==
               std::string_view("vertical");
    }

    /// The head of a scroller or the knob of a slider, `offset` pixels from the left or top end.
    QRect head(int offset = 0) const {
        const QRect bar = area();
        return vertical() ? QRect(bar.left(), bar.top() + offset, bar.width(),
                                  scale_(value("POINTERHEIGHT")))
                          : QRect(bar.left() + offset, bar.top(), scale_(value("POINTERWIDTH")),
                                  bar.height());
    }

private:
    pugi::xml_node partOr(const char* name) const {
        return node_.child(name) ? node_.child(name) : node_;
    }

    pugi::xml_node node_;
    Scale scale_;
};

} // namespace zomi::artwork
