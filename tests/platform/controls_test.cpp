/*
 * Drives the real text box and list box of a platform through an embedding host that types and
 * clicks like a user. The controls sit at {101, 51} in the frame, so a click at {240, 140} is
 * logged as 139,89. Results come in through the event loop, which is why the checks wait for them.
 */
#include "platform/embedded_frame.h"

namespace zomi::platform {
namespace {

TEST_P(EmbeddedFrame, TheTextBoxTakesTypingAndKeepsItsSelection) {
    frame->hide();
    const auto box = placed(frame->createTextBox(), "box");
    box->setStyle({.font = {.size = 14}, .text = kGreen, .background = kBlue});
    box->focus();
    frame->show();
    ASSERT_TRUE(eventually(weHaveTheFocus));

    // With the pointer elsewhere, only the focus can bring the keys here.
    host->type("Hi\nyou");
    // End drops the selection, so the paste adds a second copy instead of replacing the first.
    for (const char* chord : {"Control_L+a", "Control_L+c", "End", "Control_L+v"})
        host->tap(chord);
    EXPECT_TRUE(eventually([&] { return box->text() == "Hi\r\nyouHi\r\nyou"; })) << box->text();

    frame->focus();
    // Spaces draw no strokes, so the pixel tested below shows the plain colour behind the
    // selection.
    box->setText("    ");
    // Delivers what is still pending before the log is emptied, as expectLog() accepts no extra
    // lines.
    pump();
    log.clear();
    host->click({240, 140});
    expectLog({"box press 139,89", "box release 139,89"});
    host->tap("Shift_L+Home");
    EXPECT_TRUE(shows({110, 62}, colorBehindSelection(kGreen)));

    host->takeFocus();
    ASSERT_TRUE(eventually([] { return !weHaveTheFocus(); }));
    box->hide();
    box->show();
    EXPECT_TRUE(shows({110, 62}, colorBehindSelection(kGreen)));
    EXPECT_EQ(box->selectedText(), "    ");
}

TEST_P(EmbeddedFrame, TheListTakesClicksKeysAndTheWheel) {
    const auto list = placed(frame->createListBox(), "list");
    list->setStyle({.text = kGreen, .background = kBlue}, 19);
    for (char initial = 'a'; initial <= 't'; ++initial)
        list->append({&initial, 1});

    // Waiting for the log between the two clicks takes time, and the second must still count as a
    // double click.
    allowSlowDoubleClicks();
    host->click({200, 51 + 38});
    expectLog({"list selection", "list press 99,38", "list release 99,38"});
    host->click({200, 51 + 38});
    expectLog({"list double", "list release 99,38"});
    EXPECT_EQ(list->selection(), 2);
    frame->focus(); // Takes the dotted outline off the row.
    const Color chosen = colorBehindSelection(kGreen);
    // Rows are 19 high, so row 2 covers 38 to 56. The pixels on either side prove that only this
    // row is marked.
    for (const auto& [y, color] : {std::pair{37, kBlue}, {38, chosen}, {56, chosen}, {57, kBlue}})
        EXPECT_TRUE(shows({251, 51 + y}, color)) << y;

    list->focus();
    // Each key starts from the row before: Next moves on by four, one less than the five full rows
    // in view, and b jumps to the entry with that initial.
    const std::pair<const char*, Long> keys[] = {{"Down", 3}, {"Next", 7}, {"End", 19}, {"b", 1}};
    for (const auto& [key, index] : keys) {
        host->tap(key);
        EXPECT_TRUE(eventually([&] { return list->selection() == index; })) << key;
    }
    host->click({200, 60}, test::EmbeddingHost::kWheelDown);
    EXPECT_TRUE(eventually([&] { return list->topIndex() == 4; }));
}

// The selection is reported before the press, so the list destroys itself inside the first handler
// and the second must not run any more.
TEST_P(EmbeddedFrame, AListMayGoWhenItsSelectionChanges) {
    auto list = placed(frame->createListBox(), "list");
    list->append("only");
    list->listen({.pressed = [](PointerEvent) { FAIL() << "an event after the end"; },
                  .selectionChanged = [&] { list.reset(); }});
    host->click({110, 55});
    EXPECT_TRUE(eventually([&] { return !list; }));
}

} // namespace
} // namespace zomi::platform
