/*
 * Builds the single info window, hidden, and shows a directive in it for a fixed number of ticks
 * while the caller waits. ShowDirective saves the active window and the focus widget, then sets
 * KeepActive so that event() hands activation back to that window. It runs a local event loop that
 * holds back user input until 120 ticks have passed. Then it hides the window and restores
 * activation and focus if they moved.
 */
#include "app/ShowInfos.h"

#include "app/OneWindow.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "platform/Ticks.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QLabel>
#include <QTimer>

WShowInfos::WShowInfos()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("WShowInfos"));
    setWindowTitle(QStringLiteral("Infos"));
    // Together with WindowDoesNotAcceptFocus in the flags, this keeps the window from taking
    // activation or focus when it is shown.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(316, 99);
    Infos = new QLabel(this);
    Infos->setObjectName(QStringLiteral("Infos"));
    Infos->setGeometry(27, 14, 269, 65);
    Infos->setWordWrap(true);
    Infos->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Infos->setTextInteractionFlags(Qt::NoTextInteraction);
    SetDesignFont(Infos, QStringLiteral("System"), 18, true, true);
    QPalette p = Infos->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    Infos->setPalette(p);
    setVisible(false);
}

bool WShowInfos::event(QEvent* e)
{
    // Platforms that activate every window they show: hand the activation straight back.
    if (e->type() == QEvent::WindowActivate && KeepActive && KeepActive->isVisible())
        KeepActive->activateWindow();
    return QWidget::event(e);
}

namespace {
// First placement: centred over the main window; later showings keep the left edge.
OneWindow<WShowInfos> g_window([](WShowInfos& w) {
    // Runs once, when the window is made: with a main window 1000 pixels wide and this window 316
    // wide, x is Left() + 342.
    w.move(mw().Left() + (mw().width() - w.width()) / 2, mw().Top() + 200);
});
} // namespace

WShowInfos& wShowInfos()
{
    return g_window.Get();
}

namespace TamsaNotes {

void ShowDirective(const QString& text)
{
    WShowInfos& w = wShowInfos();
    QWidget* const active = QApplication::activeWindow();
    // A QPointer becomes null if the widget is deleted during the wait, so the focus is only
    // restored to a widget that still exists.
    QPointer<QWidget> focus = QApplication::focusWidget();
    w.KeepActive = active;
    w.Infos->setText(text);
    // The x position from the last showing is kept, and y is reset to 200 pixels below the main
    // window's top each time.
    w.setGeometry(w.geometry().x(), mw().Top() + 200, w.width(), w.height());
    w.show();
    w.repaint();

    // Wait 120 ticks; the window paints meanwhile, user input waits until the end.
    const qint64 start = Ticks::Now();
    if (Ticks::Now() - start < 120) {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (Ticks::Now() - start >= 120)
                loop.quit();
        });
        // The timer checks every 15 ms, so the loop ends on the first check at or after 120 ticks
        // and may run up to about one interval past that.
        poll.start(15);
        // Timers and painting still run, but clicks and keys are queued until the loop exits.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    w.hide();
    w.KeepActive = nullptr;
    // Activation and focus are moved back only when something else took them during the wait.
    if (active && QApplication::activeWindow() != active)
        active->activateWindow();
    if (focus && QApplication::focusWidget() != focus)
        focus->setFocus(Qt::OtherFocusReason);
}

} // namespace TamsaNotes
