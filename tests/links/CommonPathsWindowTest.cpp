// The common-paths window, opened with Ctrl+G and driven through its controls; the captions
// that name a common path.
#include "app/App.h"
#include "app/Res.h"
#include "app/TamsaBasic.h"
#include "links/CommonPaths.h"
#include "links/WAskForCommonPath.h"
#include "links/WCommonPaths.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "prefs/PrefsTestSupport.h"
#include "records/NotebookWindowSupport.h"
#include "support/ContextMenus.h"
#include "support/FreshState.h"
#include "support/LockedFolder.h"
#include "support/ScriptedModal.h"
#include "texts/Langage.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace testsupport;

// GoogleTest prints values in failure messages through a PrintTo overload for their type when one
// is declared. This one shows a QString as its UTF-8 text in double quotes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Checks the window at the size it is first made with.
static const bool ownProcess = NeedsOwnProcess("CommonPathsWindow.ActivationCaptionsAndPlacesTheControls");

namespace {

using Rows = QList<QPair<QString, QString>>;
using Steps = std::function<void(WCommonPaths&)>;

// A folder in the temporary home, as the folder chooser gives it.
QString folder(const char* name)
{
    // The name is appended to the home path as given. mkpath makes the folder with its parents and
    // also succeeds when it already exists, so the same name may be asked for twice.
    const QString path = tempHome().Path() + QLatin1String(name);
    QDir().mkpath(path);
    // The slash goes only on the returned value, so folder("a") gives the home path followed by
    // "a/", the form the cases expect in the table.
    return path + u'/';
}

// Clears the global table first so nothing from an earlier case stays, then appends the rows in
// order. Repeated and empty values are kept, so the Ok cases can see what the window drops.
void setTable(const Rows& rows)
{
    CommonPathsModule::CommonPaths.clear();
    for (const auto& [name, path] : rows) {
        TCommonPaths e;
        e.SetInternalNameAndPath(name, path);
        CommonPathsModule::CommonPaths.append(e);
    }
}

Rows tableRows()
{
    Rows out;
    for (const TCommonPaths& e : CommonPathsModule::CommonPaths)
        out.append({e.Name, e.Path});
    return out;
}

// Each row must hold an item in both columns, since QTableWidget::item returns null for a cell
// without one.
Rows listRows(const QTableWidget* list)
{
    Rows out;
    for (int row = 0; row < list->rowCount(); ++row)
        out.append({list->item(row, 0)->text(), list->item(row, 1)->text()});
    return out;
}

// Ctrl+G in the main window; inWindow runs while the window is shown.
void pressCtrlG(const Steps& inWindow)
{
    // Registered before the key is sent, because the window is shown from within the key press. So
    // inWindow runs before keyClick returns, and each caller's steps end by closing the window.
    testModal().OnShowModal(QStringLiteral("WCommonPaths"), [inWindow](QWidget* shown) {
        auto& w = *static_cast<WCommonPaths*>(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        inWindow(w);
    });
    MW& m = mw();
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    // The key goes to the focused widget, as a real key would, and to the main window when nothing
    // has focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &m;
    QTest::keyClick(target, Qt::Key_G, Qt::ControlModifier);
    // Runs once the window is closed: every answer the steps queued must have been used by then.
    testModal().VerifyAllAnswered();
}

QPoint cellCentre(const QTableWidget* list, int row, int column)
{
    return list->visualRect(list->model()->index(row, column)).center();
}

void clickCell(WCommonPaths& w, int row, int column)
{
    // visualRect gives viewport coordinates, so the click goes to the viewport rather than to the
    // table widget.
    QTest::mouseClick(w.LBPaths->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(w.LBPaths, row, column));
}

// A click on a folder cell, answered by the folder chooser.
void chooseFolder(WCommonPaths& w, int row, const std::optional<QString>& answer)
{
    // Queued before the click that opens the chooser; std::nullopt is how the cases answer with a
    // cancelled chooser.
    testModal().AnswerFolder(answer);
    clickCell(w, row, 1);
}

// A click on a name cell, F2 to edit it, the old name replaced by typing, then Return.
void typeName(WCommonPaths& w, int row, const QString& name)
{
    clickCell(w, row, 0);
    // F2 is the key the item view takes to start editing the current cell, which the click above
    // just set. The editor is then found as the viewport's QLineEdit child.
    QTest::keyClick(w.LBPaths, Qt::Key_F2);
    auto* editor = w.LBPaths->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Select-all and Backspace empty the editor through its own key handling. An empty name types
    // nothing after that, which leaves the name blank.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets the commit's events run first, so a Return that also ended the window would show in the
    // check below.
    QApplication::processEvents();
    ASSERT_TRUE(w.isVisible()) << "Return ends the edit, not the window";
}

void add(WCommonPaths& w) { w.PBAdd->click(); }
void suppress(WCommonPaths& w) { w.PBSuppress->click(); }
void ok(WCommonPaths& w) { w.PBOk->click(); }

// The lines after the key "Parcours communs" in the preferences file.
QList<QByteArray> storedCommonPaths()
{
    const QList<QByteArray> lines = linesOf(readFile(prefsFile()));
    const qsizetype key = lines.indexOf("Parcours communs");
    if (key < 0)
        return {};
    // The line after the key holds one less than the entry count, as the checks build it. For
    // example, "1" gives count 2, so 1 + 3 * 2 = 7 lines are taken: that line, then a name, an
    // internal name and a path per entry. "-1" gives the count line alone.
    const qsizetype count = lines.value(key + 1).toInt() + 1;
    return lines.mid(key + 1, 1 + 3 * count);
}

// The darkest grey level of the text drawn in a cell.
int darkestIn(WCommonPaths& w, int row, int column)
{
    // The cell is shrunk by 3 pixels on each side to keep its edges out. The darkest gray over the
    // grabbed pixels is returned, or 255 when every pixel is white.
    const QRect cell = w.LBPaths->visualRect(w.LBPaths->model()->index(row, column)).adjusted(3, 3, -3, -3);
    const QImage shot = w.LBPaths->viewport()->grab(cell).toImage();
    int darkest = 255;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            darkest = qMin(darkest, qGray(shot.pixel(x, y)));
    return darkest;
}

class CommonPathsWindow : public testing::Test {
protected:
    void SetUp() override
    {
        CommonPathsModule::CommonPaths.clear();
        mw().show();
        app().SomeThingHasChanged = false;
        mw().NoteHasChanged = false;
        // Run after both flags are cleared, so the changed-document button matches them before any
        // step.
        mw().CheckChanged();
        testModal().ClearPrompts();
    }
    void TearDown() override
    {
        // The caption test changes the global language; language 0 is restored and applied after
        // every test.
        TamsaBasic::Langage = 0;
        TamsaBasic::SetLangage();
    }
    static bool MarkedChanged()
    {
        // A flag set without the button's icon brought up to date does not count as marked.
        return app().SomeThingHasChanged && mw().BBDocHasChanged->Icon() == Res::IconeTouchDataBase20x20();
    }
};

} // namespace

TEST_F(CommonPathsWindow, OkKeepsTheCompleteFirstRowOfEachNameAndFolder)
{
    const QString a = folder("a"), b = folder("b"), c = folder("c");
    struct Case {
        const char* name;
        Rows table;
        Steps steps;
        Rows after;
    };
    // Across the cases, Ok keeps the first complete row for each name and for each folder. A row
    // without a name or a folder is dropped, and so is any later row repeating a name or folder
    // above it. For example, the third Docs row repeats both Docs and Work's b.
    const Case cases[] = {
        {"empty table", {}, [](WCommonPaths&) {}, {}},
        {"a new row without a folder", {}, [](WCommonPaths& w) { add(w); }, {}},
        {"a new row with a folder", {},
         [&](WCommonPaths& w) {
             add(w);
             // The added row gets the default name "Common path", so choosing its folder is enough
             // for Ok to keep it.
             chooseFolder(w, 0, a);
         },
         {{"Common path", a}}},
        {"a new row named", {{"Docs", a}},
         [&](WCommonPaths& w) {
             add(w);
             chooseFolder(w, 1, b);
             typeName(w, 1, "Work");
         },
         {{"Docs", a}, {"Work", b}}},
        {"a repeated name", {{"Docs", a}, {"Docs", b}}, [](WCommonPaths&) {}, {{"Docs", a}}},
        {"a repeated folder", {{"Docs", a}, {"Work", a}}, [](WCommonPaths&) {}, {{"Docs", a}}},
        {"a repeat above a repeat", {{"Docs", a}, {"Work", b}, {"Docs", b}}, [](WCommonPaths&) {},
         {{"Docs", a}, {"Work", b}}},
        {"below a folder whose name was emptied", {{"Old", a}, {"Docs", a}},
         [](WCommonPaths& w) { typeName(w, 0, ""); }, {{"Docs", a}}},
        {"below a name without a folder", {{"Docs", ""}, {"Docs", a}}, [](WCommonPaths&) {}, {{"Docs", a}}},
        {"a removed row stays gone", {{"One", a}, {"Two", b}},
         [&](WCommonPaths& w) {
             // Selecting row 0 makes minus remove "One". "Two" then moves up to row 0, so the
             // chooser changes Two's folder to c.
             clickCell(w, 0, 0);
             suppress(w);
             chooseFolder(w, 0, c);
         },
         {{"Two", c}}},
        {"minus with no row selected", {{"One", a}}, [](WCommonPaths& w) { suppress(w); }, {{"One", a}}},
        {"no chooser for a name or a nameless row", {{"", a}, {"Two", b}},
         [](WCommonPaths& w) {
             // Row 0 has no name, so its folder cell opens no chooser, and neither does row 1's
             // name cell. No answer is queued for either click, and Ok drops the nameless row.
             clickCell(w, 0, 1);
             clickCell(w, 1, 0);
         },
         {{"Two", b}}},
        {"a cancelled chooser", {{"One", a}}, [](WCommonPaths& w) { chooseFolder(w, 0, std::nullopt); }, {{"One", a}}},
        {"a folder that does not exist", {{"One", a}},
         [](WCommonPaths& w) { chooseFolder(w, 0, tempHome().Path() + "missing"); }, {{"One", a}}},
        {"a folder chosen again", {{"One", a}},
         [&](WCommonPaths& w) {
             chooseFolder(w, 0, b);
             chooseFolder(w, 0, c);
         },
         {{"One", c}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        setTable(k.table);
        // Removing the file and clearing the flag let the checks below see only what this Ok wrote
        // and marked.
        QFile::remove(prefsFile());
        app().SomeThingHasChanged = false;
        pressCtrlG([&](WCommonPaths& w) {
            EXPECT_EQ(listRows(w.LBPaths), k.table);
            k.steps(w);
            ok(w);
        });
        EXPECT_EQ(tableRows(), k.after);
        // The expected block is the entry count less one, then the name, internal name and path of
        // each entry in table order.
        QList<QByteArray> stored{QByteArray::number(k.after.size() - 1)};
        for (const TCommonPaths& e : CommonPathsModule::CommonPaths) {
            // After Ok each internal name is the name between '@' signs, for example "@Docs@".
            EXPECT_EQ(e.InternalName, "@" + e.Name + "@");
            stored << e.Name.toUtf8() << e.InternalName.toUtf8() << e.Path.toUtf8();
        }
        EXPECT_EQ(storedCommonPaths(), stored);
        EXPECT_TRUE(MarkedChanged());
        EXPECT_FALSE(wCommonPaths().isVisible());
    }
}

TEST_F(CommonPathsWindow, CancelAndTheCloseBoxChangeNothing)
{
    const QString a = folder("a"), b = folder("b");
    // The file's bytes are kept so that each ending can be checked to leave it byte for byte as it
    // was.
    ASSERT_TRUE(app().WritePreferences());
    const QByteArray prefs = readFile(prefsFile());
    const Rows table{{"Docs", a}, {"Work", b}};
    // Renames row 0, points Work at a and adds a default row, then selects and removes Work.
    // Names, folders, adds and removals are all touched.
    const Steps edits = [&](WCommonPaths& w) {
        typeName(w, 0, "Renamed");
        chooseFolder(w, 1, a);
        add(w);
        clickCell(w, 1, 0);
        suppress(w);
    };
    const std::pair<const char*, Steps> endings[] = {
        {"Cancel", [](WCommonPaths& w) { w.PBCancel->click(); }},
        {"close box", [](WCommonPaths& w) { w.close(); }},
        {"Escape", [](WCommonPaths& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.first);
        const Steps& ending = e.second;
        setTable(table);
        // This name is not of the "@name@" form Ok gives, so the check below shows the ending left
        // the stored internal names as they were.
        CommonPathsModule::CommonPaths[1].InternalName = "@kept as stored@";
        pressCtrlG([&](WCommonPaths& w) {
            edits(w);
            ASSERT_EQ(listRows(w.LBPaths), Rows({{"Renamed", a}, {"Common path", ""}}));
            ending(w);
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(tableRows(), table);
        EXPECT_EQ(CommonPathsModule::CommonPaths[1].InternalName, "@kept as stored@");
        EXPECT_EQ(readFile(prefsFile()), prefs);
        EXPECT_FALSE(app().SomeThingHasChanged);
        EXPECT_FALSE(mw().NoteHasChanged);
        pressCtrlG([&](WCommonPaths& w) {
            EXPECT_EQ(listRows(w.LBPaths), table);
            w.PBCancel->click();
        });
    }
}

TEST_F(CommonPathsWindow, AFailedPreferencesWriteStillReplacesTheTable)
{
    const QString a = folder("a");
    ASSERT_TRUE(app().WritePreferences());
    const QByteArray prefs = readFile(prefsFile());
    // Where the folder cannot be made to refuse writes, as for root, the test is skipped.
    const LockedFolder locked(prefsFolder());
    if (!locked.Refused())
        GTEST_SKIP() << "this file system cannot refuse a write to root";
    pressCtrlG([&](WCommonPaths& w) {
        add(w);
        chooseFolder(w, 0, a);
        // Queued before Ok, since Ok's failed write is what shows the box.
        testModal().AnswerMsgBox();
        ok(w);
    });
    const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "MacPrefsZephlorium.txt: Access denied");
    EXPECT_EQ(tableRows(), Rows({{"Common path", a}}));
    EXPECT_EQ(readFile(prefsFile()), prefs);
    EXPECT_TRUE(MarkedChanged());
}

TEST_F(CommonPathsWindow, ActivationCaptionsAndPlacesTheControls)
{
    struct Case {
        qint32 langage;
        const char* ok;
        const char* cancel;
        const char* title;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {0, "Ok", "Cancel", "Common paths through the network", "Path name", "Value"},
        {1, "Ok", "Annuler", "Parcours communs à travers le réseau", "Nom du chemin", "Valeur"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langage);
        TamsaBasic::Langage = c.langage;
        TamsaBasic::SetLangage();
        pressCtrlG([&](WCommonPaths& w) {
            EXPECT_EQ(w.PBOk->text(), QString::fromUtf8(c.ok));
            EXPECT_EQ(w.PBCancel->text(), QString::fromUtf8(c.cancel));
            EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.title));
            EXPECT_EQ(w.LabelPathName->text(), QString::fromUtf8(c.name));
            EXPECT_EQ(w.LabelValeur->text(), QString::fromUtf8(c.value));
            // Cancel sits 140 pixels from the right edge: 600 - 140 = 460, the same offset the
            // widening test checks again.
            EXPECT_EQ(w.size(), QSize(600, 339));
            EXPECT_EQ(w.PBOk->geometry(), QRect(20, 299, 120, 20));
            EXPECT_EQ(w.PBCancel->geometry(), QRect(460, 299, 120, 20));
            EXPECT_FALSE(w.LBS->isVisible());
            w.PBCancel->click();
        });
    }
}

TEST_F(CommonPathsWindow, WideningMovesNothingUntilTheNextActivation)
{
    pressCtrlG([](WCommonPaths& w) {
        QList<QRect> before;
        const QList<QWidget*> controls{w.PBOk, w.PBCancel, w.LBPaths, w.LabelPathName, w.PBAdd, w.PBSuppress, w.LabelValeur};
        for (QWidget* c : controls)
            before << c->geometry();
        w.resize(800, 400);
        QApplication::processEvents();
        for (qsizetype i = 0; i < controls.size(); ++i)
            EXPECT_EQ(controls[i]->geometry(), before[i]) << controls[i]->objectName().toStdString();
        // The window goes behind another and comes back, as the window system reports it.
        for (QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
            QEvent e(type);
            QApplication::sendEvent(&w, &e);
        }
        // After the reactivation Cancel is again 140 pixels from the right, 800 - 140 = 660. Its y
        // stays 299 even though the height is now 400.
        EXPECT_EQ(w.PBCancel->geometry(), QRect(800 - 140, 299, 120, 20));
        EXPECT_EQ(w.PBOk->geometry(), QRect(20, 299, 120, 20));
        w.PBCancel->click();
    });
}

// Folders are grey; a name is grey only while it is the default one, and always in sight.
TEST_F(CommonPathsWindow, DefaultNamesAndFoldersAreDrawnGrey)
{
    const QString a = folder("a");
    setTable({{"Docs", a}});
    pressCtrlG([&](WCommonPaths& w) {
        add(w);
        // Row 1 takes the same folder a as Docs; the window still shows it, even though Ok would
        // drop it.
        chooseFolder(w, 1, a);
        EXPECT_EQ(w.LBPaths->horizontalScrollBar()->value(), 0) << "the names stay in sight";
        clickCell(w, 0, 0); // the new row no longer selected
        // Grey is taken as a darkest level from 0x60 to 0x80, and black as below 0x30.
        EXPECT_GE(darkestIn(w, 1, 0), 0x60) << "the default name is grey";
        EXPECT_LE(darkestIn(w, 1, 0), 0x80);
        EXPECT_GE(darkestIn(w, 1, 1), 0x60) << "a folder is grey";
        EXPECT_LE(darkestIn(w, 1, 1), 0x80);
        typeName(w, 1, "Work");
        clickCell(w, 0, 0);
        EXPECT_LT(darkestIn(w, 1, 0), 0x30) << "a name of its own is black";
        w.PBCancel->click();
    });
}

namespace {

// What the user reads on a caption: "&&" reads "&"; a lone "&" would underline the next letter.
QString readAs(const QString& caption)
{
    // QKeySequence::mnemonic returns the Alt shortcut a lone '&' would make, so it must be empty.
    // Then each '&' with a character after it is dropped and that character kept, so "R&&D" reads
    // "R&D".
    EXPECT_TRUE(QKeySequence::mnemonic(caption).isEmpty()) << caption.toStdString();
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i)
        out += caption[caption[i] == u'&' && i + 1 < caption.size() ? ++i : i];
    return out;
}

// The captions of these items in the menu a right click on the records list's row pops up;
// then the item of tag choose, if any, is chosen, else the menu is closed.
QStringList recordsListMenu(qint32 row, const QStringList& tags, const QString& choose = {})
{
    TListBox* list = mw().LB1;
    QStringList captions;
    // Queued before the right click, so it runs once the menu is up while RightClick is still
    // running. A missing tag reads as "<no item tag>" rather than failing.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << "no menu popped up";
        for (const QString& tag : tags) {
            const QAction* a = ItemTagged(menu, tag);
            captions << (a ? readAs(a->text()) : QStringLiteral("<no item %1>").arg(tag));
        }
        // An empty choose, or a tag without an item, closes the menu without clicking anything.
        if (QAction* chosen = choose.isEmpty() ? nullptr : ItemTagged(menu, choose))
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        else
            menu->close();
    });
    const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
    RightClick(list->viewport(), list, "", at);
    return captions;
}

} // namespace

// A name holding "&" reads as it is on every button and menu item that names it, and
// underlines no letter: a common path's name on the question's button, a subject in the
// records list's menu.
TEST_F(CommonPathsWindow, NamesWithAnAmpersandReadAsTheyAreInCaptions)
{
    NotebookData data;
    // The subject holds both a lone and a doubled '&'. The document path starts with "@R&D@", the
    // internal-name form of a common path named R&D, and the table SetUp cleared holds no such
    // path.
    TRecord r = record(QStringLiteral("R&D && Co"));
    r.Docs = {TCryptedString(QStringLiteral("Plans"))};
    r.DocsPath = {TCryptedString(QStringLiteral("@R&D@plans.pdf"))};
    data.MyRecord = {r};
    const QString path = tempHome().Path() + QStringLiteral("Names.bef");
    writeBytes(path, write(data, false));
    MW& m = mw();
    m.ReadBinData(*FolderItem::FromPath(path));
    // Prompts from the read are cleared so only the ones below are counted. The entry is unlocked
    // if the read left it locked.
    testModal().ClearPrompts();
    if (m.SaisieLocked)
        m.BBLockedUnlocked->click();
    ASSERT_FALSE(m.SaisieLocked);

    // The question a document row asks for the common path, twice.
    const auto questionButton = [&m] {
        QString caption;
        // The handler reads the path button's caption and cancels. One message box answer is
        // queued as well, and VerifyAllAnswered checks that the click used it.
        testModal().OnShowModal(QStringLiteral("WAskForCommonPath"), [&](QWidget* shown) {
            auto& w = *static_cast<WAskForCommonPath*>(shown);
            caption = readAs(w.PBPathChoice->text());
            w.PBCancel->click();
        });
        testModal().AnswerMsgBox();
        m.nBBLDoc.value(0)->click();
        testModal().VerifyAllAnswered();
        return caption;
    };
    const qint32 row = m.LB1->FindRowFromTag(0);
    const QStringList edits {"delete", "cut", "copy"};
    struct Case {
        const char* what;
        std::function<QStringList()> captions;
        QStringList read;
    };
    // The question is asked twice to show a second one reads the same. The menu is read once with
    // copy chosen, then again once it offers paste.
    const Case cases[] = {
        {"common path question", [&] { return QStringList {questionButton()}; },
         {"Click here to define the path of the folder R&D"}},
        {"common path question again", [&] { return QStringList {questionButton()}; },
         {"Click here to define the path of the folder R&D"}},
        {"records list's menu", [&] { return recordsListMenu(row, edits, QStringLiteral("copy")); },
         {"Delete topic R&D && Co", "Cut topic  R&D && Co", "Copy topic  R&D && Co"}},
        {"records list's menu after a copy", [&] { return recordsListMenu(row, {"paste"}); },
         {"Paste subject  R&D && Co"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.captions(), c.read);
    }
    EXPECT_EQ(m.ClipRecord.value(0).Subject.StrOriginal(), "R&D && Co");
}
