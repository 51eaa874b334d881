#pragma once

#include "platform/platform.h"
#include "support/embedding_host.h"
#include "zomi/zomi.h"

#include <gmock/gmock.h>

namespace zomi::test {

namespace fs = std::filesystem;

constexpr Rect kSceneArea{0, 0, 1024, 640};

/// Makes folder a fresh copy of an example application, and returns it in the system's own form.
fs::path copyOfExample(std::string_view name, const fs::path& folder);

/// The elements of an example's scene, with their places on a screen that is 1280 wide.
std::vector<platform::XmlElement> elementsOf(std::string_view example);
Rect placeOf(const platform::XmlElement& element);

/// A host with an example's scene in its window, the same on both systems. The folder is named
/// after the example.
class Visit {
public:
    explicit Visit(fs::path folder);
    ~Visit();

    std::string file(std::string_view name) const { return (folder_ / name).string(); }

    [[nodiscard]] bool tickUntil(const std::function<bool()>& done);

    /// Waits for an event whose "|befehl|value1|value2|" holds the text, and forgets all up to it.
    [[nodiscard]] testing::AssertionResult hears(std::string_view text);

    // Places in an element are given in percent of its size.

    void click(std::string_view element, Point place = {50, 50});
    void drag(std::string_view element, Point from, Point to);

    /// Once every fade has ended.
    PixelBuffer picture();

    const std::unique_ptr<EmbeddingHost> host = openHost(kSceneArea);
    const Client zomi{ZOMI_LIBRARY};

private:
    void pointAt(std::string_view element, Point place);
    void tickFor(platform::Milliseconds duration);

    fs::path folder_;
    std::vector<platform::XmlElement> elements_;
    std::vector<std::string> events_;
};

} // namespace zomi::test
