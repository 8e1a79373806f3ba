// Where the dialogs that their callers do not place show: centred on the main screen, at the
// same place at every showing.
#include "printing/PrintingSupport.h"

#include "prefs/PrefsDlg.h"
#include "printing/WPrintSelection.h"
#include "links/WAskForCommonPath.h"
#include "support/ScriptedModal.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

TEST(DialogPlacement, ADialogShowsCentredOnTheMainScreenAtEveryShowing)
{
    MW& m = mw();
    // A ticked record (the Preferences command clears the ticks) with a document whose common
    // path this computer does not know.
    const auto load = [] { printtest::Load({{"Plans", {"a note"}, {{"plans", "@Nowhere@plans.pdf"}}}}); };
    struct Case {
        const char* window;
        std::function<void()> open;          // the user's route to the dialog
        std::function<void(QWidget*)> leave; // how the user leaves it
        int messagesAfter = 0;               // boxes that follow leaving it
    };
    const auto cancel = [](const char* button) {
        return [button](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(button), Qt::LeftButton); };
    };
    const Case cases[] = {
        {"PrefsDlg", [&m] { QTest::mouseClick(m.BBPrefs, Qt::LeftButton); }, cancel("PBCancel")},
        {"WPrintSelection", [&] { load(); QTest::mouseClick(m.BBPrint, Qt::LeftButton); }, cancel("PBCancel")},
        {"WAskForCommonPath", [&] { load(); m.nBBLDoc[0]->click(); }, cancel("PBCancel"), 1},
    };
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case& c : cases) {
        for (int showing = 1; showing <= 2; ++showing) {
            QPoint at;
            QSize size;
            testModal().OnShowModal(QString::fromLatin1(c.window), [&](QWidget* w) {
                at = w->pos();
                size = w->size();
                c.leave(w);
            });
            for (int k = 0; k < c.messagesAfter; ++k)
                testModal().AnswerMsgBox();
            c.open();
            testModal().VerifyAllAnswered();
            const QPoint centred(area.x() + (area.width() - size.width()) / 2,
                                 area.y() + (area.height() - size.height()) / 2);
            EXPECT_EQ(at, centred) << c.window << ", showing " << showing;
        }
    }
}
