#pragma once

// The real program played by a scripted user, for a small program of its own that starts the
// real one (RunProgram) with this user. Every 50 ms the user answers the message shown with
// Return, or puts away any other modal window (the first-run window has no close box), printing
// each; otherwise, once the main window is shown and active, takes the next step. After 20 s
// the program never got there: it ends with 3.
#include "app/App.h"
#include "mainwindow/MW.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace testsupport {

inline void PlayTheUser(std::function<void(MW&)> step)
{
    auto* user = new QTimer(QCoreApplication::instance());
    QObject::connect(user, &QTimer::timeout, [step = std::move(step)] {
        static int ticks = 0;
        if (++ticks > 400)
            QCoreApplication::exit(3);
        if (QWidget* w = QApplication::activeModalWidget()) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                std::printf("message: %s\n", qPrintable(box->text()));
                std::fflush(stdout);
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                std::printf("window: %s\n", qPrintable(w->objectName()));
                std::fflush(stdout);
                w->hide();
            }
            return;
        }
        MW& m = mw();
        if (!m.isVisible())
            return;
        if (QApplication::activeWindow() != &m) {
            m.activateWindow();
            return;
        }
        step(m);
    });
    user->start(50);
}

} // namespace testsupport
