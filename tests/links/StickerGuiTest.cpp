// Runs on an offscreen screen of 1280 by 800 that it sets up itself, however it is started.
#include "app/App.h"
#include "links/TSticker.h"
#include "mainwindow/MW.h"
#include "prefs/PrefsTestSupport.h"
#include "search/WindowSearchResults.h"
#include "support/ScriptedModal.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

using namespace testsupport;

namespace {

// Before the test main makes the application.
[[maybe_unused]] const bool g_screenSetUp = [] {
    // Runs while static objects are built, before the test main creates the application, so the
    // platform plugin reads this setting; the config file gives the offscreen screen its 1280 by
    // 800 size.
    return qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + STICKER_SCREEN_FILE);
}();

// Sends a synthetic mouse event straight to w with no window system in between: presses and
// releases name the left button, moves name none, and held gives the buttons down during the
// event, which is what tells a drag from a plain move.
void sendMouse(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Processes events for up to 2000 ms until w is the active window; false on timeout.
bool activeIs(QWidget* w)
{
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 2000);
}

} // namespace

TEST(BeforeOpen, StickerComesBackWhereItWasLeft)
{
    struct Case {
        const char* name;
        std::optional<QPoint> stored;
        QPoint shown;
    };
    // For the 96 by 96 sticker on the 1280 by 800 screen, the default sits at the right edge (1280
    // - 96 = 1184) and is centred in height ((800 - 96) / 2 = 352); a stored left of 0 falls back
    // to that edge, and a stored top of 704 falls back to that height, while the other coordinate
    // is kept.
    const Case cases[] = {
        {"no preferences", std::nullopt, {1184, 352}},
        {"stored", QPoint(100, 200), {100, 200}},
        {"left of 0", QPoint(0, 200), {1184, 200}},
        {"top past the bottom", QPoint(100, 704), {100, 352}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first so no case sees the place written by the case before it.
        QFile::remove(prefsFile());
        if (c.stored) {
            PrefsFile::State s;
            s.WRLeft = c.stored->x();
            s.WRTop = c.stored->y();
            givePrefs(PrefsFile::Write(s));
        }
        mw().hide();
        testModal().ClearPrompts();
        // Event_Open shows the WInformations modal; the empty handler answers it so the test can
        // go on.
        testModal().OnShowModal("WInformations", [](QWidget*) {});
        app().Event_Open();
        ASSERT_TRUE(Outils::Sticker);
        EXPECT_EQ(Outils::Sticker->pos(), c.shown);
        EXPECT_EQ(Outils::Sticker->size(), QSize(96, 96));
        EXPECT_TRUE(Outils::Sticker->isVisible());
        // Shown with its picture and shaped by it.
        EXPECT_EQ(Outils::Sticker->Pict().size(), QSize(96, 96));
        EXPECT_FALSE(Outils::Sticker->mask().isEmpty());
    }
}

TEST(Sticker, ActivatingTheMainWindowShowsIt)
{
    WindowSearchResults& results = windowSearchResults();
    results.show();
    results.activateWindow();
    ASSERT_TRUE(activeIs(&results));
    Outils::Sticker->Hide();
    mw().activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([] { return Outils::Sticker->isVisible(); }, 2000));
    results.hide();
}

// Each drag event puts the sticker's centre under the pointer and writes its place.
TEST(Sticker, DragFollowsThePointerAndIsWrittenAtEachMove)
{
    TSticker* s = Outils::Sticker;
    ASSERT_EQ(s->pos(), QPoint(1184, 352));
    // Two and three pixels in from the top-left corner, so the press lands on the sticker.
    QPoint pointer = s->pos() + QPoint(2, 3); // grabbed near a corner
    sendMouse(s, QEvent::MouseButtonPress, pointer, Qt::LeftButton);
    for (int i = 1; i <= 10; ++i) {
        // Removed before each move so the file read below can only have been written by that move.
        QFile::remove(prefsFile());
        // Steps left by 30 and alternately down 7 (odd i) or up 4, so both coordinates change at
        // every move.
        pointer += QPoint(-30, i % 2 ? 7 : -4);
        sendMouse(s, QEvent::MouseMove, pointer, Qt::LeftButton);
        // QRect::center of a 96-wide geometry is left + 47, so centre + (1, 1) equals the pointer
        // exactly when pos = pointer - (48, 48); the first move takes the pointer from (1186, 355)
        // to (1156, 362), so pos must become (1108, 314).
        EXPECT_EQ(s->geometry().center() + QPoint(1, 1), pointer) << i;
        const PrefsFile::State written = PrefsFile::Read(readFile(prefsFile())).Values;
        EXPECT_EQ(QPoint(written.WRLeft, written.WRTop), s->pos()) << i;
    }
    sendMouse(s, QEvent::MouseButtonRelease, pointer, Qt::NoButton);
    // A move without the button does nothing.
    QFile::remove(prefsFile());
    const QPoint before = s->pos();
    sendMouse(s, QEvent::MouseMove, pointer + QPoint(5, 5), Qt::NoButton);
    EXPECT_EQ(s->pos(), before);
    EXPECT_FALSE(QFileInfo::exists(prefsFile()));
}

TEST(Sticker, ClickBringsTheMainWindowAndShownResultsForward)
{
    WindowSearchResults& results = windowSearchResults();
    for (bool resultsShown : {false, true}) {
        SCOPED_TRACE(resultsShown);
        results.setVisible(resultsShown);
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(activeIs(&other));
        QTest::mouseClick(Outils::Sticker, Qt::LeftButton, {}, QPoint(48, 48));
        EXPECT_TRUE(mw().isVisible());
        EXPECT_EQ(results.isVisible(), resultsShown);
        // With the results window shown, that window and not the main one must end up active.
        EXPECT_TRUE(activeIs(resultsShown ? static_cast<QWidget*>(&results) : &mw()));
    }
    results.hide();
}

// A minimised main window comes back as it was before, maximised or not, and takes the focus.
TEST(Sticker, ClickRestoresAMinimisedMainWindow)
{
    MW& m = mw();
    for (const Qt::WindowState before : {Qt::WindowNoState, Qt::WindowMaximized}) {
        SCOPED_TRACE(int(before));
        m.setWindowState(before);
        m.show();
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(activeIs(&other));
        m.showMinimized();
        ASSERT_TRUE(m.isMinimized());
        QTest::mouseClick(Outils::Sticker, Qt::LeftButton, {}, QPoint(48, 48));
        EXPECT_FALSE(m.isMinimized());
        // The platform window's own states must drop the minimised flag, as well as the widget's.
        EXPECT_FALSE(m.windowHandle()->windowStates() & Qt::WindowMinimized);
        EXPECT_EQ(m.isMaximized(), before == Qt::WindowMaximized);
        EXPECT_TRUE(m.isVisible());
        EXPECT_TRUE(activeIs(&m));
    }
    // Leaves the main window unmaximised for the tests that follow.
    m.setWindowState(Qt::WindowNoState);
}
