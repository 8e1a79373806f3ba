/*
 * Tests the main window's layout, keyboard order, open event and resize rules. One test builds its
 * own window, so it sees only what the constructor lays out. The others share the window from mw()
 * and change it, so each first sets the height, flags or record it needs. Controls are found by
 * object name among the central widget's direct children. Positions are compared as geometry
 * within that widget. DoResize is the usual trigger; the last test drives a real resize through
 * the event loop instead.
 */
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "app/TamsaBasic.h"
#include "editor/TEditField.h"
#include "editor/TEditPsw.h"
#include "editor/TListBox.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "notebooks/TCollection.h"
#include "records/CryptModule.h"

#include <QAction>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Names of the template controls. The constructor gives each of them control index 0, while other
// named controls get -1. Row copies shown for a record's fields take index 1 and up.
const char* const kTemplates[] = {"EFUrl", "EFUrlId", "BBMDoc", "BBPDoc", "BBLDoc", "EFDoc", "BBIDoc",
                                  "EFNote", "StrPath", "BBWUrl", "BBCPsw", "EFPsw", "EFPswId", "BBPNote",
                                  "BBMNote", "BBPUrl", "BBMUrl", "BBPPsw", "BBMPsw"};

// Searches only the central widget's direct children by object name and returns null when none
// matches. The table test asserts on that null before using the result.
QWidget* control(MW& w, const char* name)
{
    return w.centralWidget()->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// Geometry in the parent's coordinates. For controls found by control() this is the central
// widget.
QRect at(const QWidget* w)
{
    return w->geometry();
}

} // namespace

// The window as its layout builds it, before any open event: a second window object.
TEST(MWLayout, ControlsAsBuilt)
{
    // A separate window, not the shared one, so the values checked are the constructor's,
    // untouched by any open event or DoResize.
    MW w;
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Width(), 1057);
    EXPECT_EQ(w.Height(), 667);
    EXPECT_EQ(w.windowTitle(), "Zephlorium");
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0xDE, 0xDE, 0xDE));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);

    // One expected control: its name, its geometry as x, y, width, height, and whether its own
    // hidden flag is clear.
    struct Row {
        const char* name;
        QRect place;
        bool visible;
    };
    const Row table[] = {
        {"EFUrl", {349, 321, 80, 22}, false}, {"EFUrlId", {259, 322, 80, 22}, false},
        {"BBMDoc", {780, 524, 18, 20}, false}, {"BBPDoc", {753, 522, 18, 20}, false},
        {"BBLDoc", {713, 519, 25, 25}, false}, {"EFDoc", {297, 258, 80, 22}, false},
        {"BBIDoc", {664, 619, 26, 22}, false}, {"EFNote", {259, 107, 265, 136}, false},
        {"SubjectTitle", {259, 71, 265, 32}, true}, {"BevelButton1", {934, 487, 25, 25}, false},
        {"BevelButton4", {866, 487, 25, 25}, false}, {"BevelButton5", {900, 487, 25, 25}, false},
        {"BevelButton6", {832, 489, 26, 22}, false}, {"StrPath", {285, 296, 100, 20}, false},
        {"BBWUrl", {713, 587, 25, 25}, false}, {"BBCPsw", {721, 619, 25, 25}, false},
        {"EFPsw", {357, 354, 80, 22}, false}, {"EFPswId", {267, 354, 80, 22}, false},
        {"PBStore", {832, 419, 80, 20}, true}, {"MScrollbar", {674, 0, 16, 487}, true},
        {"LB1", {47, 71, 200, 128}, true}, {"BBPNote", {713, 555, 18, 20}, false},
        {"BBMNote", {743, 555, 18, 20}, false}, {"BBPUrl", {758, 587, 18, 20}, false},
        {"BBMUrl", {788, 587, 18, 20}, false}, {"BBPPsw", {758, 619, 18, 20}, false},
        {"BBMPsw", {788, 619, 18, 20}, false}, {"EFMyRecord", {713, 18, 318, 395}, true},
        {"STNbrRecords", {20, 543, 200, 15}, true}, {"STFileName", {20, 496, 200, 15}, true},
        {"BBModel", {1003, 492, 18, 20}, false}, {"STDateC", {277, 408, 100, 15}, true},
        {"STDateM", {277, 435, 100, 15}, true}, {"BBHasChanged", {818, 587, 20, 20}, true},
        {"BBDocHasChanged", {838, 607, 20, 20}, true}, {"BBLockUnlock", {887, 609, 35, 32}, true},
        {"EF", {456, 499, 190, 65}, false}, {"STModifDate", {20, 515, 200, 15}, true},
        {"DTProg", {536, 71, 18, 18}, false}, {"BBCheckUpdate", {7, 462, 35, 32}, true},
        {"BBPrefs", {6, 422, 35, 32}, true}, {"BBHelp", {7, 381, 35, 32}, true},
        {"BBPublicPrivate", {7, 340, 35, 32}, true}, {"BBFind", {7, 296, 35, 32}, true},
        {"BBLockedUnlocked", {7, 255, 35, 32}, true}, {"BBSaveAs", {7, 211, 35, 32}, true},
        {"BBSave", {7, 171, 35, 32}, true}, {"BBRecents", {7, 133, 35, 32}, true},
        {"BBAddRecord", {7, 95, 35, 32}, true}, {"BBOpen", {7, 57, 35, 32}, true},
        {"BBNewData", {7, 14, 35, 32}, true}, {"BBPrint", {7, 506, 35, 32}, true},
        {"LBNotebook", {480, 258, 166, 47}, true}, {"STNbrTheme", {20, 576, 200, 15}, true},
        {"LBSave", {482, 346, 100, 100}, false}, {"LBCollection", {349, 125, 215, 100}, false},
        {"LBRecents", {439, 125, 225, 100}, false}, {"LabelCollectionName", {54, 18, 200, 20}, true},
    };
    // A dropped or duplicated row changes this count and fails here instead of going unchecked.
    ASSERT_EQ(std::size(table), 58u);
    const QSet<QString> templates(std::begin(kTemplates), std::end(kTemplates));
    for (const Row& r : table) {
        SCOPED_TRACE(r.name);
        QWidget* c = control(w, r.name);
        ASSERT_TRUE(c);
        EXPECT_EQ(at(c), r.place);
        // isHidden reads the widget's own flag. The window is never shown (see above), so
        // isVisible would be false for every control.
        EXPECT_EQ(!c->isHidden(), r.visible);
        EXPECT_EQ(ControlIndex(c), templates.contains(r.name) ? 0 : -1);
    }
    // A repeated name in kTemplates would shrink the set and fail this check.
    EXPECT_EQ(templates.size(), 19);

    // Kinds, pictures and captions that later commands rely on.
    EXPECT_EQ(w.BBSave->Icon(), Res::IconeSave());
    EXPECT_EQ(w.BBPrint->Icon(), Res::Printer32x32Disabled());
    EXPECT_EQ(w.BBPNote->Icon(), Res::Plus24x15());
    EXPECT_EQ(w.BevelButton4->Icon(), nullptr);
    EXPECT_EQ(w.PBStore->text(), "Store");
    EXPECT_EQ(w.STNbrRecords->text(), "0 sujets");
    EXPECT_EQ(w.LabelCollectionName->text(), "Sans_titre");
    EXPECT_EQ(w.EF->toPlainText(), QString(13, ' '));
    EXPECT_TRUE(w.EFNote->Multiline());
    EXPECT_FALSE(w.EFUrl->Multiline());
    EXPECT_TRUE(w.SubjectTitle->font().bold() && w.SubjectTitle->font().italic());
    EXPECT_EQ(w.SubjectTitle->font().pixelSize(), 18);
    EXPECT_EQ(w.LB1->ColumnCount(), 1);
    EXPECT_FALSE(w.LB1->SortAllowed);
    EXPECT_EQ(w.LBNotebook->headerItem()->text(0), "Blocs-notes");
    EXPECT_EQ(w.LBNotebook->headerItem()->text(1), "X");
    EXPECT_EQ(w.MScrollbar->maximum(), 100);
    EXPECT_EQ(w.MScrollbar->pageStep(), 20);
    EXPECT_TRUE(w.DTProg->Value());
    EXPECT_EQ(w.BBNewData->focusPolicy(), Qt::NoFocus);
}

TEST(MWLayout, KeyboardFocusFollowsTheDesignOrder)
{
    MW& w = mw();
    const QStringList expected = {"SubjectTitle", "EFNote", "LB1", "EFUrl", "EFPsw", "EFPswId",
                                  "EFUrlId", "EFDoc", "PBStore", "MScrollbar", "EFMyRecord", "EF",
                                  "DTProg", "LBNotebook", "LBSave", "LBCollection", "LBRecents"};
    QStringList seen;
    QWidget* c = w.SubjectTitle;
    // Follows the focus chain from the subject for at most 500 steps, stopping once every expected
    // name has been seen. Each name is recorded the first time it appears, and only for template
    // or ordinary controls, so row copies add nothing.
    for (int i = 0; i < 500 && seen.size() < expected.size(); ++i, c = c->nextInFocusChain()) {
        // Row controls (index 1 up) are the fields of the record shown.
        if (ControlIndex(c) <= 0 && expected.contains(c->objectName()) && !seen.contains(c->objectName()))
            seen << c->objectName();
    }
    EXPECT_EQ(seen.join(", "), expected.join(", "));

    // What Tab reaches on a record with two rows of each kind: the fields shown, in their
    // order, then the controls shown that follow the subject in the design order.
    TRecord r;
    // Two cells in each list, so showing the record builds rows 1 and 2 for every field kind.
    r.Init();
    r.Subject.Set("Banque");
    for (CellList* l : {&r.Notes, &r.Docs, &r.DocsPath, &r.Urls, &r.UrlsId, &r.Psws, &r.PswsId})
        *l = CellList(2);
    w.MyRecord = {r};
    w.CurrentRecordIndex = 0;
    w.AfficheRecord(0);
    // Row controls are labelled with their index, for example "EFNote 2". Other controls keep
    // their plain name.
    const auto name = [](const QWidget* c) {
        return ControlIndex(c) > 0 ? c->objectName() + " " + QString::number(ControlIndex(c)) : c->objectName();
    };
    QStringList reached;
    c = w.SubjectTitle;
    // Goes once round the whole chain, back to the subject, with a cap of 100. A control counts
    // only if it takes Tab, is visible within the window and is enabled.
    do {
        if ((c->focusPolicy() & Qt::TabFocus) && c->isVisibleTo(&w) && c->isEnabled())
            reached << name(c);
        c = c->nextInFocusChain();
    } while (c != w.SubjectTitle && reached.size() < 100);
    // Within each row pair the id comes before its URL or password. Hidden controls such as EF,
    // PBStore, EFMyRecord and LBSave are not reached.
    EXPECT_EQ(reached.join(", "), "SubjectTitle, EFNote 1, EFNote 2, EFDoc 1, EFDoc 2, EFUrlId 1, EFUrl 1, EFUrlId 2, "
                                  "EFUrl 2, EFPswId 1, EFPsw 1, EFPswId 2, EFPsw 2, LB1, MScrollbar, DTProg, LBNotebook");
}

// The main window after its own open event, before the application's.
TEST(BeforeOpen, MainWindowAfterItsOpenEvent)
{
    MW& w = mw();
    EXPECT_EQ(w.Spacing, 3);
    EXPECT_EQ(w.SMarging, 20);
    EXPECT_EQ(w.TitleWidth, 100);
    EXPECT_EQ(w.RecordWidth, 400);
    EXPECT_EQ(w.NoteHeight, 300);
    EXPECT_EQ(w.RecordTop, 3); // 58 from the open event, then the resize geometry
    EXPECT_FALSE(w.Debug);
    EXPECT_TRUE(w.WinHasBackColor);
    EXPECT_TRUE(w.MyRecord.isEmpty());
    EXPECT_TRUE(w.ClipRecord.isEmpty());
    EXPECT_TRUE(w.StringToFind.isEmpty());
    EXPECT_TRUE(w.STModifDate->text().isEmpty());
    EXPECT_TRUE(w.acceptDrops());
    // The stored top and left match the window's own position.
    EXPECT_EQ(TamsaBasic::MWTop, w.Top());
    EXPECT_EQ(TamsaBasic::MWLeft, w.Left());

    // Every template is hidden once the open event has run.
    for (const char* name : kTemplates) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(control(w, name)->isHidden());
    }
    EXPECT_FALSE(w.BBAddRecord->isEnabled());
    EXPECT_EQ(w.BBAddRecord->Icon(), Res::NewPlusDisabled32x32());
    EXPECT_FALSE(app().MenuBar()->Item("MenuAddRecord")->isVisible());
    EXPECT_EQ(w.BBPrint->Icon(), Res::Printer32x32Disabled());
    EXPECT_TRUE(w.EFMyRecord->isHidden());
    EXPECT_TRUE(w.PBStore->isHidden());

    // The records list as the open event leaves it: left 20, top 37, whole rows above the labels.
    TListBox* lb = w.LB1;
    // The list is 539 high, and 539 / 18 rounds down to the 29 rows checked at the end.
    EXPECT_EQ(at(lb), QRect(20, 37, 200, 539));
    EXPECT_EQ(lb->NbrColumn, 2);
    EXPECT_EQ(lb->ColTitle, QStringList({" ", "Topics"}));
    EXPECT_EQ(lb->ColWidth, QList<qint32>({420, 0}));
    EXPECT_EQ(lb->ActiveRowForCM, -1);
    EXPECT_EQ(lb->DefaultSortColum, 1);
    EXPECT_TRUE(lb->SortAllowed);
    EXPECT_EQ(lb->ColumnCount(), 2);
    EXPECT_EQ(lb->model()->headerData(1, Qt::Horizontal).toString(), "Topics");
    EXPECT_EQ(lb->columnWidth(0), 20);
    EXPECT_EQ(lb->columnWidth(1), 400);
    EXPECT_EQ(lb->NbrRowsInWindow, 29); // Set counts 539 / 18
}

TEST(MWOpen, OpeningAgainGivesFreshPasswordHoldersAndHidesTheAddRecordCommand)
{
    MW& w = mw();
    // The holders are set and marked hidden first, so the reset by the open event can be seen.
    CryptModule::CurrentPassWord.SetHidden("secret");
    CryptModule::CurrentMarker.SetHidden("marker");
    w.SetBBAddData(true);
    EXPECT_TRUE(w.BBAddRecord->isEnabled());
    EXPECT_EQ(w.BBAddRecord->Icon(), Res::NewPlus32x32());
    EXPECT_TRUE(app().MenuBar()->Item("MenuAddRecord")->isVisible());
    w.StringToFind = "abc";

    w.Event_Open();
    // Both holders come back empty with their hidden flag cleared.
    for (const TPsw* p : {&CryptModule::CurrentPassWord, &CryptModule::CurrentMarker}) {
        EXPECT_TRUE(p->Str.isEmpty());
        EXPECT_FALSE(p->Hidden);
    }
    EXPECT_FALSE(w.BBAddRecord->isEnabled());
    EXPECT_FALSE(app().MenuBar()->Item("MenuAddRecord")->isVisible());
    EXPECT_TRUE(w.StringToFind.isEmpty());
}

// In each case the scrollbar is height − 23 high, e.g. 667 − 23 = 644. The label tops are height −
// 35, − 53, − 71 and − 51. The list height is rows × 18 − 1, e.g. 38 × 18 − 1 = 683 at 800.
TEST(MWResize, GeometryForTheHeightTheUserGives)
{
    MW& w = mw();
    struct Case {
        int height;
        int scrollHeight;
        int records, modif, file, theme; // label tops
        int rows, listHeight;
    };
    const Case cases[] = {
        {667, 644, 632, 614, 596, 616, 30, 539},
        {652, 629, 617, 599, 581, 601, 30, 539}, // 540 available: an exact multiple still loses a pixel
        {800, 777, 765, 747, 729, 749, 38, 683},
        {495, 472, 460, 442, 424, 444, 21, 377}, // the minimum height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // A width of 1300 is asked, but DoResize sets its own width, which is checked as 869
        // below.
        w.SetWidth(1300);
        w.SetHeight(c.height);
        w.DoResize();
        EXPECT_EQ(w.Height(), c.height);
        EXPECT_EQ(w.Width(), 869);
        EXPECT_EQ(w.MinHeight(), 495);
        EXPECT_EQ(at(w.MScrollbar), QRect(850, 3, 16, c.scrollHeight));
        EXPECT_EQ(w.STNbrRecords->y(), c.records);
        EXPECT_EQ(w.STModifDate->y(), c.modif);
        EXPECT_EQ(w.STFileName->y(), c.file);
        EXPECT_EQ(w.STNbrTheme->y(), c.theme);
        EXPECT_EQ(w.LB1->NbrRowsInWindow, c.rows);
        EXPECT_EQ(at(w.LB1), QRect(244, 38, 200, c.listHeight));
        EXPECT_EQ(at(w.LBNotebook), QRect(41, 38, 200, c.listHeight));
    }

    // What does not depend on the height.
    EXPECT_EQ(w.RecordLeft, 447);
    EXPECT_EQ(w.RecordTop, 3);
    EXPECT_EQ(w.SubjectTitle->y(), 3);
    BevelButton* const tools[] = {w.BBNewData, w.BBOpen, w.BBAddRecord, w.BBRecents, w.BBSave,
                                  w.BBSaveAs, w.BBLockedUnlocked, w.BBFind, w.BBPublicPrivate, w.BBHelp,
                                  w.BBPrefs, w.BBCheckUpdate, w.BBPrint};
    // The tool buttons stand in one column, 35 pixels apart. The thirteenth, BBPrint, sits at 3 +
    // 35 × 12 = 423.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(at(tools[i]), QRect(3, 3 + 35 * i, 35, 32)) << i;
    EXPECT_EQ(w.BBLockUnlock->pos(), QPoint(409, 3));
    EXPECT_EQ(w.BBHasChanged->pos(), QPoint(244, 9));
    EXPECT_EQ(w.BBDocHasChanged->pos(), QPoint(269, 9));
    EXPECT_EQ(at(w.LabelCollectionName), QRect(45, 9, 192, 20));
    for (const Label* l : {w.STFileName, w.STModifDate, w.STNbrRecords})
        EXPECT_EQ(l->x(), 244);
    EXPECT_EQ(w.STNbrTheme->x(), 41);
}

TEST(MWResize, TheMinimumHeightHolds)
{
    MW& w = mw();
    // A height below the minimum does not survive DoResize; the window stays at least 495 high.
    w.SetHeight(300);
    w.DoResize();
    EXPECT_EQ(w.MinHeight(), 495);
    EXPECT_GE(w.Height(), 495);
}

TEST(MWResize, ToggleFollowsTheSubjectAndCaptionTheCollection)
{
    MW& w = mw();
    // The caption test reads this name after DoResize.
    TamsaNotes::CollectIon_Name = "Work";
    // The toggle's value follows DrawerHidden: false here gives false, and true later gives true.
    app().DrawerHidden = false;
    w.SubjectTitle->move(447, 40);
    // Hidden first, so the show done by DoResize can be seen.
    w.DTProg->hide();
    w.DoResize();
    // The subject is as wide as the notes once start-up has built the record area.
    EXPECT_EQ(w.DTProg->pos(), QPoint(447 + 352 + 5, 10)); // 3 + (32 - 18) / 2
    EXPECT_FALSE(w.DTProg->isHidden());
    EXPECT_FALSE(w.DTProg->Value());
    EXPECT_EQ(w.LabelCollectionName->text(), "Work");

    app().DrawerHidden = true;
    w.DoResize();
    EXPECT_TRUE(w.DTProg->Value());
}

TEST(MWResize, DebugLayoutShowsTheRecordTextAndStoreButton)
{
    MW& w = mw();
    w.SetHeight(667);
    w.Debug = true;
    w.DoResize();
    EXPECT_FALSE(w.EFMyRecord->isHidden());
    EXPECT_FALSE(w.PBStore->isHidden());
    // Debug widens the window by the record text's 318 pixels plus a 20-pixel margin, to 1207.
    EXPECT_EQ(w.Width(), 869 + 318 + 20);
    // The store button is centred in the added strip: 869 + 119 = 988. Its top is 667 − 40 = 627.
    EXPECT_EQ(at(w.PBStore), QRect(869 + (318 - 80) / 2, 667 - 20 - 20, 80, 20));
    // The record text runs from top 3 down to 3 pixels above the store button: 627 − 6 = 621 high.
    EXPECT_EQ(at(w.EFMyRecord), QRect(869, 3, 318, 627 - 3 - 3));

    // Leaving Debug hides both controls again and brings the width back to 869.
    w.Debug = false;
    w.DoResize();
    EXPECT_TRUE(w.EFMyRecord->isHidden());
    EXPECT_TRUE(w.PBStore->isHidden());
    EXPECT_EQ(w.Width(), 869);
}

TEST(MWResize, AResizeOfTheShownWindowLaysItOutAgain)
{
    MW& w = mw();
    w.show();
    // A real resize of the shown window, handled once pending events are processed, gives the same
    // layout rules as DoResize. The width goes back to 869 whatever was asked.
    w.resize(1200, w.height() + 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Width(), 869);
    EXPECT_EQ(w.MScrollbar->height(), w.Height() - 20 - 3);
    EXPECT_EQ(w.STNbrRecords->y(), w.Height() - 20 - 15);
}
