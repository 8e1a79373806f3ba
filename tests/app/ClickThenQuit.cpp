// The real program, with a user who puts away the first-run window, types a key into the
// locked note of the notebook given on the command line (the click sound and the locked
// message), answers the message and quits with Ctrl+Q; when the start opened no notebook, the
// user quits at once. Prints each message it answered and each other window it put away; ends
// with the program's own exit code.
#include "app/App.h"
#include "app/Startup.h"
#include "editor/TEditField.h"
#include "mainwindow/MW.h"
#include "platform/Bundle.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

void PlayTheUser()
{
    Bundle::SetResourcesFolderForTests(QStringLiteral(ZEPH_RESOURCES_DIR));
    auto* user = new QTimer(QCoreApplication::instance());
    QObject::connect(user, &QTimer::timeout, [] {
        static bool typed = false;
        static int ticks = 0;
        if (++ticks > 400) // 20 s: the program never got there
            QCoreApplication::exit(3);
        if (QWidget* w = QApplication::activeModalWidget()) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                std::printf("message: %s\n", qPrintable(box->text()));
                std::fflush(stdout);
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                std::printf("window: %s\n", qPrintable(w->objectName()));
                std::fflush(stdout);
                w->hide(); // the first-run window, which has no close box
            }
            return;
        }
        MW& m = mw();
        if (!m.isVisible())
            return;
        // The start's notebook: a key into its locked note first.
        if (!typed && !m.CurrentFileAbsolutePath.isEmpty()) {
            if (!m.SaisieLocked || m.nEFNote.isEmpty())
                return;
            typed = true;
            m.activateWindow();
            // After this tick, so that the next ticks answer the message in its own loop.
            QTimer::singleShot(0, [&m] { QTest::keyClick(m.nEFNote[0], Qt::Key_X); });
            return;
        }
        if (QApplication::activeWindow() != &m) {
            m.activateWindow();
            return;
        }
        QTest::keyClick(&m, Qt::Key_Q, Qt::ControlModifier);
    });
    user->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(PlayTheUser)

int main(int argc, char** argv)
{
    return RunProgram(argc, argv);
}
