/*
 * Implements the program's modal interactions on Qt widgets behind a replaceable singleton.
 * modal() returns the installed implementation, QtModal by default, and setModal swaps it.
 * ShowModal places a window before handing it to the implementation's ShowWindow, uses a UserMoves
 * filter to learn whether the user dragged it, and remembers that spot under the window's object
 * name. OwnDialogs watches the application's focus changes to tell a window's return from its own
 * dialogs apart from other activations. QtModal maps MsgBox style bits and result codes onto
 * QMessageBox and wraps Qt's file, folder, colour and print choosers, turning a cancel into
 * nothing.
 */
#include "platform/Modal.h"

#include "platform/PrintSystem.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <utility>

namespace {
std::unique_ptr<Modal>& current()
{
    // The default implementation is created on first use.
    static std::unique_ptr<Modal> m = std::make_unique<QtModal>();
    return m;
}

QWidget* activeParent()
{
    // The focused window owns each dialog. With no window active, the dialog has no parent.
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
    // A null argument reinstalls a fresh QtModal, so modal() always has an object to return. The
    // caller gets the previous one back to restore later.
    current() = m ? std::move(m) : std::make_unique<QtModal>();
    return previous;
}

namespace {
// Notes whether the user moves a window while it is shown: a move the window system reports
// once the window is active, not the program's own.
class UserMoves : public QObject {
public:
    // QPointer notices the window's destruction, so the destructor never touches a destroyed
    // window.
    explicit UserMoves(QWidget* window) : m_window(window)
    {
        if (window)
            window->installEventFilter(this);
    }
    ~UserMoves() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    bool Moved() const { return m_moved; }

protected:
    // Moves before the first activation, and moves the program makes itself (not spontaneous), are
    // ignored.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == m_window) {
            if (e->type() == QEvent::WindowActivate) {
                // The window manager's placement at the showing comes before.
                m_active = true;
            } else if (e->type() == QEvent::Move && m_active && e->spontaneous()) {
                const auto* move = static_cast<const QMoveEvent*>(e);
                // A move to the same position is no move. Once set, the flag stays true.
                m_moved = m_moved || move->pos() != move->oldPos();
            }
        }
        // The filter only watches and never consumes an event.
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_active = false;
    bool m_moved = false;
};
} // namespace

void Modal::ShowModal(QWidget* window)
{
    // Qt's own placement of a dialog counts the window frame at its first showing and not at
    // the next ones, so the dialog would move; it is placed here instead: centred, or where the
    // user last moved it to. The frame's place is not known while a window is hidden: the
    // window's own area is put back where it was.
    const QPointer<QWidget> w(window);
    // WA_Moved means the caller has already positioned the window. A null window counts as placed,
    // so nothing below touches it.
    const bool placedByCaller = !w || w->testAttribute(Qt::WA_Moved);
    const QString name = w ? w->objectName() : QString();
    if (!placedByCaller) {
        const auto at = m_leftAt.constFind(name);
        // A window without a name cannot be remembered, so it is centred each time.
        if (name.isEmpty() || at == m_leftAt.cend())
            PlaceOnMainScreen(w);
        else
            w->setGeometry(QRect(*at, w->size()));
    }
    bool moved = false;
    {
        // The filter exists only for this showing, and its result is read before it is destroyed.
        const UserMoves moves(w);
        ShowWindow(w);
        moved = moves.Moved();
    }
    // Not a place the caller chose: the next showing is placed again.
    if (w && !placedByCaller) {
        // Only a move by the user is saved. A showing without one keeps the earlier spot.
        if (moved && !name.isEmpty())
            m_leftAt.insert(name, w->geometry().topLeft());
        w->setAttribute(Qt::WA_Moved, false);
    }
}

OwnDialogs::OwnDialogs(QWidget* window) : m_window(window)
{
    // Watches every focus change of the application. The connection is tied to this object and
    // ends with it.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &OwnDialogs::FocusMovedTo);
}

void OwnDialogs::FocusMovedTo(QWindow* focus)
{
    const QWindow* own = m_window ? m_window->windowHandle() : nullptr;
    // No window, the window itself (its activation is told first) and pop-up lists change
    // nothing.
    if (!focus || !own || focus == own || focus->type() == Qt::Popup)
        return;
    bool overOwn = false;
    // Walks up the chain of transient parents, so a dialog over a dialog over the window still
    // counts.
    for (const QWindow* p = focus->transientParent(); p && !overOwn; p = p->transientParent())
        overOwn = p == own;
    // A modal window counts even when it is not transient for this window. Focus on any other
    // window clears the flag, so only the last window focused counts.
    m_fromDialog = overOwn || focus->modality() != Qt::NonModal;
}

bool OwnDialogs::BackFrom(const QEvent* e)
{
    // A Show clears the flag, so a dialog seen before the window showed never marks the window's
    // first activation.
    if (e->type() == QEvent::Show)
        m_fromDialog = false;
    if (e->type() != QEvent::WindowActivate)
        return false;
    // Reads and clears the flag: only the first activation after such a dialog returns true.
    return std::exchange(m_fromDialog, false);
}

void PlaceOnMainScreen(QWidget* window, std::optional<int> top)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!window || !screen)
        return;
    const QRect area = screen->availableGeometry();
    // Centres by the window's own size. For example, an area of 0,0 1920x1080 and an 800x600
    // window give 560,240.
    window->move(area.x() + (area.width() - window->width()) / 2,
                 top.value_or(area.y() + (area.height() - window->height()) / 2));
}

int QtModal::MsgBox(const QString& text, int style, const QString& title)
{
    QMessageBox box(activeParent());
    box.setText(text);
    box.setWindowTitle(title);
    // Bits 0x70 hold the icon. 16, 32, 48 and 64 each pick a Qt icon, and any other value (0, 80,
    // 96, 112) gives none.
    switch (style & 0x70) {
    case IconStop: box.setIcon(QMessageBox::Critical); break;
    case IconQuestion: box.setIcon(QMessageBox::Question); break;
    case IconCaution: box.setIcon(QMessageBox::Warning); break;
    case IconNote: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct B { QMessageBox::StandardButton button; int result; };
    QList<B> buttons;
    // The low three bits pick the button set. 0, 6 and 7 fall back to a lone OK.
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
    // DefaultThird wins over DefaultSecond. For example, ButtonsYesNo|DefaultThird (4|512) asks
    // for index 2, which does not exist, so no default is set here.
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
    // A set with neither Cancel nor No (OK alone, or Abort/Retry/Ignore) answers with its first
    // button.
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
    // Anything else, including closing the box, answers Cancel, even when no cancel button is
    // shown.
    return DialogButton::Cancel;
}

void QtModal::ShowWindow(QWidget* window)
{
    if (!window)
        return;
    if (auto* dlg = qobject_cast<QDialog*>(window)) {
        // A QDialog runs its own modal loop in exec.
        dlg->exec();
        return;
    }
    // A plain window: modal until it hides.
    QPointer<QWidget> w(window);
    // Application modality blocks input to every other window. The loop below runs until the
    // window hides or is destroyed, which the QPointer detects.
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QEventLoop loop;
    while (w && w->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

std::optional<QString> QtModal::GetOpenFile(const QString& title, const QString& filter, const QString& startFolder)
{
    const QString path = QFileDialog::getOpenFileName(activeParent(), title, startFolder, filter);
    // Qt reports a cancel as an empty path, which becomes nothing.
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
    // Qt reports a cancel as an invalid colour.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

bool QtModal::PageSetupDialog(PageSetup& setup)
{
    // The page setup runs its own dialog, owned by the active window.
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
