/*
 * Implements the platform's window interfaces without a screen. FakeWindowOf joins an interface
 * with the observable state in FakeWindow and enters itself in a shared list, through which tests
 * find windows that the code under test created and owns. Canvases keep two images, the drawn one
 * and the one on the screen, so a forgotten invalidate() or update() shows up as a difference. The
 * list must outlive its windows.
 */
#pragma once

#include "platform/window.h"

#include <algorithm>
#include <vector>

// Windows that live in memory. A test looks at their members and plays the user through send().

namespace zomi::test {

struct FakeWindow {
    virtual ~FakeWindow() = default;

    platform::WindowEvents events;
    Rect bounds;
    bool visible = false;
    int raised = 0;
    platform::PointerShape pointer = platform::PointerShape::Default;

    /// Runs a handler, which may destroy the window: send(&WindowEvents::keyDown, KeyStroke{65}).
    template <typename Handler, typename... Arguments>
    void send(Handler platform::WindowEvents::*event, Arguments... arguments) {
        // Calls a copy, because destroying the window destroys events along with the handler being
        // run. A handler that was not set is skipped.
        if (const Handler handler = events.*event)
            handler(arguments...);
    }
};

// Holds plain pointers without owning them; windows add themselves on construction and remove
// themselves on destruction.
struct FakeWindowList {
    /// The windows that exist, oldest first.
    std::vector<FakeWindow*> all;
    FakeWindow* focused = nullptr;
    // Frames count up before taking a number, so the first one gets 101.
    platform::WindowHandle lastHandle = 100;

    /// The oldest window of a kind; null when there is none.
    template <typename Kind>
    Kind* first() const {
        // Kind may be a fake or a platform interface, as the cast works across the base classes.
        for (FakeWindow* window : all)
            if (auto* found = dynamic_cast<Kind*>(window))
                return found;
        return nullptr;
    }
};

template <typename Kind>
class FakeWindowOf : public Kind, public FakeWindow {
public:
    explicit FakeWindowOf(FakeWindowList& list) : list_(list) { list_.all.push_back(this); }

    ~FakeWindowOf() override {
        std::erase(list_.all, this);
        // Otherwise focused would point to a destroyed window.
        if (list_.focused == this)
            list_.focused = nullptr;
    }

    void listen(platform::WindowEvents handlers) override { events = std::move(handlers); }
    void show() override { visible = true; }
    void hide() override { visible = false; }
    void raise() override { ++raised; }
    void focus() override { list_.focused = this; }
    void setPointer(platform::PointerShape shape) override { pointer = shape; }

    void setBounds(Rect area) override {
        // The position is taken as it is, but each side is limited to 0 through kLongestSide, so a
        // negative width becomes 0.
        bounds = {area.left, area.top, std::clamp(area.width, 0, Kind::kLongestSide),
                  std::clamp(area.height, 0, Kind::kLongestSide)};
    }

protected:
    FakeWindowList& list_;
};

template <typename Kind>
struct FakeCanvasOf : FakeWindowOf<Kind> {
    using FakeWindowOf<Kind>::FakeWindowOf;

    // persistent is what the code draws on; screen is what a user would see.
    PixelBuffer persistent;
    PixelBuffer screen;
    std::vector<Rect> marked;
    /// Every area that update() has put on the screen.
    std::vector<Rect> repainted;

    PixelBuffer& image() override { return persistent; }
    // Nothing reaches the screen yet; the area waits for update().
    void invalidate(Rect area) override { marked.push_back(area); }

    void update() override {
        for (const Rect area : marked) {
            copyToScreen(area, persistent, {area.left, area.top});
            repainted.push_back(area);
        }
        marked.clear();
    }

    void copyToScreen(Rect target, const PixelBuffer& source, Point origin) override {
        // The screen follows the size of persistent, whatever the source is. A change of size
        // discards what was shown before.
        if (screen.size() != persistent.size())
            screen = PixelBuffer(persistent.size());
        screen.copy(target, source, origin);
    }
};

using FakeCanvas = FakeCanvasOf<platform::Canvas>;

struct FakeListBox final : FakeWindowOf<platform::ListBox> {
    using FakeWindowOf::FakeWindowOf;

    platform::TextStyle style;
    Long rowHeight = 1;
    std::vector<std::string> entries;
    Long selected = -1;
    Long top = 0;

    void setStyle(const platform::TextStyle& textStyle, Long height) override {
        style = textStyle;
        // At least 1, since rows() divides by it.
        rowHeight = std::max(height, 1);
    }

    void clear() override {
        entries.clear();
        selected = -1;
        top = 0;
    }

    void append(std::string_view text) override { entries.emplace_back(text); }
    Long count() override { return static_cast<Long>(entries.size()); }
    Long selection() override { return selected; }
    Long topIndex() override { return top; }

    std::string entry(Long index) override {
        // An index out of range, such as -1 for no selection, gives an empty text.
        return index >= 0 && index < count() ? entries[static_cast<std::size_t>(index)] : "";
    }

    void select(Long index) override {
        selected = index;
        // Scrolls just far enough to show the entry. With 4 rows and top 0, selecting 6 moves top
        // to 3; with top 3, selecting 1 moves it to 1. A negative index clears the selection and
        // leaves top alone.
        if (index >= 0)
            top = std::clamp(top, index - rows() + 1, index);
    }

    // The last page stays full: 10 entries in 4 rows allow a top of at most 6. When everything
    // fits, top is 0.
    void setTopIndex(Long index) override { top = std::max(0, std::min(index, count() - rows())); }

    // Counts whole rows, so a height of 50 with rows of 12 gives 4. The minimum of 1 covers a box
    // that has no height yet.
    Long rows() const { return std::max(bounds.height / rowHeight, 1); }
};

struct FakeTextBox final : FakeWindowOf<platform::TextBox> {
    using FakeWindowOf::FakeWindowOf;

    platform::TextStyle style;
    std::string content;
    std::string selected;

    void setStyle(const platform::TextStyle& textStyle) override { style = textStyle; }
    std::string text() override { return content; }
    std::string selectedText() override { return selected; }

    void setText(std::string_view newText) override {
        content = newText;
        // The selection belonged to the old text.
        selected.clear();
    }
};

struct FakeFrame final : FakeCanvasOf<platform::Frame> {
    using FakeCanvasOf::FakeCanvasOf;

    platform::WindowHandle ownHandle = ++list_.lastHandle;
    platform::WindowHandle parent = 0;
    std::string title;
    bool minimized = false;

    platform::WindowHandle handle() override { return ownHandle; }
    void setTitle(std::string_view text) override { title = text; }
    Rect screenBounds() override { return bounds; }
    void minimize() override { minimized = true; }

    void embedInto(platform::WindowHandle window) override {
        parent = window;
        // Inside a parent the position starts over at its top left corner; the size stays.
        bounds.left = bounds.top = 0;
    }

    void moveBy(Point distance) override {
        bounds.left = saturate(Wide{bounds.left} + distance.x);
        bounds.top = saturate(Wide{bounds.top} + distance.y);
    }

    std::unique_ptr<platform::Canvas> createCanvas() override {
        // Child windows join the same list as their frame, so first() finds them too, while the
        // caller owns them.
        return std::make_unique<FakeCanvas>(list_);
    }

    std::unique_ptr<platform::ListBox> createListBox() override {
        return std::make_unique<FakeListBox>(list_);
    }

    std::unique_ptr<platform::TextBox> createTextBox() override {
        return std::make_unique<FakeTextBox>(list_);
    }
};

} // namespace zomi::test
