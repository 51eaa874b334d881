/*
 * Tries the text box and the list box with real keys, clicks and the wheel, sent through the
 * host's window. The controls' own state, the event log and single pixels show the outcome, and
 * Qt's focus widget tells when the keys will arrive. Since the focus and the events come with a
 * delay, a case waits for one step before it relies on it in the next.
 */
#include "platform/linux/embedded_frame.h"

namespace zomi::platform {
namespace {

TEST_P(EmbeddedFrame, TheTextBoxTakesTypingAndKeepsItsSelection) {
    frame->hide();
    const auto box = placed(frame->createTextBox(), "box");
    box->setStyle({.font = {.size = 14}, .text = kGreen, .background = kBlue});
    // The box gets the focus while its frame is still hidden, and must have it once the frame is
    // shown.
    box->focus();
    frame->show();
    ASSERT_TRUE(eventually([&] { return QApplication::focusWidget() != nullptr; }));

    // With the pointer elsewhere, only the focus can bring the keys here.
    host->type("Hi\nyou");
    // Selects all, copies, drops the selection by going to the end and pastes there, so the text
    // appears twice. The typed line feed has become a carriage return and line feed.
    for (const char* chord : {"Control_L+a", "Control_L+c", "End", "Control_L+v"})
        host->tap(chord);
    EXPECT_TRUE(eventually([&] { return box->text() == "Hi\r\nyouHi\r\nyou"; })) << box->text();

    frame->focus();
    // Blanks leave no marks of their own, so a green pixel among them can only be the background
    // of the selection, which takes the text's color.
    box->setText("    ");
    pump();
    log.clear();
    host->click({240, 140});
    expectLog({"box press 139,89", "box release 139,89"});
    host->tap("Shift_L+Home");
    EXPECT_TRUE(shows({110, 62}, kGreen));

    host->takeFocus();
    ASSERT_TRUE(eventually([&] { return QApplication::focusWidget() == nullptr; }));
    box->hide();
    box->show();
    EXPECT_TRUE(shows({110, 62}, kGreen));
    EXPECT_EQ(box->selectedText(), "    ");
}

TEST_P(EmbeddedFrame, TheListTakesClicksKeysAndTheWheel) {
    const auto list = placed(frame->createListBox(), "list");
    list->setStyle({.text = kGreen, .background = kBlue}, 19);
    for (char initial = 'a'; initial <= 't'; ++initial)
        list->append({&initial, 1});

    // A minute between clicks still makes a double click, so a slow machine cannot turn the second
    // one into a single.
    QApplication::setDoubleClickInterval(60'000);
    host->click({200, 51 + 38});
    expectLog({"list selection", "list press 99,38", "list release 99,38"});
    host->click({200, 51 + 38});
    expectLog({"list double", "list release 99,38"});
    EXPECT_EQ(list->selection(), 2);
    // Rows are 19 pixels high, so entry 2 fills 38 to 56. Column 251 is the list's last, which
    // shows that the bar reaches the edge.
    for (const auto& [y, color] : {std::pair{37, kBlue}, {38, kGreen}, {56, kGreen}, {57, kBlue}})
        EXPECT_TRUE(shows({251, 51 + y}, color)) << y;

    const std::pair<const char*, Long> keys[] = {{"Down", 3}, {"Next", 7}, {"End", 19}, {"b", 1}};
    for (const auto& [key, index] : keys) {
        host->tap(key);
        EXPECT_TRUE(eventually([&] { return list->selection() == index; })) << key;
    }
    host->click({200, 60}, test::HostWindow::kWheelDown);
    EXPECT_TRUE(eventually([&] { return list->topIndex() == 4; }));
}

TEST_P(EmbeddedFrame, AListMayGoWhenItsSelectionChanges) {
    auto list = placed(frame->createListBox(), "list");
    list->append("only");
    // The selection is told before the press, so by the time the press is due the list has been
    // destroyed by its own handler.
    list->listen({.pressed = [](PointerEvent) { FAIL() << "an event after the end"; },
                  .selectionChanged = [&] { list.reset(); }});
    host->click({110, 55});
    EXPECT_TRUE(eventually([&] { return !list; }));
}

} // namespace
} // namespace zomi::platform
