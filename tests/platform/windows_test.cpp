/*
 * Checks frames, list boxes, text boxes and text drawing through the platform interface, without a
 * host window around them. The fixture makes the platform and, once a screen is provided, a frame;
 * the tests then set something and read it back, or measure and draw text through platform.text.
 * Expected positions and sizes follow from the numbers set in each test.
 */
#include "platform/platform.h"
#include "support/embedding_host.h"

#include <gtest/gtest.h>

namespace zomi::platform {
namespace {

struct Windows : testing::Test {
    void SetUp() override {
        test::provideScreen();
        frame = platform.desktop->createFrame();
        ASSERT_TRUE(frame);
    }

    Platform platform = createPlatform();
    // Declared after platform, so it is destroyed before the desktop that made it.
    std::unique_ptr<Frame> frame;
};

TEST_F(Windows, AFrameKnowsWhereItIs) {
    frame->setBounds({30, 40, 200, 100});
    frame->show();
    frame->moveBy({5, -10});
    frame->embedInto(0x7654321);
    // Left is 30 + 5 and top is 40 - 10. Embedding must not disturb either.
    EXPECT_EQ(frame->screenBounds(), (Rect{35, 30, 200, 100}));

    frame->setBounds({0, 0, INT32_MAX, -1});
    // The width is cut to the longest side allowed, and the negative height becomes 0.
    EXPECT_EQ(frame->screenBounds().size(), (Size{Window::kLongestSide, 0}));
}

TEST_F(Windows, AListScrollsNoFurtherThanNeeded) {
    const auto list = frame->createListBox();
    // Selecting and clearing from code must stay silent. The pumpEvents call below gives a report
    // still waiting in the queue the chance to arrive and fail the test.
    list->listen({.selectionChanged = [] { FAIL() << "only the user's choice is reported"; }});
    list->setStyle({}, 20);
    list->setBounds({0, 0, 100, 100});
    for (int i = 0; i < 20; ++i)
        list->append("Stück " + std::to_string(i));
    EXPECT_EQ(list->entry(19), "Stück 19");
    EXPECT_EQ(list->entry(20) + list->entry(-1), "");
    EXPECT_EQ(list->selection(), -1);

    list->select(7);
    // Entries 20 high in a box of 100 show five at a time, so entry 7 comes into view at the
    // bottom with 3 on top. The last possible top is 20 - 5 = 15.
    EXPECT_EQ(list->topIndex(), 3);
    list->setTopIndex(19);
    EXPECT_EQ(list->topIndex(), 15);
    EXPECT_EQ(list->selection(), 7);
    platform.desktop->pumpEvents();

    list->clear();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->selection(), -1);
}

TEST_F(Windows, ATextBoxKeepsItsTextPlain) {
    const auto box = frame->createTextBox();
    box->setText("<b>Grüße</b>\r\n\r\nEnde");
    EXPECT_EQ(box->text(), "<b>Grüße</b>\r\n\r\nEnde");
    EXPECT_EQ(box->selectedText(), "");
}

TEST_F(Windows, TextIsMeasuredByItsLinesAndWithoutMnemonics) {
    const auto measure = [&](std::string_view text) {
        return platform.text->measure(text, {.size = 12}, TextLayout::Lines);
    };
    const Size line = measure("Play");
    EXPECT_NEAR(line.height, 18, 2);
    // A single ampersand marks a mnemonic and takes no room, while a doubled one is drawn as one
    // ampersand.
    EXPECT_EQ(measure("&Play"), line);
    EXPECT_GT(measure("&&Play").width, line.width);
    EXPECT_EQ(measure("Play\r\nPlay").width, line.width);
    EXPECT_NEAR(measure("Play\r\nPlay").height, 2 * line.height, 1);
}

TEST_F(Windows, AFontIsMadeInWholePixels) {
    if (platform.desktop->dotsPerInch() != 96)
        GTEST_SKIP() << "the sizes below are those of 96 dots per inch";
    // At 96 dots per inch a pixel is 0.75 points. Ten points are 13.33 pixels, made as 13, which
    // is 9.75 points; eight are 10.67, made as 11, which is 8.25.
    for (const auto& [points, made] : {std::pair{10, 9.75}, {7, 6.75}, {8, 8.25}, {12, 12.0}})
        EXPECT_DOUBLE_EQ(platform.text->madeSize(points), made) << points;
}

TEST_F(Windows, ACaptionIsCentredAndClipped) {
    const auto ink = [&](std::string_view text) {
        PixelBuffer image({100, 60});
        platform.text->draw(image, {20, 10, 60, 40}, text, {.size = 12}, {255, 255, 255},
                            TextLayout::Caption);
        // Starts past the far edge, so that the first inked pixel found replaces it.
        Point first{100, 60};
        Point last;
        for (Long y = 0; y < 60; ++y) {
            for (Long x = 0; x < 100; ++x) {
                if (image.row(y)[x] != Color{}.pixel()) {
                    first = {std::min(first.x, x), std::min(first.y, y)};
                    last = {std::max(last.x, x), std::max(last.y, y)};
                }
            }
        }
        return Rect{first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
    };
    const Rect letter = ink("H");
    ASSERT_FALSE(letter.empty());
    // The box begins at 20 and is 60 wide, so its middle is at 50; downwards it is 10 + 40 / 2 =
    // 30.
    EXPECT_NEAR(letter.left + letter.width / 2, 50, 2);
    EXPECT_NEAR(letter.top + letter.height / 2, 30, 2);
    const Rect wide = ink("WWWWWWWWWWWW");
    EXPECT_EQ(wide.intersected({20, 10, 60, 40}), wide);
}

} // namespace
} // namespace zomi::platform
