/*
 * Builds waiting, single-pixel reads, clicks and key chords from the primitives that a concrete
 * host supplies.
 */
#include "support/embedding_host.h"

#include "base/text.h"

#include <chrono>
#include <thread>

namespace zomi::test {

bool runUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // One step runs before done() is first asked, and done() is asked before the deadline, so a
    // late success still counts.
    for (step(); !done(); step()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

Pixel EmbeddingHost::pixel(Point position) const {
    return *capture({position.x, position.y, 1, 1}).row(0);
}

void EmbeddingHost::click(Point position, int button) {
    movePointer(position);
    press(button);
    release(button);
}

void EmbeddingHost::tap(std::string_view chord) {
    const std::vector<std::string> keys = split(chord, "+");
    for (const std::string& key : keys)
        hold(key, true);
    // Keys rise in reverse: "Alt_L+F4" releases F4 first.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        hold(*key, false);
}

} // namespace zomi::test
