/*
 * Wraps a Qt plain text editor as the platform's text box, with CR LF line ends in the text it
 * hands out. The editor is created as a native window at once, and the text box adopts that window
 * into its parent. Qt may destroy the editor first, so the public methods test the guarded pointer
 * and then do nothing or return an empty string.
 */
#include "platform/linux/qt_text.h"
#include "platform/linux/qt_windows.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

namespace zomi::platform {
namespace {

std::string withCrLf(QString text) {
    return text.replace(u'\n', QStringLiteral("\r\n")).toStdString();
}

class Editor final : public QPlainTextEdit {
public:
    Editor() {
        setWindowFlag(Qt::FramelessWindowHint);
        setAttribute(Qt::WA_QuitOnClose, false);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAcceptDrops(false);
        document()->setDocumentMargin(2);
        // Makes the native window now, because QtTextBox passes windowHandle() on right after
        // construction and it would be null before.
        create();
    }

private:
    /// A press inside the selection would begin to drag it, in a loop that stops the host's ticks.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && !event->modifiers().testFlag(Qt::ShiftModifier))
            setTextCursor(cursorForPosition(event->pos()));
        QPlainTextEdit::mousePressEvent(event);
    }

    /// Qt would hang the menu on this window, and complain that it is no top-level one.
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        // setParent() resets the window flags unless they are passed along, and without them this
        // would be no popup.
        menu->setParent(nullptr, menu->windowFlags());
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Having no parent, the menu would outlive the editor that its actions work on.
        connect(this, &QObject::destroyed, menu, &QObject::deleteLater);
        menu->popup(event->globalPos());
    }
};

class QtTextBox final : public WindowOf<TextBox> {
public:
    QtTextBox(WindowGroup& group, NativeWindow& parent) : WindowOf(group), editor_(new Editor) {
        adopt(editor_, editor_->windowHandle(), &parent);
    }

    void setStyle(const TextStyle& style) override {
        if (!editor_)
            return;
        // Qt multiplies font sizes by the pixel ratio, so that is divided out beforehand.
        editor_->setFont(toQFont(style.font, editor_->devicePixelRatio()));

        // Set for all colour groups, so the selection shows without the focus too.
        QPalette palette = editor_->palette();
        for (const auto role : {QPalette::Text, QPalette::Highlight})
            palette.setColor(role, style.text.pixel());
        for (const auto role : {QPalette::Base, QPalette::Window, QPalette::HighlightedText})
            palette.setColor(role, style.background.pixel());
        editor_->setPalette(palette);
    }

    std::string text() override { return editor_ ? withCrLf(editor_->toPlainText()) : ""; }

    void setText(std::string_view text) override {
        if (editor_)
            editor_->setPlainText(toQString(text));
    }

    std::string selectedText() override {
        // The cursor's own selectedText() would separate paragraphs with a special Unicode
        // character in place of a line feed.
        return editor_ ? withCrLf(editor_->textCursor().selection().toPlainText()) : "";
    }

private:
    void applyGeometry(QRect geometry) override { editor_->setGeometry(geometry); }
    void applyVisible(bool visible) override { editor_->setVisible(visible); }

    void applyPointer(PointerShape shape) override {
        const QCursor cursor = shape == PointerShape::Default ? Qt::IBeamCursor : toCursor(shape);
        editor_->setCursor(cursor);
        // The text is shown by the viewport, a child widget with a cursor of its own.
        editor_->viewport()->setCursor(cursor);
    }

    QPointer<Editor> editor_;
};

} // namespace

std::unique_ptr<TextBox> makeTextBox(WindowGroup& group, NativeWindow& parent) {
    return std::make_unique<QtTextBox>(group, parent);
}

} // namespace zomi::platform
