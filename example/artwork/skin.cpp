#include "artwork/skin.h"

#include "artwork/looks.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace zomi::artwork {
namespace {

constexpr std::pair<const char*, Face> kFaces[] = {
    {"PASSIVE", Face::Resting},         {"ACTIVE", Face::Lit},
    {"PASSIVEROLLOVER", Face::Hovered}, {"SCROLLERBACKGROUND", Face::Resting},
    {"SCROLLERHEAD", Face::Head},
};

const Look& lookOf(const Item& item) {
    for (const auto family : {panelLooks(), controlLooks(), patternLooks(), turntableLooks()})
        for (const Look& look : family)
            if (look.kind == item.kind())
                return look;
    throw std::runtime_error("there is no look called " + std::string(item.kind()));
}

std::vector<Item> select(pugi::xml_node scene, const char* query, Scale scale) {
    auto found = scene.select_nodes(query);
    found.sort();
    std::vector<Item> items;
    for (const auto& match : found)
        items.emplace_back(match.node(), scale);
    return items;
}

/// The bare plate first, then the panels on it, then what the elements add to them.
QImage engraveFaceplate(pugi::xml_node scene, Scale scale) {
    const auto plates = select(scene, "*/*[LOOK/@KIND='faceplate']", scale);
    if (plates.size() != 1)
        throw std::runtime_error("a scene needs one element with the look faceplate");

    QImage faceplate(plates.front().area().size(), QImage::Format_RGB32);
    Canvas canvas(faceplate, {}, scale);
    for (const char* layer :
         {"*/*[LOOK/@KIND='faceplate']", "ARTWORK/*", "*/*[LOOK/@KIND!='faceplate']"})
        for (const Item& item : select(scene, layer, scale))
            if (const auto engrave = lookOf(item).engrave)
                engrave(canvas, item);
    return faceplate;
}

/// MAX shows the frame after the last phase, and the play level goes up to a tenth beyond MAX.
int framesOf(const Item& item) {
    const int phases = item.value("PHASES");
    const bool overshoots =
        item.node().attribute("SUBTYP").value() == std::string_view("volumeslider");
    return phases + 1 + (overshoots ? phases / 10 + 1 : 0);
}

/// One picture, or all frames of a film strip.
QImage paintPicture(const QImage& faceplate, const Item& item, Face face, Scale scale) {
    const QRect area = face == Face::Head ? item.head() : item.area();
    const int frames = framesOf(item);
    const QPoint step = item.vertical() ? QPoint(area.width(), 0) : QPoint(0, area.height());
    const QPoint last = step * (frames - 1);

    QImage strip(area.size() + QSize(last.x(), last.y()), QImage::Format_RGB32);
    QPainter stripPainter(&strip);
    for (int frame = 0; frame < frames; ++frame) {
        QImage picture = faceplate.copy(area);
        if (const auto paint = lookOf(item).paint) {
            Canvas canvas(picture, area.topLeft(), scale);
            paint(canvas, item, {face, frame == 0 ? 0 : 1.0 * frame / item.value("PHASES")});
        }
        stripPainter.drawImage(step * frame, picture);
    }
    return strip;
}

void save(const QImage& picture, const std::filesystem::path& file) {
    constexpr int kJpegQuality = 96;
    QImage stored = picture;
    if (file.extension() == ".bmp") {
        // A third of the size, where a palette holds every colour.
        const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
        if (indexed.convertToFormat(picture.format()) == picture)
            stored = indexed;
    }
    if (!stored.save(QString::fromStdString(file.string()), nullptr, kJpegQuality))
        throw std::runtime_error("cannot write " + file.string());
}

/// A copy is always as large as its element and stops only at the edge of the image, so each
/// bitmap is a file of its own.
std::string fileOf(pugi::xml_node bitmaps, const std::string& name) {
    if (!bitmaps.child(name.c_str()))
        bitmaps.append_child(name.c_str()).append_child("SOURCEPOSITION").append_attribute("PATH") =
            (name + ".bmp").c_str();
    return bitmaps.child(name.c_str()).child("SOURCEPOSITION").attribute("PATH").value();
}

} // namespace

void drawSkin(pugi::xml_node scene, Scale scale, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const QImage faceplate = engraveFaceplate(scene, scale);

    std::set<std::string> drawn;
    for (const Item& item : select(scene, "*/*[LOOK]", scale)) {
        for (const auto& [attribute, face] : kFaces) {
            const std::string name = item.node().child("SOURCE").attribute(attribute).value();
            if (!name.empty() && drawn.insert(name).second)
                save(paintPicture(faceplate, item, face, scale),
                     folder / fileOf(scene.child("BITMAP"), name));
        }
        item.node().remove_child("LOOK");
    }
    scene.remove_child("ARTWORK");

    // The library tells by this file that the class has a skin.
    save(faceplate.copy(0, 0, scale(160), scale(60)), folder / "zomi.bmp");
}

} // namespace zomi::artwork
