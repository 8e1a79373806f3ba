// The Preferences command and its dialog, opened from the main window's tool button.
#include "notebooks/NotebookWindowsSupport.h"

#include "app/App.h"
#include "app/TamsaBasic.h"
#include "editor/TListBox.h"
#include "links/DrawerWindow.h"
#include "mainwindow/Controls.h"
#include "notebooks/Collections.h"
#include "notebooks/NotebookWindows.h"
#include "notebooks/TCollection.h"
#include "notebooks/WRecents.h"
#include "platform/PrintSystem.h"
#include "prefs/EditNum.h"
#include "prefs/PrefsDlg.h"
#include "prefs/PrefsTestSupport.h"
#include "support/LockedFolder.h"
#include "texts/AutoLangModule.h"
#include "texts/Langage.h"
#include "update/SparkleModule.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QPagedPaintDevice>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Each test starts with a reference length of 109 in mm, orientation 1, the drawer hidden and no
// update check at start. The preferences file is deleted, so a test can tell whether leaving the
// dialog wrote one.
struct PrefsDialog : UntitledNotebook {
    void SetUp() override
    {
        UntitledNotebook::SetUp();
        App& a = app();
        a.Longueur = 109;
        a.Unit = 0;
        a.Orientation = 1;
        a.DrawerHidden = true;
        SparkleModule::CheckAtStart = false;
        QFile::remove(prefsFile());
    }

    // Opens the dialog from the tool button; the action works in it as the user does.
    static void Open(std::function<void(PrefsDlg&)> action)
    {
        // The action runs while the dialog is shown, and each action in this file ends by leaving
        // the dialog. The click on the Preferences tool button is what opens it.
        testModal().OnShowModal("PrefsDlg", [action](QWidget* w) { action(*static_cast<PrefsDlg*>(w)); });
        QTest::mouseClick(mw().BBPrefs, Qt::LeftButton);
        testModal().VerifyAllAnswered();
    }

    static void Ok(PrefsDlg& d) { QTest::mouseClick(d.PBOk, Qt::LeftButton); }
    static void Cancel(PrefsDlg& d) { QTest::mouseClick(d.PBCancel, Qt::LeftButton); }

    // The dialog is kept for the run: the controls a case showed are hidden again.
    void TearDown() override
    {
        // The dialog lives on between tests, so any controls a test showed are hidden again. If no
        // dialog has been made, nothing is created.
        if (PrefsDlg* d = prefsDlgIfMade())
            for (QWidget* c : HiddenControls(*d))
                c->hide();
    }

    // The calibration and orientation controls that this system keeps hidden.
    static QList<QWidget*> HiddenControls(PrefsDlg& d)
    {
        // These are the same eight controls that TheDialogAsShown expects to be hidden.
        return {d.GBScaling, d.NEditA, d.RBInch, d.RBmm, d.Line1, d.STOrientation, d.CBPortrait, d.CBLandscape};
    }

    static void ShowHiddenControls(PrefsDlg& d)
    {
        for (QWidget* c : HiddenControls(d))
            c->show();
    }

    // Collections with three notebooks each and these stored defaults; the first is current.
    static void Collections(const QList<qint32>& stored)
    {
        // Rebuilds the collections from scratch. Collection i is named "Ci" and holds
        // /Disk/Ci/One.bef, Two.bef and Three.bef, with stored[i] as its default. The count is set
        // before the list is refreshed from it.
        TamsaNotes::ACollection.clear();
        for (qsizetype i = 0; i < stored.size(); ++i) {
            TCollection c;
            c.Name = QStringLiteral("C%1").arg(i);
            for (const char* n : {"One", "Two", "Three"})
                c.filePath << QStringLiteral("/Disk/C%1/%2.bef").arg(i).arg(QLatin1String(n));
            c.NbrNoteBook = 3;
            c.IndexDefaultRecent = stored[i];
            TamsaNotes::ACollection << c;
        }
        TamsaNotes::CollectionsNumber = qint32(stored.size());
        TamsaNotes::UpdateTheCollectionsList();
    }
};

// Counts the help-tag changes of a widget.
struct ToolTipChanges : QObject {
    // The filter counts only help-tag changes and returns false, so every event still reaches the
    // widget.
    explicit ToolTipChanges(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::ToolTipChange;
        return false;
    }
    int count = 0;
};

QRect at(const QWidget* w)
{
    return w->geometry();
}

} // namespace

// The language label and both check boxes are centred in the 376 pixels left of the image well,
// which sits at x 376, so each x is (376 − width)/2. OK is the default button, and the eight
// calibration and orientation controls stay hidden.
TEST_F(PrefsDialog, TheDialogAsShown)
{
    ASSERT_FALSE(TamsaNotes::ACollection.isEmpty());
    Open([](PrefsDlg& d) {
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.size(), QSize(539, 195));
        EXPECT_EQ(d.PBOrgRecentsFiles->pos(), QPoint(68, 14));
        EXPECT_TRUE(d.PBOrgRecentsFiles->isVisible());
        EXPECT_EQ(d.ImageWell1->pos(), QPoint(376, 14));
        EXPECT_EQ(at(d.PPLangage), QRect(128, 68, 120, 20));
        EXPECT_EQ(d.STLangage->y(), 44);
        EXPECT_EQ(d.STLangage->x(), (376 - d.STLangage->width()) / 2);
        EXPECT_EQ(d.STLangage->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(d.CBUpdAtStart->y(), 93);
        EXPECT_EQ(d.CBShowDrawer->y(), 118);
        for (const QCheckBox* box : {d.CBUpdAtStart, d.CBShowDrawer}) {
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->x(), (376 - box->width()) / 2);
        }
        EXPECT_EQ(at(d.PBOk), QRect(132, 155, 80, 20));
        EXPECT_EQ(at(d.PBCancel), QRect(308, 155, 80, 20));
        EXPECT_TRUE(d.PBOk->isDefault());
        for (const QWidget* hidden : std::initializer_list<const QWidget*>{
                 d.GBScaling, d.NEditA, d.RBInch, d.RBmm, d.Line1, d.STOrientation, d.CBPortrait, d.CBLandscape})
            EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();

        EXPECT_EQ(d.windowTitle(), "Preferences");
        EXPECT_EQ(d.STLangage->text(), "Langage choice");
        EXPECT_EQ(d.CBShowDrawer->text(), "Show the Applications Drawer");
        EXPECT_EQ(d.CBUpdAtStart->text(), "Check for updates at start");
        EXPECT_EQ(d.PBOrgRecentsFiles->text(), "Notebooks organisation");
        EXPECT_EQ(popupRows(d.PPLangage), (QStringList{"Automatic", "English", "French"}));
        Cancel(d);
    });
    EXPECT_FALSE(prefsDlg().isVisible());
}

// With no collection at all, the notebooks organisation button is hidden.
TEST_F(PrefsDialog, NoCollectionNoOrganiser)
{
    TamsaNotes::ACollection.clear();
    Open([](PrefsDlg& d) {
        EXPECT_FALSE(d.PBOrgRecentsFiles->isVisible());
        Cancel(d);
    });
}

// Automatic selects row 0 whatever the language. Otherwise language 0 selects row 1 (English) and
// 1 selects row 2 (French). Language 2 matches no row, so the index is -1.
TEST_F(PrefsDialog, ThePopUpShowsTheLanguageInForce)
{
    struct Case {
        bool automatic;
        qint32 langage;
        int row; // -1: none
    };
    for (const Case& c : {Case{true, 1, 0}, Case{false, 0, 1}, Case{false, 1, 2}, Case{false, 2, -1}}) {
        AutoLangModule::Automatic = c.automatic;
        TamsaBasic::Langage = c.langage;
        TamsaBasic::SetLangage();
        Open([&c](PrefsDlg& d) {
            EXPECT_EQ(d.PPLangage->currentIndex(), c.row) << c.langage;
            Cancel(d);
        });
    }
}

TEST_F(PrefsDialog, CancelAfterFrenchChangesNoSetting)
{
    // Remembered passwords and the loaded mark in the notebook list.
    QTreeWidget* list = mw().LBNotebook;
    // The row carries a stored password mark and a loaded mark. Both must survive the relabelling
    // that follows.
    auto* row = new QTreeWidgetItem(list, {"Travel", "/n/Travel.bef"});
    row->setData(0, Qt::UserRole, QByteArray("hidden"));
    row->setData(1, Qt::UserRole, QStringLiteral("loaded"));

    // One run of the text dispatcher gives the open button its help tag this many times.
    ToolTipChanges relabels(mw().BBOpen);
    // One run of SetLangage measures how many help-tag changes the open button gets per run.
    // Choosing French must then cause exactly one such run.
    TamsaBasic::SetLangage();
    const int perRun = relabels.count;
    ASSERT_GT(perRun, 0);

    using Leave = std::function<void(PrefsDlg&)>;
    const std::pair<const char*, Leave> ways[] = {
        {"Cancel", [](PrefsDlg& d) { Cancel(d); }},
        {"Escape", [](PrefsDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](PrefsDlg& d) { d.close(); }},
    };
    // Each case leaves the dialog a different way: Cancel, Escape or the close box.
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        AutoLangModule::Automatic = true;
        TamsaBasic::Langage = 0;
        TamsaBasic::SetLangage();
        TamsaNotes::ACollection[0].IndexDefaultRecent = -1;
        // An init-capture gives the lambda its own copy of the leave function taken from the
        // structured binding.
        Open([&, leave = leave](PrefsDlg& d) {
            relabels.count = 0;
            // Choosing French applies at once, and the main window, menus and dialog are
            // relabelled while the dialog stays active.
            chooseInPopup(d.PPLangage, 2);
            EXPECT_EQ(relabels.count, perRun);
            // The main window relabels its new record; the dialog stays in front.
            EXPECT_EQ(mw().SubjectTitle->Text(), "Nouveau sujet");
            EXPECT_TRUE(d.isActiveWindow());
            EXPECT_EQ(TamsaBasic::Langage, 1);
            EXPECT_FALSE(AutoLangModule::Automatic);
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Préférences"));
            EXPECT_EQ(d.STLangage->text(), "Choix du langage");
            EXPECT_EQ(d.CBShowDrawer->text(), "Montrer le tiroir des applications");
            EXPECT_EQ(d.PBCancel->text(), "Annuler");
            EXPECT_EQ(app().MenuBar()->Item("FichierMenu")->text(), "&Fichier");
            EXPECT_EQ(d.PPLangage->currentIndex(), 2);
            // Choices that Cancel drops.
            QTest::mouseClick(d.CBShowDrawer, Qt::LeftButton);
            QTest::mouseClick(d.CBUpdAtStart, Qt::LeftButton);
            // The organiser's choice is written straight into the dialog's copy, so the test can
            // check that leaving discards it.
            d.NotebookIndex[0] = 2;
            leave(d);
        });
        // After any of the three ways out, the language, the menu title, the drawer, the update
        // check and the collection default are back. No preferences file exists, and the notebook
        // row keeps its data.
        EXPECT_FALSE(prefsDlg().isVisible());
        EXPECT_FALSE(prefsDlg().Ok);
        EXPECT_EQ(TamsaBasic::Langage, 0);
        EXPECT_TRUE(AutoLangModule::Automatic);
        EXPECT_EQ(app().MenuBar()->Item("FichierMenu")->text(), "&File");
        EXPECT_FALSE(QFileInfo::exists(prefsFile()));
        EXPECT_TRUE(app().DrawerHidden);
        EXPECT_FALSE(drawer().isVisible());
        EXPECT_FALSE(SparkleModule::CheckAtStart);
        EXPECT_EQ(TamsaNotes::ACollection[0].IndexDefaultRecent, -1);
        ASSERT_EQ(list->topLevelItemCount(), 1);
        EXPECT_EQ(list->topLevelItem(0)->data(0, Qt::UserRole).toByteArray(), "hidden");
        EXPECT_EQ(list->topLevelItem(0)->data(1, Qt::UserRole).toString(), "loaded");
    }
}

// OK applies both boxes: the drawer shows, and its tool button reads not hidden. The scale is the
// reference length over 500, so 109/500 = 0.218. The file holds a "CheckAtStart" line followed by
// "true", and reading the file back finds the drawer not hidden.
TEST_F(PrefsDialog, OkAppliesAndWritesTheBoxes)
{
    Open([](PrefsDlg& d) {
        EXPECT_FALSE(d.CBShowDrawer->isChecked());
        EXPECT_FALSE(d.CBUpdAtStart->isChecked());
        QTest::mouseClick(d.CBShowDrawer, Qt::LeftButton);
        QTest::mouseClick(d.CBUpdAtStart, Qt::LeftButton);
        Ok(d);
    });
    App& a = app();
    EXPECT_FALSE(a.DrawerHidden);
    EXPECT_FALSE(mw().DTProg->Value());
    EXPECT_TRUE(drawer().isVisible());
    EXPECT_TRUE(SparkleModule::CheckAtStart);
    EXPECT_DOUBLE_EQ(a.Longueur, 109);
    EXPECT_DOUBLE_EQ(a.Scale, 0.218);
    const QList<QByteArray> lines = linesOf(readFile(prefsFile()));
    const qsizetype check = lines.indexOf("CheckAtStart");
    ASSERT_GE(check, 0);
    EXPECT_EQ(lines.value(check + 1), "true");
    EXPECT_FALSE(PrefsFile::Read(readFile(prefsFile())).Values.DrawerHidden);

    // Back to hidden: the drawer goes.
    Open([](PrefsDlg& d) {
        EXPECT_TRUE(d.CBShowDrawer->isChecked());
        QTest::mouseClick(d.CBShowDrawer, Qt::LeftButton);
        Ok(d);
    });
    EXPECT_TRUE(a.DrawerHidden);
    EXPECT_TRUE(mw().DTProg->Value());
    EXPECT_FALSE(drawer().isVisible());
}

// When the folder cannot be locked against writing, as for root, the test is skipped. One failed
// write gives one box, and the drawer change still takes effect.
TEST_F(PrefsDialog, OkWritesThePreferencesOnce)
{
    const LockedFolder locked(prefsFolder());
    if (!locked.Refused())
        GTEST_SKIP() << "this file system cannot refuse a write to root";
    // Each write that fails says so once: one box, one write.
    Open([](PrefsDlg& d) {
        QTest::mouseClick(d.CBShowDrawer, Qt::LeftButton);
        testModal().AnswerMsgBox();
        Ok(d);
    });
    EXPECT_EQ(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).size(), 1);
    EXPECT_TRUE(drawer().isVisible());
}

// With on true, the update check is on and the drawer not hidden, so both boxes open checked, and
// the reverse when on is false. Opening the dialog hides the recents window, and the boxes keep
// their state after the dialog is activated again.
TEST_F(PrefsDialog, TheBoxesKeepTheCommandsValuesThroughInit)
{
    for (bool on : {true, false}) {
        SparkleModule::CheckAtStart = on;
        app().DrawerHidden = !on;
        wRecents().show();
        Open([on](PrefsDlg& d) {
            EXPECT_FALSE(wRecents().isVisible());
            reactivate(&d);
            EXPECT_EQ(d.CBUpdAtStart->isChecked(), on);
            EXPECT_EQ(d.CBShowDrawer->isChecked(), on);
            Cancel(d);
        });
    }
}

// The dialog keeps a copy of each collection's default, and the organiser writes only into that
// copy. The stored defaults change only when both the organiser and the dialog end with OK;
// otherwise they stay {0, -1, -1}.
TEST_F(PrefsDialog, TheOrganisersChoiceReachesTheCollectionOnlyOnOk)
{
    struct Case {
        const char* name;
        bool organiserOk, dialogOk;
        QList<qint32> after;
    };
    const Case cases[] = {
        {"both confirmed", true, true, {0, -1, 1}},
        {"dialog cancelled", true, false, {0, -1, -1}},
        {"organiser cancelled", false, true, {0, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Collections({0, -1, -1});
        // The stale label must be replaced by the notebook count before the organiser shows.
        mw().STNbrTheme->setText(QStringLiteral("stale"));
        Open([&c](PrefsDlg& d) {
            const QList<qint32> before = d.NotebookIndex;
            EXPECT_EQ(before, (QList<qint32>{0, -1, -1}));
            testModal().OnShowModal("WinRecents", [&c](QWidget* w) {
                auto& o = *static_cast<WinRecents*>(w);
                EXPECT_EQ(mw().STNbrTheme->text(),
                          QString::number(mw().LBNotebook->topLevelItemCount()) + " Notebooks");
                // Selects collection C2 by its row in the collection list, then clicks row 1 of
                // the organiser's notebook list. If confirmed, that makes 1 the third collection's
                // default.
                chooseInPopup(o.PMCollectionChoice, int(columnTexts(mw().LBCollection, 0).indexOf("C2")));
                clickCell(o.LBNoteBookOrg, 1, 0);
                QTest::mouseClick(c.organiserOk ? o.PBOk : o.PBCancel, Qt::LeftButton);
            });
            QTest::mouseClick(d.PBOrgRecentsFiles, Qt::LeftButton);
            EXPECT_EQ(d.NotebookIndex, (c.organiserOk ? QList<qint32>{0, -1, 1} : before));
            EXPECT_EQ(storedDefaults(), (QList<qint32>{0, -1, -1}));
            QTest::mouseClick(c.dialogOk ? d.PBOk : d.PBCancel, Qt::LeftButton);
        });
        EXPECT_EQ(storedDefaults(), c.after);
    }
}

// Without a page setup, the resolution is 72 and the page size stays 1. The printable area is 559
// by 783, swapped for landscape. With A4, which is 595 by 842 points, the margins are 10 left and
// right and 20 top and bottom, so portrait prints 802 by 575 points. Points become pixels at
// dpi/72, and pixels per mm is the resolution/25.4.
TEST_F(PrefsDialog, PageMetricsOnOk)
{
    App& a = app();
    // An existing page setup is reused; release hands the new one to the application's pointer.
    if (!a.PtrSp)
        a.PtrSp = MakePageSetup().release();
    ASSERT_TRUE(a.PtrSp);
    a.PtrSp->Pages().setPageOrientation(QPageLayout::Portrait);
    a.PtrSp->Pages().setPageSize(QPageSize(QPageSize::A4));
    a.PtrSp->Pages().setPageMargins(QMarginsF(10, 20, 10, 20), QPageLayout::Point);
    const int dpi = a.PtrSp->Resolution();
    const auto px = [dpi](double points) { return qRound(points * dpi / 72.0); };
    struct Case {
        const char* name;
        bool printer;
        qint32 orientation;
        int resolution, pageHeight, pageWidth, printableHeight, printableWidth;
    };
    const Case cases[] = {
        {"no page setup, landscape", false, 2, 72, 1, 1, 559, 783},
        {"no page setup, portrait", false, 1, 72, 1, 1, 783, 559},
        {"page setup, portrait", true, 1, dpi, px(842), px(595), px(842 - 40), px(595 - 20)},
        {"page setup, landscape", true, 2, dpi, px(595), px(842), px(595 - 20), px(842 - 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a.PrinterExist = c.printer;
        a.Orientation = c.orientation;
        a.PageHeight = a.PageWidth = 1;
        a.HorizontalResolution = a.VerticalResolution = 1;
        Open([](PrefsDlg& d) { Ok(d); });
        EXPECT_EQ(a.Orientation, c.orientation);
        EXPECT_EQ(a.HorizontalResolution, c.resolution);
        EXPECT_EQ(a.VerticalResolution, c.resolution);
        EXPECT_NEAR(a.PageHeight, c.pageHeight, 1);
        EXPECT_NEAR(a.PageWidth, c.pageWidth, 1);
        EXPECT_NEAR(a.PrintableHeightInPixels, c.printableHeight, 1);
        EXPECT_NEAR(a.PrintableWidthInPixels, c.printableWidth, 1);
        EXPECT_DOUBLE_EQ(a.HPixelsPerMM, c.resolution / 25.4);
        EXPECT_DOUBLE_EQ(a.VPixelsPerMM, c.resolution / 25.4);
        // OK also sets the page setup's own orientation: 2 means landscape and anything else
        // portrait.
        if (c.printer)
            EXPECT_EQ(a.PtrSp->Pages().pageLayout().orientation(),
                      c.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
}

// Opening the dialog rebuilds the record list, which clears the check set before. Leaving by OK or
// by Cancel clears the check set inside, and the three subjects are unchanged.
TEST_F(PrefsDialog, TheRecordsListIsRebuiltOnlyWithRecords)
{
    const QString path = homePath("Three.bef");
    writeNotebook(path, {"Alpha", "Beta", "Gamma"});
    mw().ReadBinData(item(path));
    TListBox* list = mw().LB1;
    ASSERT_EQ(list->ListCount(), 3);
    for (const bool ok : {false, true}) {
        list->SetCellCheck(1, true);
        Open([ok, list](PrefsDlg& d) {
            // The activation rebuilt the list.
            EXPECT_FALSE(list->CellCheck(1));
            list->SetCellCheck(2, true);
            QTest::mouseClick(ok ? d.PBOk : d.PBCancel, Qt::LeftButton);
        });
        EXPECT_FALSE(list->CellCheck(2)) << ok;
        EXPECT_EQ(listSubjects(), (QStringList{"Alpha", "Beta", "Gamma"}));
    }
}

// A blank record that is not yet stored gets no row, both in an untitled notebook and while a new
// record is being added to Two.bef. That notebook then has three records but still lists two.
TEST_F(PrefsDialog, ARecordNotStoredYetGetsNoRow)
{
    // An untitled notebook: its blank record is not listed.
    ASSERT_EQ(mw().MyRecord.size(), 1);
    ASSERT_EQ(mw().LB1->ListCount(), 0);
    Open([](PrefsDlg& d) {
        EXPECT_EQ(mw().LB1->ListCount(), 0);
        Ok(d);
    });
    EXPECT_EQ(mw().LB1->ListCount(), 0);

    // A new record being typed in a notebook with records.
    const QString path = homePath("Two.bef");
    writeNotebook(path, {"Alpha", "Beta"});
    mw().ReadBinData(item(path));
    // The add button works only with input unlocked, so the test unlocks it first and asserts it.
    if (mw().SaisieLocked)
        QTest::mouseClick(mw().BBLockUnlock, Qt::LeftButton);
    ASSERT_FALSE(mw().SaisieLocked);
    QTest::mouseClick(mw().BBAddRecord, Qt::LeftButton);
    ASSERT_EQ(mw().MyRecord.size(), 3);
    mw().LB1->SetCellCheck(0, true);
    Open([](PrefsDlg& d) { Cancel(d); });
    EXPECT_EQ(listSubjects(), (QStringList{"Alpha", "Beta"}));
    EXPECT_FALSE(mw().LB1->CellCheck(0));
}

// The length is kept in mm and shown in the chosen unit: 109/25.4 ≈ 4.291 shows as "4.29". Five
// inches store 127 mm. Ten inches would be 254 mm, above 200, so 200 mm is stored and 200/25.4 ≈
// 7.874 shows as "7.87". The scale stays length/500.
TEST_F(PrefsDialog, TheReferenceLengthAndItsUnit)
{
    struct Case {
        const char* name;
        qint32 unit;
        const char* shown;            // the field as the dialog opens
        // A pointer to member picks which unit button to click; nullptr means none is clicked.
        QRadioButton* PrefsDlg::*click; // a unit button clicked, or none
        const char* typed;            // pasted into the field, or nothing
        const char* shownAfter;
        double longueur;
        qint32 unitAfter;
    };
    const Case cases[] = {
        {"mm untouched", 0, "109.0", nullptr, "", "109.0", 109, 0},
        {"inches untouched", 1, "4.29", nullptr, "", "4.29", 109, 1},
        {"inches, then mm", 1, "4.29", &PrefsDlg::RBmm, "", "109.0", 109, 0},
        {"mm, then inches", 0, "109.0", &PrefsDlg::RBInch, "", "4.29", 109, 1},
        {"mm typed", 0, "109.0", nullptr, "120.5", "120.5", 120.5, 0},
        {"mm above the limit", 0, "109.0", nullptr, "250", "200.0", 200, 0},
        {"inches typed", 1, "4.29", nullptr, "5", "5", 127, 1},
        {"inches above the limit", 1, "4.29", nullptr, "10", "7.87", 200, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App& a = app();
        a.Longueur = 109;
        a.Unit = c.unit;
        Open([&c](PrefsDlg& d) {
            ShowHiddenControls(d);
            EditNum* field = d.NEditA->EF;
            EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(d.RBmm->isChecked(), c.unit == 0);
            EXPECT_EQ(d.RBInch->isChecked(), c.unit == 1);
            EXPECT_EQ(d.NEditA->CTUnit->text(), c.unit == 0 ? "(in mm)" : "(in inches)");
            EXPECT_EQ(d.NEditA->y(), 168);
            if (c.click) {
                QTest::mouseClick(d.*c.click, Qt::LeftButton, {}, QPoint(5, 10));
                EXPECT_EQ(d.NEditA->CTUnit->text(), c.unitAfter == 0 ? "(in mm)" : "(in inches)");
                // After switching unit, the last good text matches the text now shown in the new
                // unit.
                EXPECT_EQ(field->LastOkStr, field->text());
            }
            if (*c.typed) {
                field->setFocus(Qt::MouseFocusReason);
                QApplication::clipboard()->setText(QString::fromLatin1(c.typed));
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            }
            EXPECT_EQ(field->text(), QString::fromLatin1(c.shownAfter));
            EXPECT_EQ(d.Unit, c.unitAfter);
            Ok(d);
        });
        // This dialog's field is silent, so even the entry above the limit gives no box.
        EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty()); // the field is silent
        EXPECT_NEAR(a.Longueur, c.longueur, 1e-9);
        EXPECT_NEAR(a.Scale, c.longueur / 500, 1e-12);
        EXPECT_EQ(a.Unit, c.unitAfter);
    }
}

// The two boxes act as a pair: checking one unchecks the other, and unchecking one checks the
// other. Landscape clicked gives 2, clicked again gives 1, and Portrait clicked while checked
// gives 2. OK stores the last value.
TEST_F(PrefsDialog, TheOrientationBoxesActAsAPair)
{
    Open([](PrefsDlg& d) {
        ShowHiddenControls(d);
        EXPECT_TRUE(d.CBPortrait->isChecked());
        EXPECT_FALSE(d.CBLandscape->isChecked());
        QTest::mouseClick(d.CBLandscape, Qt::LeftButton, {}, QPoint(5, 10));
        EXPECT_EQ(d.Orientation, 2);
        EXPECT_FALSE(d.CBPortrait->isChecked());
        QTest::mouseClick(d.CBLandscape, Qt::LeftButton, {}, QPoint(5, 10));
        EXPECT_EQ(d.Orientation, 1);
        EXPECT_TRUE(d.CBPortrait->isChecked());
        QTest::mouseClick(d.CBPortrait, Qt::LeftButton, {}, QPoint(5, 10));
        EXPECT_EQ(d.Orientation, 2);
        EXPECT_TRUE(d.CBLandscape->isChecked());
        Ok(d);
    });
    EXPECT_EQ(app().Orientation, 2);
}
