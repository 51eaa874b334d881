#include "base/text.h"
#include "platform/linux/paths.h"
#include "platform/linux/services.h"
#include "platform/linux/toolkit.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

// The host may end the library while a box is open, so nothing here keeps any state.

namespace zomi::platform {
namespace {

/// The host's outer window. Null unless the focus is ours, since it may be in any program
/// otherwise.
std::unique_ptr<QWindow> outerWindow(const XServer& server, xcb_window_t focus) {
    const xcb_window_t window = QGuiApplication::focusWindow() ? server.outermostOf(focus) : 0;
    return std::unique_ptr<QWindow>(window ? QWindow::fromWinId(window) : nullptr);
}

/// Moves the focus to the box and back, which nobody else does without a window manager, and which
/// a window manager does only as far as the host's outer window.
bool run(QDialog& box, const QPointer<Toolkit>& toolkit) {
    const xcb_window_t focus = toolkit->server().focus();
    box.setAttribute(Qt::WA_QuitOnClose, false);
    box.setWindowModality(Qt::ApplicationModal);
    // A click would otherwise raise the waiting host above the box.
    const std::unique_ptr<QWindow> owner = outerWindow(toolkit->server(), focus);
    if (owner) {
        box.winId();
        box.windowHandle()->setTransientParent(owner.get());
    }
    box.show();
    box.activateWindow();
    const bool accepted = box.exec() == QDialog::Accepted;
    if (toolkit)
        toolkit->server().setFocus(focus);
    return accepted;
}

void setFilter(QFileDialog& box, std::string_view filter) {
    const std::vector<std::string> items = split(filter, "|");
    QStringList choices;
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        QStringList patterns = toQString(items[i + 1]).remove(u' ').split(u';');
        // To Windows this pattern also means names without a dot.
        std::ranges::replace(patterns, QStringLiteral("*.*"), QStringLiteral("*"));
        choices << toQString(items[i]) + QStringLiteral(" (") + patterns.join(u' ') + u')';

        const QString extension = QFileInfo(patterns.front()).suffix();
        if (i == 0 && !extension.contains(u'*') && box.acceptMode() == QFileDialog::AcceptSave)
            box.setDefaultSuffix(extension);
    }
    box.setNameFilters(choices);
    box.setOption(QFileDialog::HideNameFilterDetails);
}

std::optional<std::string> chooseFile(const FileRequest& request, QFileDialog::AcceptMode mode) {
    Toolkit* toolkit = Toolkit::start();
    if (!toolkit)
        return std::nullopt;

    QFileDialog box(nullptr, toQString(request.title));
    box.setAcceptMode(mode);
    box.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                    : QFileDialog::AnyFile);
    setFilter(box, request.filter);
    if (!request.location.empty()) {
        const QFileInfo location(toQString(resolvePath(request.location)));
        box.setDirectory(location.isDir() ? location.absoluteFilePath() : location.absolutePath());
        if (mode == QFileDialog::AcceptSave && !location.isDir())
            box.selectFile(location.fileName());
    }

    if (!run(box, toolkit) || box.selectedFiles().isEmpty())
        return std::nullopt;
    return box.selectedFiles().constFirst().toStdString();
}

class QtDialogs final : public Dialogs {
public:
    void showMessage(std::string text) override {
        Toolkit* toolkit = Toolkit::start();
        if (!toolkit)
            return;
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zomi"), {}, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.setText(toQString(text));
        run(box, toolkit);
    }

    std::optional<std::string> chooseFileToOpen(FileRequest request) override {
        return chooseFile(request, QFileDialog::AcceptOpen);
    }

    std::optional<std::string> chooseFileToSave(FileRequest request) override {
        return chooseFile(request, QFileDialog::AcceptSave);
    }
};

} // namespace

std::unique_ptr<Dialogs> createDialogs() {
    return std::make_unique<QtDialogs>();
}

} // namespace zomi::platform
