/*
 * Tests of the page setup command and of how it ties together the app's Orientation code, its
 * PrinterExist flag, the page layout held by PtrSp and the preferences file. Each test queues
 * answers on the scripted modal (AnswerPageSetup, AnswerMsgBox) before it triggers a menu item,
 * because the dialogs that item opens take their answers from that queue. It then reads back what
 * was shown and what was stored. The cases show that only code 2 means landscape, and that
 * cancelling changes nothing but the orientation row is still written. They also show that without
 * the go-ahead or a usable print module the print command refuses.
 */
#include "printing/PrintingSupport.h"

#include "app/MainMenuBar.h"
#include "platform/PrintSystem.h"
#include "platform/Sound.h"
#include "printing/PageMetrics.h"
#include "support/TempHome.h"

#include <QAction>
#include <QFile>
#include <QPagedPaintDevice>
#include <QScopeGuard>

namespace {

using Orientation = QPageLayout::Orientation;

void ChoosePageSetup()
{
    app().MenuBar()->Item(QStringLiteral("MenuPageSetUp"))->trigger();
}

Orientation OpenedIn()
{
    // The prompts were cleared before the command, so exactly one page setup prompt is expected;
    // its recorded orientation is how the dialog opened.
    const auto shown = testModal().PromptsOf(ScriptedModal::Kind::PageSetup);
    EXPECT_EQ(shown.size(), 1);
    // On an empty list Portrait is returned, so the failed count above is reported without reading
    // past the end.
    return shown.isEmpty() ? Orientation::Portrait : shown.last().orientation;
}

// The value line under the key "Orientation" of the preferences file; empty when there is none.
QString StoredOrientation()
{
    QFile f(app().PrefFile);
    // No preferences file gives an empty string, the same as a file without the key.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    // The key is found by a whole-line match and its value is the line after it;
    // "Orientation\n2\n" splits into ["Orientation", "2", ""] and gives "2", while a key on the
    // last line gives an empty string through value().
    const qsizetype key = lines.indexOf(QStringLiteral("Orientation"));
    return key >= 0 ? lines.value(key + 1) : QString();
}

TEST(PageSetup, TheDialogOpensInLandscapeOnlyForOrientationTwo)
{
    struct Case {
        qint32 orientation;
        Orientation opened;
    };
    // Codes 0 and 3 still open in portrait: only 2 maps to landscape.
    for (const Case c : {Case{2, Orientation::Landscape}, Case{1, Orientation::Portrait},
                         Case{0, Orientation::Portrait}, Case{3, Orientation::Portrait}}) {
        SCOPED_TRACE(c.orientation);
        app().Orientation = c.orientation;
        testModal().ClearPrompts();
        testModal().AnswerPageSetup(std::nullopt);
        ChoosePageSetup();
        EXPECT_EQ(OpenedIn(), c.opened);
        // Cancelling leaves the code untouched, even an unmapped 0 or 3.
        EXPECT_EQ(app().Orientation, c.orientation);
    }
}

TEST(PageSetup, ConfirmingStoresTheChosenOrientation)
{
    App& a = app();
    struct Case {
        Orientation chosen;
        qint32 orientation;
    };
    // Portrait comes again after Landscape to show that confirming switches back; Portrait stores
    // 1, Landscape 2.
    for (const Case c : {Case{Orientation::Portrait, 1}, Case{Orientation::Landscape, 2}, Case{Orientation::Portrait, 1}}) {
        SCOPED_TRACE(c.orientation);
        // Cleared first so the check below shows that confirming sets it.
        a.PrinterExist = false;
        testModal().AnswerPageSetup(c.chosen);
        ChoosePageSetup();
        EXPECT_EQ(a.Orientation, c.orientation);
        EXPECT_TRUE(a.PrinterExist);
        EXPECT_EQ(a.PtrSp->Pages().pageLayout().orientation(), c.chosen);
    }
}

TEST(PageSetup, CancelChangesNothing)
{
    App& a = app();
    // Run with the go-ahead on and off, to show that cancelling leaves it either way.
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready);
        // The layout and the code disagree on purpose: the dialog opens from Orientation (2,
        // landscape), not from the layout, and after cancelling both keep their values.
        a.PtrSp->Pages().setPageOrientation(Orientation::Portrait);
        a.Orientation = 2; // set elsewhere since the last page setup
        a.PrinterExist = ready;
        testModal().ClearPrompts();
        testModal().AnswerPageSetup(std::nullopt);
        ChoosePageSetup();
        EXPECT_EQ(OpenedIn(), Orientation::Landscape);
        EXPECT_EQ(a.Orientation, 2);
        EXPECT_EQ(a.PrinterExist, ready);
        EXPECT_EQ(a.PtrSp->Pages().pageLayout().orientation(), Orientation::Portrait);
    }
}

TEST(PageSetup, AfterACancelledSetupWithoutGoAheadPrintingIsRefusedUntilConfirmed)
{
    printtest::Load({{"A"}});
    App& a = app();
    a.PrinterExist = false;
    testModal().AnswerPageSetup(std::nullopt);
    ChoosePageSetup();
    // This answer is for the refusal box the print command shows next.
    testModal().AnswerMsgBox();
    testModal().ClearPrompts();
    app().MenuBar()->Item(QStringLiteral("MenuPrint"))->trigger();
    ASSERT_EQ(testModal().Prompts().size(), 1);
    EXPECT_EQ(testModal().Prompts()[0].text, "Sorry, no access  to the printer");

    testModal().AnswerPageSetup(Orientation::Portrait);
    ChoosePageSetup();
    // Registered with no clicks; VerifyAllAnswered fails unless the selection dialog was shown,
    // which proves the confirmed setup lifted the refusal.
    testModal().OnShowModal(QStringLiteral("WPrintSelection"), {}); // left without OK
    app().MenuBar()->Item(QStringLiteral("MenuPrint"))->trigger();
    testModal().VerifyAllAnswered();
}

TEST(PageSetup, DefaultPrinterKeepsTheOrientationAndAsksNothing)
{
    App& a = app();
    // Code 3 is kept as it is, though the layout treats it as portrait.
    for (const qint32 orientation : {1, 2, 3}) {
        SCOPED_TRACE(orientation);
        a.Orientation = orientation;
        a.PrinterExist = false;
        testModal().ClearPrompts();
        a.DefaultPrinter();
        EXPECT_TRUE(testModal().Prompts().isEmpty());
        EXPECT_EQ(a.Orientation, orientation);
        EXPECT_TRUE(a.PrinterExist);
        EXPECT_EQ(a.PtrSp->Pages().pageLayout().orientation(),
                  orientation == 2 ? Orientation::Landscape : Orientation::Portrait);
    }
}

TEST(PageSetup, WithoutAPageSetupThePrintCommandOpensItFirst)
{
    printtest::Load({{"A"}});
    App& a = app();
    // With no PtrSp the print command opens the page setup before anything else.
    delete a.PtrSp;
    a.PtrSp = nullptr;
    a.PrinterExist = false;
    testModal().AnswerPageSetup(std::nullopt);
    testModal().AnswerMsgBox();
    app().MenuBar()->Item(QStringLiteral("MenuPrint"))->trigger();
    const auto prompts = testModal().Prompts();
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[0].kind, ScriptedModal::Kind::PageSetup);
    EXPECT_EQ(prompts[1].text, "Sorry, no access  to the printer");
    // The setup object exists even though the dialog was cancelled.
    ASSERT_TRUE(a.PtrSp);

    // Confirmed, the command goes on to the selection.
    delete a.PtrSp;
    a.PtrSp = nullptr;
    testModal().AnswerPageSetup(Orientation::Landscape);
    testModal().OnShowModal(QStringLiteral("WPrintSelection"), {});
    app().MenuBar()->Item(QStringLiteral("MenuPrint"))->trigger();
    testModal().VerifyAllAnswered();
    EXPECT_EQ(a.Orientation, 2);
}

// Without a usable print module (none, one without the page setup, a file that is no library)
// the page setup and the print command say there is no printer and print nothing.
TEST(PageSetup, WithoutThePrintModuleThereIsNoPrinter)
{
    // A file with the module's name holding plain text, so loading it as a library fails.
    const QString notALibrary = tempHome().Path() + "zeph_print.so";
    {
        QFile f(notALibrary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a library");
    }
    App& a = app();
    {
    // Restores the default module when the block ends, also when an ASSERT leaves the loop early.
    const auto restore = qScopeGuard([] { SetPrintModuleForTests(QString()); });
    // A path that does not exist, the sound library, which has no page setup, and the plain text
    // file.
    for (const QString& module : {tempHome().Path() + "none/zeph_print.so", SoundModulePath(), notALibrary}) {
        SCOPED_TRACE(qPrintable(module));
        printtest::Load({{"A"}});
        SetPrintModuleForTests(module);
        delete a.PtrSp;
        a.PtrSp = nullptr;
        a.PrinterExist = true;
        a.Orientation = 1;
        testModal().AnswerMsgBox();
        ChoosePageSetup();
        ASSERT_EQ(testModal().Prompts().size(), 1);
        EXPECT_EQ(testModal().Prompts()[0].text, "Sorry, no access  to the printer");
        EXPECT_FALSE(a.PrinterExist);
        EXPECT_EQ(a.PtrSp, nullptr);
        // Without a printer the metrics fall back to 72 dpi and a printable height of 783 pixels.
        EXPECT_EQ(a.HorizontalResolution, 72);
        EXPECT_EQ(a.PrintableHeightInPixels, 783);
        // The orientation row is written even though no dialog opened.
        EXPECT_EQ(StoredOrientation(), "1");

        // The print command: the same refusal, once, and no selection.
        testModal().ClearPrompts();
        testModal().AnswerMsgBox();
        app().MenuBar()->Item(QStringLiteral("MenuPrint"))->trigger();
        ASSERT_EQ(testModal().Prompts().size(), 1);
        EXPECT_EQ(testModal().Prompts()[0].text, "Sorry, no access  to the printer");

        a.DefaultPrinter();
        EXPECT_FALSE(a.PrinterExist);
        EXPECT_EQ(a.PtrSp, nullptr);
        testModal().ClearPrompts();
    }
    }
    // A usable module later gives the page setup back.
    a.DefaultPrinter();
    // Outside the guard's block the default module is back, so the setup object is built again.
    ASSERT_NE(a.PtrSp, nullptr);
    EXPECT_TRUE(a.PrinterExist);
}

TEST(PageSetup, PageMetricsFollowThePageSetupOrTheFallback)
{
    App& a = app();
    // A4 is 595 by 842 points; the margins take 10 points left and right and 20 at top and bottom.
    a.PtrSp->Pages().setPageSize(QPageSize(QPageSize::A4));
    a.PtrSp->Pages().setPageMargins(QMarginsF(10, 20, 10, 20), QPageLayout::Point);
    struct Case {
        bool ready;
        qint32 orientation;
        qint32 resolution, printableHeight, printableWidth;
    };
    const int dpi = a.PtrSp->Resolution();
    // Converts points to device pixels; at 300 dpi, 802 points give 802 * 300 / 72 = 3341.67,
    // rounded to 3342.
    const auto px = [dpi](double points) { return qRound(points * dpi / 72.0); };
    // Without the go-ahead the fallback is 72 dpi and 783 by 559 pixels, swapped for code 2 only.
    // With it, the printable area is the page less its margins: 842 - 40 = 802 points high and 595
    // - 20 = 575 wide in portrait, swapped in landscape.
    const Case cases[] = {
        {false, 1, 72, 783, 559},
        {false, 2, 72, 559, 783},
        {false, 3, 72, 783, 559},
        {true, 1, dpi, px(842 - 40), px(595 - 20)},
        {true, 2, dpi, px(595 - 20), px(842 - 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        a.PrinterExist = c.ready;
        a.Orientation = c.orientation;
        // A value of 1 marks the page size fields, so the checks can tell whether the call wrote
        // them.
        a.PageHeight = a.PageWidth = 1;
        SetPageMetrics();
        EXPECT_EQ(a.HorizontalResolution, c.resolution);
        EXPECT_EQ(a.VerticalResolution, c.resolution);
        EXPECT_NEAR(a.PrintableHeightInPixels, c.printableHeight, 1);
        EXPECT_NEAR(a.PrintableWidthInPixels, c.printableWidth, 1);
        // Pixels per millimetre are dots per inch over 25.4; at 72 dpi that is about 2.835.
        EXPECT_DOUBLE_EQ(a.HPixelsPerMM, c.resolution / 25.4);
        if (c.ready) {
            EXPECT_NEAR(a.PageHeight, px(c.orientation == 1 ? 842 : 595), 1);
            EXPECT_NEAR(a.PageWidth, px(c.orientation == 1 ? 595 : 842), 1);
        } else {
            EXPECT_EQ(a.PageHeight, 1);
            EXPECT_EQ(a.PageWidth, 1);
        }
    }
}

} // namespace

namespace {

// The preferences file as the program wrote it, its orientation row then replaced.
void StoreOrientation(const QString& value)
{
    // The program writes the file first, so every other row is its own, and then only the
    // orientation value line is replaced.
    ASSERT_TRUE(app().WritePreferences());
    QFile f(app().PrefFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    f.close();
    const qsizetype key = lines.indexOf(QStringLiteral("Orientation"));
    ASSERT_GE(key, 0);
    lines[key + 1] = value;
    // Truncate drops the old content, so a shorter file leaves no tail behind.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join(u'\n').toUtf8());
}

TEST(PageSetupPreferences, TheStoredOrientationDecidesHowTheDialogOpens)
{
    struct Case {
        const char* stored;
        Orientation opened;
    };
    for (const Case c : {Case{"2", Orientation::Landscape}, Case{"1", Orientation::Portrait},
                         Case{"0", Orientation::Portrait}, Case{"3", Orientation::Portrait}}) {
        SCOPED_TRACE(c.stored);
        StoreOrientation(QString::fromLatin1(c.stored));
        app().ReadPreferences();
        app().DefaultPrinter();
        testModal().ClearPrompts();
        testModal().AnswerPageSetup(std::nullopt);
        ChoosePageSetup();
        EXPECT_EQ(OpenedIn(), c.opened);
        // The cancelled setup writes the row again with the value just read, so even 0 or 3 comes
        // back as stored.
        EXPECT_EQ(StoredOrientation(), QString::fromLatin1(c.stored));
    }
}

TEST(PageSetupPreferences, EveryPageSetupWritesTheOrientationAndTheDefaultSetupNothing)
{
    App& a = app();
    struct Case {
        std::optional<Orientation> answer;
        const char* stored;
    };
    a.Orientation = 1;
    // The cancel case expects "2" because the Landscape case before it left the code at 2, and a
    // cancelled setup writes the code as it stands.
    for (const Case c : {Case{Orientation::Landscape, "2"}, Case{std::nullopt, "2"}, Case{Orientation::Portrait, "1"}}) {
        SCOPED_TRACE(c.stored);
        // Removed each time so the row read back can only come from this setup.
        QFile::remove(a.PrefFile);
        testModal().AnswerPageSetup(c.answer);
        ChoosePageSetup();
        EXPECT_EQ(StoredOrientation(), QString::fromLatin1(c.stored));
    }

    QFile::remove(a.PrefFile);
    a.Orientation = 2;
    a.DefaultPrinter();
    // The default setup writes no preferences file and keeps the code.
    EXPECT_FALSE(QFile::exists(a.PrefFile));
    EXPECT_EQ(a.Orientation, 2);
}

} // namespace
