/*
 * Plays the host: it embeds a running application in a window, records its events and drives it
 * with pointer and screen captures. Nothing moves by itself, so every expectation goes through
 * until(), which runs the host's pump and the application's loop until it is met or time runs out.
 */
#include "e2e/embedding.h"

#include <algorithm>

namespace zomi::test {

// Away from the screen's corner, so that a position taken from the wrong origin shows.
Embedding::Embedding(const std::string& name, std::function<void()> pump)
    : application(name),
      user({130, 170, Application::kSceneSize.width, Application::kSceneSize.height}),
      pump_(std::move(pump)) {
    // Keeps the pointer off the scene, where it could change how an element looks.
    user.movePointer({-10, -10});
    zomi.subscribe([this](std::string& befehl, std::string& value1, std::string& value2) {
        const std::string event = befehl + "|" + value1 + "|" + value2;
        // Recorded before the handler runs, so a handler already finds its event in the list.
        events.push_back(event);
        if (onEvent)
            onEvent(event);
    });
    zomi.SetPath(application.path());
    zomi.ZomiInit();
    // A quick tip would cover what the tests look at.
    zomi.ShowQuickTips(false);
    zomi.InstanzÜbergabe(zomi.get());
    zomi.setSendEvents(true);
    zomi.ZomiStart();
    embed();
    // Drops what the start produced, so that receives() meets only later events.
    events.clear();
}

Embedding::~Embedding() {
    zomi.ZomiEnd();
}

void Embedding::embed(std::optional<Long> parent) {
    zomi.SetZomiWindow(parent.value_or(user.handle()));
    zomi.FormVisible();
    const auto painted = [this] {
        // Neither the host's background nor the default colour means that the scene has painted
        // here.
        const Pixel corner = user.pixel({2, 2});
        return corner != HostWindow::kBackground.pixel() && corner != Color{}.pixel();
    };
    if (!until(painted))
        throw std::runtime_error("the scene does not appear in the host's window");
}

bool Embedding::until(const std::function<bool()>& done) {
    return runUntil(
        [this] {
            pump_();
            zomi.ZomiLoop();
        },
        done);
}

bool Embedding::receives(const std::string& start) {
    return until([&] {
        const auto found = std::ranges::find_if(
            events, [&](const std::string& event) { return event.starts_with(start); });
        if (found == events.end())
            return false;
        // Copied first, since erasing destroys the string that found points to.
        received = *found;
        // Earlier events go as well, so successive calls check an order: after a, b, c, waiting
        // for b leaves only c.
        events.erase(events.begin(), found + 1);
        return true;
    });
}

bool Embedding::shows(const std::string& element, const PixelBuffer& picture) {
    return until([&] { return pictureOf(element) == picture; });
}

bool Embedding::changes(const std::string& element, const PixelBuffer& picture) {
    // Needs a picture taken before the action, and is met by the first difference, even halfway
    // through a repaint.
    return until([&] { return pictureOf(element) != picture; });
}

PixelBuffer Embedding::pictureOf(const std::string& element) const {
    return user.capture(application.areaOf(element));
}

void Embedding::click(const std::string& element, Point percent) {
    user.click(application.placeIn(element, percent));
}

} // namespace zomi::test
