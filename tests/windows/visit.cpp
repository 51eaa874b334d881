/*
 * Runs an example scene inside a host window and gives tests the means to work it as a user does.
 * The constructor starts the scene on a folder and collects its events, and the destructor ends
 * it. Waiting always goes through tickUntil, which serves the host's messages and the scene's loop
 * in turns, so nothing moves on between calls. Places are given in percent of an element, whose
 * area comes from the scene's XML in the source folder.
 */
#include "windows/visit.h"

#include "base/text.h"
#include "platform/steady_clock.h"
#include "support/temp_folder.h"

namespace zomi::test {
namespace {

using platform::XmlElement;

// The result refers into the given list, so that list has to outlive it.
const XmlElement& childOf(const std::vector<XmlElement>& children, std::string_view tag) {
    const auto found = std::ranges::find(children, tag, &XmlElement::tag);
    if (found == children.end())
        throw std::runtime_error("the scene has no " + std::string(tag));
    return *found;
}

} // namespace

fs::path copyOfExample(std::string_view name, const fs::path& folder) {
    // Clears the target first, so that no file of an earlier run is taken for a result of this
    // one.
    fs::remove_all(folder);
    copyFolder(fs::path(ZOMI_APPS) / name, folder);
    return fs::absolute(folder).make_preferred();
}

std::vector<XmlElement> elementsOf(std::string_view example) {
    const auto system = platform::createPlatform();
    const fs::path file = fs::path(ZOMI_APP_SOURCES) / example / "scene.xml";
    const XmlElement scene = system.xml->parse(system.files->read(file.string()).value()).value();
    std::vector<XmlElement> elements;
    // Elements lie two levels deep, inside groups. Those without a POSITION are left out, since
    // they cannot be pointed at.
    for (const XmlElement& group : scene.children)
        for (const XmlElement& element : group.children)
            if (std::ranges::count(element.children, "POSITION", &XmlElement::tag))
                elements.push_back(element);
    return elements;
}

Rect placeOf(const XmlElement& element) {
    const auto& attributes = childOf(element.children, "POSITION").attributes;
    // A missing attribute counts as 0.
    const auto number = [&](std::string_view name) {
        const auto found = std::ranges::find(attributes, name, &platform::XmlAttribute::name);
        return found == attributes.end() ? 0 : std::stoi(found->value);
    };
    return {number("LEFT"), number("TOP"), number("WIDTH"), number("HEIGHT")};
}

// The last part of the folder's path names the example whose elements are read, so a copy has to
// keep that name. The member folder_ must be declared before elements_, which is built from it.
Visit::Visit(fs::path folder)
    : folder_(std::move(folder)), elements_(elementsOf(folder_.filename().string())) {
    pointAt("faceplate", {1, 1});
    // Subscribed before ZomiInit, so that events from the start are heard too.
    zomi.subscribe([this](std::string& befehl, std::string& value1, std::string& value2) {
        events_.push_back("|" + befehl + "|" + value1 + "|" + value2 + "|");
    });
    zomi.SetPath(folder_.string());
    zomi.ZomiInit();
    zomi.InstanzÜbergabe(zomi.get());
    zomi.setSendEvents(true);
    zomi.ShowQuickTips(false);
    zomi.ZomiStart();
    zomi.SetZomiWindow(host->handle());
    zomi.FormVisible();
    // The scene counts as shown once the pixel at (5, 5) no longer has the host's background
    // colour.
    EXPECT_TRUE(tickUntil([&] { return host->pixel({5, 5}) != host->kBackground.pixel(); }));
}

Visit::~Visit() {
    zomi.ZomiEnd();
}

bool Visit::tickUntil(const std::function<bool()>& done) {
    const auto tick = [this] {
        host->runLoop();
        zomi.ZomiLoop();
    };
    return runUntil(tick, done);
}

void Visit::tickFor(platform::Milliseconds duration) {
    const auto clock = platform::createSteadyClock();
    const auto start = clock->now();
    // Counted too, so that a process that was held up still gets its ticks.
    int ticks = 0;
    EXPECT_TRUE(tickUntil([&] { return ++ticks > 20 && clock->now() - start > duration; }));
}

// Waits for an event that contains the text, in any case of letters. The match and all before it
// are then dropped, so the next call needs a later event. A failure keeps the events and prints
// them.
testing::AssertionResult Visit::hears(std::string_view text) {
    // Searches anew on each call, because a tick may add events and so invalidate earlier
    // iterators.
    const auto match = [&] {
        return std::ranges::find_if(events_, [&](auto& e) { return containsNoCase(e, text); });
    };
    if (!tickUntil([&] { return match() != events_.end(); }))
        return testing::AssertionFailure() << "heard " << testing::PrintToString(events_);
    events_.erase(events_.begin(), match() + 1);
    return testing::AssertionSuccess();
}

void Visit::pointAt(std::string_view element, Point place) {
    const Rect area = placeOf(childOf(elements_, element));
    // For an element at left 100 with width 40, a place of 50 gives 120. The division drops
    // fractions.
    host->movePointer(
        {area.left + area.width * place.x / 100, area.top + area.height * place.y / 100});
}

void Visit::click(std::string_view element, Point place) {
    // A click is a drag that ends where it began, with the same pauses.
    drag(element, place, place);
}

void Visit::drag(std::string_view element, Point from, Point to) {
    // At a person's pace: the scene follows the pointer in its ticks.
    constexpr platform::Milliseconds kPause = 80;
    pointAt(element, from);
    tickFor(kPause);
    host->press();
    tickFor(kPause);
    pointAt(element, to);
    tickFor(kPause);
    host->release();
    tickFor(kPause);
}

PixelBuffer Visit::picture() {
    // Moves the pointer away from the controls, so that none of them is shown as pointed at.
    pointAt("faceplate", {1, 1});
    host->takeFocus();
    PixelBuffer seen;
    EXPECT_TRUE(tickUntil([&] {
        tickFor(600);
        // Stores the new capture and keeps the previous one for comparison. The picture is done
        // when two captures at least 600 ms apart are equal; the first round compares with an
        // empty buffer, so it takes two rounds or more.
        const PixelBuffer before = std::exchange(seen, host->capture(kSceneArea));
        return seen == before;
    }));
    return seen;
}

} // namespace zomi::test
