// The real program, with a user who opens the document of the first document row of the
// notebook given on the command line, and quits with Ctrl+Q once the file named by
// ZEPH_OPENED_MARK shows that the document's viewer runs. Prints each message it answered and
// each other window it put away; ends with the program's own exit code.
#include "app/Startup.h"
#include "mainwindow/Controls.h"
#include "platform/Bundle.h"
#include "support/ScriptedUser.h"

#include <QFileInfo>

namespace {

void PlayTheUser()
{
    Bundle::SetResourcesFolderForTests(QStringLiteral(ZEPH_RESOURCES_DIR));
    testsupport::PlayTheUser([](MW& m) {
        static bool clicked = false;
        if (m.CurrentFileAbsolutePath.isEmpty() || m.nBBLDoc.isEmpty())
            return;
        if (!clicked) {
            clicked = true;
            QTest::mouseClick(m.nBBLDoc[0], Qt::LeftButton);
        } else if (QFileInfo(qEnvironmentVariable("ZEPH_OPENED_MARK")).size() > 0) {
            QTest::keyClick(&m, Qt::Key_Q, Qt::ControlModifier);
        }
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(PlayTheUser)

int main(int argc, char** argv)
{
    return RunProgram(argc, argv);
}
