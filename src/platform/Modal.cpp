#include "platform/Modal.h"

#include "platform/PrintSystem.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {
std::unique_ptr<Modal>& current()
{
    static std::unique_ptr<Modal> m = std::make_unique<QtModal>();
    return m;
}

QWidget* activeParent()
{
    return QApplication::activeWindow();
}
} // namespace

Modal& modal()
{
    return *current();
}

std::unique_ptr<Modal> setModal(std::unique_ptr<Modal> m)
{
    auto previous = std::move(current());
    current() = m ? std::move(m) : std::make_unique<QtModal>();
    return previous;
}

void Modal::ShowModal(QWidget* window)
{
    // Qt's own placement of a dialog counts the window frame at its first showing and not at
    // the next ones, so the dialog would move; it is placed here instead: centred at its first
    // showing, then where the user left it. The frame's place is not known while a window is
    // hidden: the window's own area is put back where it was.
    const QPointer<QWidget> w(window);
    const bool placedByCaller = !w || w->testAttribute(Qt::WA_Moved);
    const QString name = w ? w->objectName() : QString();
    if (!placedByCaller) {
        const auto at = m_leftAt.constFind(name);
        if (name.isEmpty() || at == m_leftAt.cend())
            PlaceOnMainScreen(w);
        else
            w->setGeometry(QRect(*at, w->size()));
    }
    ShowWindow(w);
    // Not a place the caller chose: the next showing is placed again.
    if (w && !placedByCaller) {
        if (!name.isEmpty())
            m_leftAt.insert(name, w->geometry().topLeft());
        w->setAttribute(Qt::WA_Moved, false);
    }
}

bool Modal::KnowsPlaceOf(const QWidget* window) const
{
    return window && !window->objectName().isEmpty() && m_leftAt.contains(window->objectName());
}

void PlaceOnMainScreen(QWidget* window, std::optional<int> top)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!window || !screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.x() + (area.width() - window->width()) / 2,
                 top.value_or(area.y() + (area.height() - window->height()) / 2));
}

int QtModal::MsgBox(const QString& text, int style, const QString& title)
{
    QMessageBox box(activeParent());
    box.setText(text);
    box.setWindowTitle(title);
    switch (style & 0x70) {
    case IconStop: box.setIcon(QMessageBox::Critical); break;
    case IconQuestion: box.setIcon(QMessageBox::Question); break;
    case IconCaution: box.setIcon(QMessageBox::Warning); break;
    case IconNote: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct B { QMessageBox::StandardButton button; int result; };
    QList<B> buttons;
    switch (style & 0x07) {
    case ButtonsOkCancel: buttons = {{QMessageBox::Ok, Ok}, {QMessageBox::Cancel, Cancel}}; break;
    case ButtonsAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, Abort}, {QMessageBox::Retry, Retry}, {QMessageBox::Ignore, Ignore}};
        break;
    case ButtonsYesNoCancel:
        buttons = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel}};
        break;
    case ButtonsYesNo: buttons = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}}; break;
    case ButtonsRetryCancel: buttons = {{QMessageBox::Retry, Retry}, {QMessageBox::Cancel, Cancel}}; break;
    default: buttons = {{QMessageBox::Ok, Ok}}; break;
    }
    for (const B& b : buttons)
        box.addButton(b.button);
    const int defaultIndex = (style & DefaultThird) ? 2 : (style & DefaultSecond) ? 1 : 0;
    if (defaultIndex < buttons.size())
        box.setDefaultButton(buttons[defaultIndex].button);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const B& b : buttons)
        if (b.button == clicked)
            return b.result;
    // Closed by Escape or the window's close box: the cancelling answer.
    for (const B& b : buttons)
        if (b.result == Cancel || b.result == No)
            return b.result;
    return buttons.first().result;
}

Modal::DialogButton QtModal::ShowDialog(const Dialog& dialog)
{
    QMessageBox box(activeParent());
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(dialog.Title);
    box.setText(dialog.Message);
    box.setInformativeText(dialog.Explanation);
    QPushButton* action = box.addButton(dialog.ActionButton, QMessageBox::AcceptRole);
    QPushButton* alternate = dialog.AlternateActionButton.isEmpty()
        ? nullptr : box.addButton(dialog.AlternateActionButton, QMessageBox::DestructiveRole);
    QPushButton* cancel = dialog.CancelButton.isEmpty()
        ? nullptr : box.addButton(dialog.CancelButton, QMessageBox::RejectRole);
    box.setDefaultButton(action);
    if (cancel)
        box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == action)
        return DialogButton::Action;
    if (alternate && box.clickedButton() == alternate)
        return DialogButton::Alternate;
    return DialogButton::Cancel;
}

void QtModal::ShowWindow(QWidget* window)
{
    if (!window)
        return;
    if (auto* dlg = qobject_cast<QDialog*>(window)) {
        dlg->exec();
        return;
    }
    // A plain window: modal until it hides.
    QPointer<QWidget> w(window);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QEventLoop loop;
    while (w && w->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

std::optional<QString> QtModal::GetOpenFile(const QString& title, const QString& filter, const QString& startFolder)
{
    const QString path = QFileDialog::getOpenFileName(activeParent(), title, startFolder, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtModal::GetSaveFile(const QString& title, const QString& suggestedPath, const QString& filter,
                                            bool askReplace)
{
    const QString path = QFileDialog::getSaveFileName(activeParent(), title, suggestedPath, filter, nullptr,
                                                      askReplace ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtModal::SelectFolder(const QString& title, const QString& startFolder)
{
    const QString path = QFileDialog::getExistingDirectory(activeParent(), title, startFolder);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QColor> QtModal::SelectColor(const QColor& initial, const QString& title)
{
    const QColor c = QColorDialog::getColor(initial, activeParent(), title);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

bool QtModal::PageSetupDialog(PageSetup& setup)
{
    return setup.PageSetupDialog(activeParent());
}

bool QtModal::PrintDialog(PageSetup& setup)
{
    return setup.PrintDialog(activeParent());
}

void QtModal::Beep()
{
    QApplication::beep();
}
