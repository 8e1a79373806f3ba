// The real program, with a user who puts away the first-run window, types a key into the
// locked note of the notebook given on the command line (the click sound and the locked
// message), answers the message and quits with Ctrl+Q; when the start opened no notebook, the
// user quits at once. Prints each message it answered and each other window it put away; ends
// with the program's own exit code.
#include "app/Startup.h"
#include "editor/TEditField.h"
#include "platform/Bundle.h"
#include "support/ScriptedUser.h"

namespace {

void PlayTheUser()
{
    Bundle::SetResourcesFolderForTests(QStringLiteral(ZEPH_RESOURCES_DIR));
    testsupport::PlayTheUser([](MW& m) {
        static bool typed = false;
        // The start's notebook: a key into its locked note first.
        if (!typed && !m.CurrentFileAbsolutePath.isEmpty()) {
            if (!m.SaisieLocked || m.nEFNote.isEmpty())
                return;
            typed = true;
            // After this tick, so that the next ticks answer the message in its own loop.
            QTimer::singleShot(0, [&m] { QTest::keyClick(m.nEFNote[0], Qt::Key_X); });
            return;
        }
        QTest::keyClick(&m, Qt::Key_Q, Qt::ControlModifier);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(PlayTheUser)

int main(int argc, char** argv)
{
    return RunProgram(argc, argv);
}
