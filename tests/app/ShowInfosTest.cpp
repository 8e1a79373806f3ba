/*
 * Tests TamsaNotes::ShowDirective, which shows a message in the WShowInfos window for a span
 * measured by the Ticks counter. showWithTicks swaps in a counter that advances by a fixed step
 * and records the window's visibility, top and the focus widget at every reading. The tests then
 * check the span, the placement relative to the main window's top, that the focus stays where it
 * was, and that the window is reused.
 */
#include "app/ShowInfos.h"
#include "editor/TListBox.h"
#include "mainwindow/MW.h"
#include "platform/Ticks.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the directive's window looked like at each reading of the tick counter.
struct Reading {
    qint64 tick;
    bool visible;
    int top;
    QWidget* focus;
};

// Ticks advance by `step` at each reading, from 1000.
QList<Reading> showWithTicks(const QString& text, qint64 step)
{
    QList<Reading> readings;
    // Starts one step back so that the first reading returns exactly 1000.
    qint64 now = 1000 - step;
    Ticks::SetSourceForTests([&] {
        now += step;
        readings.append({now, false, 0, QApplication::focusWidget()});
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "WShowInfos") {
                readings.last().visible = top->isVisible();
                readings.last().top = top->geometry().y();
            }
        }
        return now;
    });
    TamsaNotes::ShowDirective(text);
    // Restores the normal tick source, so later code does not call this lambda after its captured
    // locals are gone.
    Ticks::SetSourceForTests({});
    return readings;
}

void focusTheRecordsList()
{
    mw().show();
    mw().activateWindow();
    // The main window must be active before focusing LB1, or the focus check below would fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mw()));
    mw().LB1->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), mw().LB1);
}

} // namespace

TEST(ShowDirective, ShowsBelowTheMainWindowTopForTwoSecondsWithoutTakingTheFocus)
{
    focusTheRecordsList();
    const QList<Reading> readings = showWithTicks("Type the title of th new subject.", 30);

    // Readings at 1000 (start), 1030, 1060, 1090 wait; 1120 is the first at 120 ticks.
    ASSERT_GE(readings.size(), 5);
    EXPECT_EQ(readings.last().tick - readings.first().tick, 120);
    for (const Reading& r : readings) {
        EXPECT_TRUE(r.visible) << r.tick;
        // Throughout the display, the window's top is 200 below the main window's top.
        EXPECT_EQ(r.top, mw().Top() + 200) << r.tick;
        EXPECT_EQ(r.focus, mw().LB1) << r.tick;
    }
    WShowInfos& w = wShowInfos();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), mw().LB1);
    EXPECT_EQ(QApplication::activeWindow(), &mw());
    EXPECT_EQ(w.windowTitle(), "Infos");
    EXPECT_EQ(w.size(), QSize(316, 99));
    EXPECT_EQ(w.Infos->geometry(), QRect(27, 14, 269, 65));
    EXPECT_TRUE(w.Infos->wordWrap());
    EXPECT_EQ(w.Infos->text(), "Type the title of th new subject.");
}

TEST(ShowDirective, ASecondDirectiveReusesTheWindowPlacedFromTheMainWindowsCurrentTop)
{
    mw().show();
    showWithTicks("first", 200);
    WShowInfos* first = &wShowInfos();
    const int left = first->geometry().x();

    // The main window moves down by 50, so the expected top changes. The check below proves the
    // window is placed from the current top and not from the first one.
    mw().move(mw().x(), mw().y() + 50);
    QCoreApplication::processEvents();
    const QList<Reading> readings = showWithTicks("", 200);
    ASSERT_FALSE(readings.isEmpty());
    EXPECT_EQ(readings.first().top, mw().Top() + 200);
    EXPECT_EQ(&wShowInfos(), first);
    EXPECT_EQ(first->geometry().x(), left);
    EXPECT_EQ(first->Infos->text(), ""); // an empty directive shows an empty window
    EXPECT_FALSE(first->isVisible());
}
