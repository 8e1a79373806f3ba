// Where the dialogs that their callers do not place show: centred on the main screen, or where
// the user moved them to.
#include "printing/PrintingSupport.h"

#include "app/MainMenuBar.h"
#include "prefs/PrefsDlg.h"
#include "printing/WPrintSelection.h"
#include "links/WAskForCommonPath.h"
#include "support/ScriptedModal.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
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
                // The user makes a dialog that can be resized larger by its corner, without
                // moving it: the next showing is centred for its new size.
                if (showing == 1 && w->minimumSize() != w->maximumSize()) {
                    const QSize larger = w->size() + QSize(40, 30);
                    w->windowHandle()->resize(larger);
                    ASSERT_TRUE(QTest::qWaitFor([&] { return w->size() == larger; })) << c.window;
                }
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

// A dialog the user moved shows where the user left it at every later showing.
TEST(DialogPlacement, ADialogTheUserMovedShowsWhereTheUserLeftIt)
{
    MW& m = mw();
    m.show();
    struct Case {
        const char* window;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"PrefsDlg", [&m] { QTest::mouseClick(m.BBPrefs, Qt::LeftButton); }},
        {"AboutDlg", [] { app().MenuBar()->Item("AideApropos")->trigger(); }},
    };
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case& c : cases) {
        const QPoint left = area.topLeft() + QPoint(37, 51);
        for (int showing = 1; showing <= 3; ++showing) {
            QPoint at;
            testModal().OnShowModal(QString::fromLatin1(c.window), [&](QWidget* w) {
                at = w->geometry().topLeft();
                // The user drags it by its title bar to another place, then puts it away.
                if (showing == 1) {
                    w->windowHandle()->setPosition(left);
                    ASSERT_TRUE(QTest::qWaitFor([&] { return w->geometry().topLeft() == left; })) << c.window;
                }
                w->hide();
            });
            c.open();
            testModal().VerifyAllAnswered();
            if (showing > 1)
                EXPECT_EQ(at, left) << c.window << ", showing " << showing;
        }
    }
}
