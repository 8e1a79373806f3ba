/*
 * Drives the drawer, the column of application cells hung beside the main window, through its
 * controls. The fixture rebuilds the cells from a list of paths the way the preferences reader
 * does, answers dialogs through the scripted modal, and records launches and sounds. The
 * preferences file is removed before steps whose writes matter, so its presence afterwards shows a
 * write. The tests cover the column's geometry and slider, how it follows the main window, the
 * menu commands and the stored list they keep, icons and names, launching with its messages, and
 * fifos taken for missing files.
 */
#include "app/App.h"
#include "app/Res.h"
#include "links/Drawer.h"
#include "links/DrawerWindow.h"
#include "links/WatchedFifo.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "platform/Keyboard.h"
#include "prefs/PrefsTestSupport.h"
#include "support/ContextMenus.h"
#include "support/Recorders.h"
#include "support/ScriptedModal.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWindow>

using namespace testsupport;

namespace {

class Drawers : public ::testing::Test {
protected:
    // Every test starts with no cells, the drawer hidden, no prompts, no recorded launches or
    // sounds, and a launcher that reports success.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("Music");
        Rebuild({});
        app().DrawerHidden = true;
        mw().DTProg->SetValue(true);
        mw().DoDrawer(true);
        testModal().ClearPrompts();
        testLauncher().Calls.clear();
        testLauncher().Succeeds = true;
        testSound().Played.clear();
    }
    // The Shift override is global, so it is cleared after every test, including the ones that set
    // it.
    void TearDown() override { Keyboard::OverrideShiftKey(std::nullopt); }

    // A desktop entry in the test folder.
    QString Entry(const QString& name, const QString& body = {})
    {
        // Writes an application entry named after the file, with Exec "prog --new %U". The body
        // goes after Exec; the terminal test's expectations show that a later Exec= line in the
        // body is the one used.
        const QString path = dir.filePath(name + ".desktop");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[Desktop Entry]\nType=Application\nName=" + name + "\nExec=prog --new %U\n" + body).toUtf8());
        return path;
    }
    QString Script(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        // Made executable for its owner, so a click starts it as a program with no arguments.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return path;
    }
    QString Document()
    {
        // A plain text file, which "+" refuses as not an application.
        const QString path = dir.filePath("notes.txt");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("text");
        return path;
    }
    // Absolute and with a trailing slash, the form in which the drawer stores a folder.
    QString Folder() const { return QDir(dir.path()).absolutePath() + "/Music/"; }

    // The cells rebuilt from a stored list, as the preferences reader has them rebuilt.
    static void Rebuild(const QStringList& paths)
    {
        // UpdateFromPref is true only while UpdateDrawer runs. Missing files get no cell but stay
        // in the list: for example, {a, m, b} with m missing gives two cells over three stored
        // paths.
        TamsaNotes::filesOnDrawers = paths;
        TamsaNotes::NbrAppOnDrawer = qint32(paths.size());
        TamsaNotes::UpdateFromPref = true;
        drawer().UpdateDrawer();
        TamsaNotes::UpdateFromPref = false;
    }
    // "+" pressed and the file chosen in the dialog.
    static void Add(const std::optional<QString>& chosen)
    {
        // The answer is queued before the click that opens the file dialog; std::nullopt answers
        // as a cancel.
        testModal().AnswerOpenFile(chosen);
        drawer().PBAdd->click();
    }
    static QMenu* MenuOf(qint32 cell)
    {
        return RightClick(drawer().nImageIcon.at(cell), &drawer(), "DrawerMenu");
    }
    static void Choose(qint32 cell, const char* tag) { ChooseItem(MenuOf(cell), QString::fromLatin1(tag)); }
    // Each cell's name label holds its full path, and its icon's tooltip holds the shown name.
    static QStringList Paths()
    {
        QStringList out;
        for (TStaticText* l : drawer().nSTPrgName)
            out << l->text();
        return out;
    }
    static QStringList Tags()
    {
        QStringList out;
        for (TCanvas* c : drawer().nImageIcon)
            out << c->toolTip();
        return out;
    }
    static QStringList Stored() { return PrefsFile::Read(readFile(prefsFile())).Values.filesOnDrawers; }
    // The IDs of the cells that are not hidden, in cell order.
    static QList<int> Shown()
    {
        QList<int> out;
        for (TCanvas* c : drawer().nImageIcon)
            if (!c->isHidden())
                out << c->ID;
        return out;
    }

    // Removed with its files when the fixture ends; every entry and folder the tests use is made
    // in it.
    QTemporaryDir dir;
};

} // namespace

TEST_F(Drawers, ColumnGeometry)
{
    Drawer& d = drawer();
    QStringList apps;
    for (int i = 0; i < 8; ++i)
        apps << Entry(QString("App%1").arg(i));

    // An empty drawer 400 high, shown with the triangle: the title and "+" only.
    mw().SetHeight(480);
    QTest::mouseClick(mw().DTProg, Qt::LeftButton);
    ASSERT_TRUE(d.isVisible());
    d.resize(96, 400);
    // At 400 pixels high the slider is 333 long, 67 less than the height. There is room for 6
    // cells, and "+" sits 30 pixels above the bottom, at 370.
    EXPECT_EQ(d.Slider->height(), 333);
    EXPECT_EQ(d.NbrVisibleIcons, 6);
    EXPECT_TRUE(d.Slider->isHidden());
    EXPECT_EQ(d.PBAdd->y(), 400 - 30);
    EXPECT_TRUE(d.nImageIcon.isEmpty());

    // Beside the main window, two menu bars shorter; then 440 high, as beside a window 480 high.
    Rebuild(apps.mid(0, 7));
    mw().DoResize();
    EXPECT_EQ(d.height(), mw().Height() - 40);
    EXPECT_EQ(d.PBAdd->y(), d.height() - 30);
    d.resize(96, 440);
    // 40 more pixels give a slider of 373 and room for a seventh cell, so all 7 cells fit without
    // the slider.
    EXPECT_EQ(d.Slider->height(), 373);
    EXPECT_EQ(d.NbrVisibleIcons, 7);
    EXPECT_EQ(d.PBAdd->y(), 440 - 30);
    EXPECT_TRUE(d.Slider->isHidden());
    EXPECT_EQ(Shown(), QList<int>({0, 1, 2, 3, 4, 5, 6})); // the last cell's bottom lies on the band's

    // Eight cells need the slider.
    Rebuild(apps);
    d.DoResize();
    EXPECT_FALSE(d.Slider->isHidden());
    struct Scroll {
        int value;
        int shift;
        QList<int> shown;
    };
    // A slider value of 100 gives a ShiftV of -52, 50 gives half of that (-26), and 0 gives no
    // shift. At -26 neither cell 0 nor cell 7 is shown; at 0 the first seven are.
    const Scroll scrolls[] = {{100, -52, {1, 2, 3, 4, 5, 6, 7}}, {50, -26, {1, 2, 3, 4, 5, 6}}, {0, 0, {0, 1, 2, 3, 4, 5, 6}}};
    for (const Scroll& s : scrolls) {
        d.Slider->setValue(s.value);
        EXPECT_EQ(d.ShiftV, s.shift) << s.value;
        EXPECT_EQ(Shown(), s.shown) << s.value;
    }

    // Room for every cell: the slider goes on the pass after.
    d.resize(96, 600);
    EXPECT_FALSE(d.Slider->isHidden());
    d.DoResize();
    EXPECT_TRUE(d.Slider->isHidden());
}

TEST_F(Drawers, HangsOnTheMainWindowAndFollowsIt)
{
    MW& w = mw();
    w.SetHeight(480);
    QTest::mouseClick(w.DTProg, Qt::LeftButton);
    Drawer& d = drawer();
    ASSERT_TRUE(d.isVisible());
    const auto attached = [&] {
        // The drawer's left edge meets the right of the main window's frame. Its top lies 20
        // pixels below the top of the main window's client area.
        EXPECT_EQ(d.x(), w.frameGeometry().x() + w.frameGeometry().width());
        EXPECT_EQ(d.y(), w.geometry().y() + 20);
    };
    attached();
    w.move(w.x() + 37, w.y() + 11);
    attached();
    w.showMinimized();
    EXPECT_FALSE(d.isVisible());
    w.showNormal();
    EXPECT_TRUE(d.isVisible());
    attached();

    QTest::mouseClick(w.DTProg, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    // A hidden drawer still follows the main window's height: 500 gives 480.
    w.SetHeight(500);
    EXPECT_EQ(d.height(), 480);
}

TEST_F(Drawers, TriangleWritesEachChangeOnly)
{
    MW& w = mw();
    for (bool hidden : {false, true, false}) {
        // Removed before each click, so the file's presence proves that click wrote the new state.
        QFile::remove(prefsFile());
        QTest::mouseClick(w.DTProg, Qt::LeftButton);
        EXPECT_EQ(drawer().isVisible(), !hidden);
        EXPECT_EQ(app().DrawerHidden, hidden);
        ASSERT_TRUE(QFileInfo::exists(prefsFile()));
        EXPECT_EQ(PrefsFile::Read(readFile(prefsFile())).Values.DrawerHidden, hidden);
    }
    QFile::remove(prefsFile());
    // Redoing the drawer in its current state and then resizing write nothing, as the file staying
    // absent shows.
    w.DoDrawer(app().DrawerHidden);
    w.DoResize();
    EXPECT_FALSE(QFileInfo::exists(prefsFile()));
}

TEST_F(Drawers, NamesAndIcons)
{
    const QString app = Entry("Alpha", "Icon=/nowhere/alpha.png\n");
    const QString bare = Entry("Bare");
    const QString script = Script("runme");
    Rebuild({Folder(), script, app, bare});
    // A folder shows its last component, a script its file name, and an entry its Name= value.
    EXPECT_EQ(Tags(), QStringList({"Music", "runme", "Alpha", "Bare"}));
    EXPECT_EQ(Paths(), QStringList({Folder(), script, app, bare}));

    // CreateIcon(0) puts an empty cell in front. Every ID is renumbered from 0, the stored list
    // gains "" at its head, and the count goes from 4 to 5.
    drawer().CreateIcon(0);
    QList<int> ids;
    for (TCanvas* c : drawer().nImageIcon)
        ids << c->ID;
    EXPECT_EQ(ids, QList<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(TamsaNotes::filesOnDrawers, QStringList({"", Folder(), script, app, bare}));
    EXPECT_EQ(TamsaNotes::NbrAppOnDrawer, 5);
}

// An entry whose icon cannot be resolved (its Icon= names nothing that exists, or it has none)
// shows the theme's generic application icon, our own where the theme has none, never the stop
// sign; its name shows on hover as any entry's does, also while the main window is the active one.
TEST_F(Drawers, AnEntryWithoutAnIconShowsTheGenericApplicationAndItsName)
{
    // Two icon themes: one whose generic application icon is all red, one without it.
    const QString themes = dir.filePath("icons");
    const auto theme = [&](const QString& name, const QString& folder) {
        ASSERT_TRUE(QDir(themes).mkpath(name + "/" + folder));
        QFile index(themes + "/" + name + "/index.theme");
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        // Each theme gets an index.theme with one fixed 48-pixel folder; only WithGeneric then
        // receives a generic application icon, all red.
        index.write(QString("[Icon Theme]\nName=%1\nDirectories=%2\n\n[%2]\nSize=48\nType=Fixed\n").arg(name, folder).toUtf8());
    };
    theme("WithGeneric", "48x48/mimetypes");
    theme("WithoutGeneric", "48x48/apps");
    QImage red(48, 48, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(themes + "/WithGeneric/48x48/mimetypes/application-x-executable.png"));
    // Restores the global theme search paths and theme name in its destructor, also when an ASSERT
    // ends the test early.
    struct ThemeBack {
        QStringList paths = QIcon::themeSearchPaths();
        QString name = QIcon::themeName();
        ~ThemeBack()
        {
            QIcon::setThemeSearchPaths(paths);
            QIcon::setThemeName(name);
        }
    } back;
    QIcon::setThemeSearchPaths({themes});

    // Three ways an icon goes unresolved: a theme name found nowhere, a file that is missing, and
    // no Icon= at all.
    const QString ghost = Entry("Ghost", "Icon=ghost-nowhere\n");
    const QString lost = Entry("Lost", "Icon=/nowhere/lost.png\n");
    const QString bare = Entry("Bare");
    const QImage stop = Res::IconStop48x48()->toImage();
    struct Case {
        const char* theme;
        bool red;
    };
    for (const Case& c : {Case{"WithGeneric", true}, Case{"WithoutGeneric", false}}) {
        SCOPED_TRACE(c.theme);
        QIcon::setThemeName(c.theme);
        Rebuild({});
        for (const QString& entry : {ghost, lost, bare})
            Add(entry);
        ASSERT_EQ(Tags(), QStringList({"Ghost", "Lost", "Bare"}));
        // Every cell must show the same 48 by 48 image, never the stop icon. It is red at its
        // centre only under the theme that has the generic icon.
        const QImage first = drawer().nImageIcon[0]->Backdrop.toImage();
        EXPECT_EQ(first.size(), QSize(48, 48));
        EXPECT_NE(first, stop);
        EXPECT_EQ(first.pixelColor(24, 24) == QColor(Qt::red), c.red);
        for (TCanvas* cell : drawer().nImageIcon)
            EXPECT_EQ(cell->Backdrop.toImage(), first) << cell->toolTip().toStdString();
    }

    // Hovered in the drawer shown beside the active main window, the entry shows its name.
    QTest::mouseClick(mw().DTProg, Qt::LeftButton);
    ASSERT_TRUE(drawer().isVisible());
    QCoreApplication::processEvents(); // the drawer's showing, activation included
    mw().windowHandle()->requestActivate(); // as a click on it would, also from the drawer
    ASSERT_TRUE(QTest::qWaitFor([] { return mw().isActiveWindow(); }));
    TCanvas* cell = drawer().nImageIcon[0];
    ASSERT_TRUE(cell->isVisible());
    // From elsewhere in the cell: a move to where the pointer already is moves nothing.
    QTest::mouseMove(cell, QPoint(1, 1));
    QTest::mouseMove(cell, cell->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), "Ghost");
}

TEST_F(Drawers, MenuOffersOnlyTheMovesThatExist)
{
    const QString a = Entry("A"), b = Entry("B"), c = Entry("C");
    struct Case {
        QStringList cells;
        int cell;
        QStringList tags;
    };
    // Up is offered only below the first cell and down only above the last, so a single cell gets
    // neither.
    const Case cases[] = {
        {{a}, 0, {"delete", "add"}},
        {{a, b, c}, 0, {"delete", "add", "down"}},
        {{a, b, c}, 1, {"delete", "add", "up", "down"}},
        {{a, b, c}, 2, {"delete", "add", "up"}},
    };
    for (const Case& k : cases) {
        Rebuild(k.cells);
        QMenu* menu = MenuOf(k.cell);
        ASSERT_TRUE(menu);
        QStringList tags, captions;
        for (QAction* item : menu->actions()) {
            tags << item->data().toString();
            captions << item->text();
        }
        EXPECT_EQ(tags, k.tags) << k.cell;
        // The captions are checked once, in the case that has all four items.
        if (k.tags.size() == 4)
            EXPECT_EQ(captions, QStringList({"✕ Remove application", "✓ Add an application", "↑ Move application Up",
                                             "↓ Move application Down"}));
        menu->close();
    }
}

// A cell deleted while its menu is open (the cells rebuilt meanwhile): the menu's commands
// do nothing.
TEST_F(Drawers, TheMenuOfADeletedCellDoesNothing)
{
    const QString a = Entry("A"), b = Entry("B");
    Rebuild({a, b});
    QMenu* menu = MenuOf(1);
    ASSERT_TRUE(menu);
    // The rebuild replaces the cells, and sending the deferred deletes removes the old ones now,
    // while the menu is still open.
    Rebuild({a, b});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Removed so that any write by the menu's commands would show.
    QFile::remove(prefsFile());
    for (const char* tag : {"up", "delete"})
        ItemTagged(menu, tag)->trigger();
    menu->close();
    EXPECT_EQ(Paths(), QStringList({a, b}));
    EXPECT_EQ(Tags(), QStringList({"A", "B"}));
    EXPECT_EQ(TamsaNotes::filesOnDrawers, QStringList({a, b}));
    EXPECT_FALSE(QFileInfo::exists(prefsFile()));
}

TEST_F(Drawers, CommandsChangeTheListAndWriteIt)
{
    const QString a = Entry("A"), b = Entry("B"), c = Entry("C");
    Add(a);
    EXPECT_EQ(Paths(), QStringList({a}));
    EXPECT_EQ(Stored(), QStringList({a}));
    EXPECT_EQ(testModal().PromptsOf(ScriptedModal::Kind::OpenFile).size(), 1);

    Add(Folder());
    testModal().AnswerOpenFile(c);
    // "add" on cell 0 inserts the chosen entry right after it, so c lands between a and the
    // folder.
    Choose(0, "add");
    EXPECT_EQ(Paths(), QStringList({a, c, Folder()}));
    EXPECT_EQ(Tags(), QStringList({"A", "C", "Music"}));
    EXPECT_EQ(Stored(), Paths());
    EXPECT_EQ(TamsaNotes::NbrAppOnDrawer, 3);
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());

    // "up" on cell 1 swaps it with cell 0, and "down" swaps it with cell 2. Each change is written
    // at once.
    Choose(1, "up");
    EXPECT_EQ(Paths(), QStringList({c, a, Folder()}));
    EXPECT_EQ(Tags(), QStringList({"C", "A", "Music"}));
    EXPECT_EQ(Stored(), Paths());
    Choose(1, "down");
    EXPECT_EQ(Paths(), QStringList({c, Folder(), a}));
    EXPECT_EQ(Tags(), QStringList({"C", "Music", "A"}));
    EXPECT_EQ(Stored(), Paths());

    Choose(0, "delete");
    EXPECT_EQ(Paths(), QStringList({Folder(), a}));
    EXPECT_EQ(Stored(), Paths());
    EXPECT_EQ(drawer().NbrPrg, 2);
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());

    // With Shift, "+" chooses a folder.
    Keyboard::OverrideShiftKey(true);
    QDir(dir.path()).mkpath("Films");
    testModal().AnswerFolder(dir.filePath("Films"));
    drawer().PBAdd->click();
    EXPECT_EQ(Paths().last(), QDir(dir.path()).absolutePath() + "/Films/");
    EXPECT_EQ(Tags().last(), "Films");
}

TEST_F(Drawers, RefusedOrCancelledAddsChangeNothing)
{
    const QString a = Entry("A");
    Rebuild({a});
    struct Case {
        const char* name;
        std::optional<QString> chosen;
        const char* message;
    };
    // A path already listed and a non-application file are refused with a message. A cancel and a
    // vanished file are dropped without one.
    const Case cases[] = {
        {"listed", a, "This application is already in the list"},
        {"document", Document(), "This file is not an application"},
        {"cancelled", std::nullopt, nullptr},
        {"gone", dir.filePath("gone.desktop"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed each case, so its absence afterwards shows no write happened.
        QFile::remove(prefsFile());
        testModal().ClearPrompts();
        testModal().AnswerOpenFile(c.chosen);
        if (c.message)
            testModal().AnswerMsgBox();
        drawer().PBAdd->click();
        EXPECT_EQ(Paths(), QStringList({a}));
        EXPECT_EQ(TamsaNotes::filesOnDrawers, QStringList({a}));
        EXPECT_FALSE(QFileInfo::exists(prefsFile()));
        const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
        ASSERT_EQ(boxes.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_EQ(boxes[0].style, 64);
            EXPECT_TRUE(boxes[0].title.isEmpty());
        }
    }
}

// After a rebuild that skipped a missing file, each cell still acts on its own entry.
TEST_F(Drawers, CommandsKeepToTheirEntriesPastAMissingFile)
{
    const QString a = Entry("A"), b = Entry("B"), c = Entry("C");
    const QString m = dir.filePath("missing.desktop");
    struct Case {
        const char* name;
        std::function<void()> act;
        QStringList cells;
        QStringList stored;
    };
    // Each cell acts on its own stored position past m. Deleting B leaves {a, m}. "+" appends
    // after the last stored path. Up on B moves b to the head with m kept in the middle. "add"
    // after A inserts c right after a, before m.
    const Case cases[] = {
        {"delete B", [] { Choose(1, "delete"); }, {a}, {a, m}},
        {"+ after the last", [&] { Add(c); }, {a, b, c}, {a, m, b, c}},
        {"up on B", [] { Choose(1, "up"); }, {b, a}, {b, m, a}},
        {"add after A", [&] {
             testModal().AnswerOpenFile(c);
             Choose(0, "add");
         }, {a, c, b}, {a, m, c, b}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Rebuild({a, m, b});
        ASSERT_EQ(Paths(), QStringList({a, b}));
        k.act();
        EXPECT_EQ(Paths(), k.cells);
        EXPECT_EQ(TamsaNotes::filesOnDrawers, k.stored);
        EXPECT_EQ(Stored(), k.stored);
    }
    // A second rebuild leaves nothing of the first.
    Rebuild({c});
    // The deferred deletes are sent so the count below sees only live cells: exactly one canvas,
    // the one for c.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int visible = 0;
    for (QWidget* child : drawer().findChildren<QWidget*>())
        if (dynamic_cast<TCanvas*>(child) && child->isVisibleTo(&drawer()))
            ++visible;
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(Paths(), QStringList({c}));
}

TEST_F(Drawers, ClickPlaysThenLaunches)
{
    const QString app = Entry("A");
    const QString script = Script("runme");
    Rebuild({app, script, Folder()});
    struct Case {
        int cell;
        const char* what;
        QString target;
        QStringList arguments;
    };
    // An entry starts its Exec as an argument vector without the %U field code. A script starts
    // itself with no arguments, and a folder is opened as a file.
    const Case cases[] = {
        {0, "program", "prog", {"--new"}},
        {1, "program", script, {}},
        {2, "file", Folder(), {}},
    };
    for (const Case& c : cases) {
        testSound().Played.clear();
        testLauncher().Calls.clear();
        QTest::mouseClick(drawer().nImageIcon[c.cell], Qt::LeftButton);
        EXPECT_EQ(testSound().Played, QStringList({"Clank.mp3"}));
        ASSERT_EQ(testLauncher().Calls.size(), 1);
        EXPECT_EQ(testLauncher().Calls[0].what, c.what);
        EXPECT_EQ(testLauncher().Calls[0].target, c.target);
        EXPECT_EQ(testLauncher().Calls[0].arguments, c.arguments);
    }
    // A contextual click neither plays nor launches.
    testSound().Played.clear();
    testLauncher().Calls.clear();
    MenuOf(0)->close();
    EXPECT_TRUE(testSound().Played.isEmpty());
    EXPECT_TRUE(testLauncher().Calls.isEmpty());
}

TEST_F(Drawers, ClickOnAGoneOrFailingEntryTellsTheUser)
{
    const QString app = Entry("A");
    const QString folder = Folder();
    // Each message is compared as "style title: text", joined the same way as at the end of the
    // loop.
    const QString notFound = "64 Read error.: File not found (" + app + ").";
    const QString notStarted = "48 Warning !: The program prog could not be started: it is missing or cannot run ("
        + app + ").";
    struct Case {
        const char* name;
        QString entry;
        bool gone;
        int launches;
        QString box; // style, title and text
    };
    const Case cases[] = {
        {"file gone", app, true, 0, notFound},
        {"start failed", app, false, 1, notStarted},
        {"folder that does not open", folder, false, 1,
         "48 Warning !: " + folder + " cannot be opened: the desktop's opener xdg-open found no program for it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewritten every case, since the first case removes it.
        Entry("A");
        Rebuild({c.entry});
        if (c.gone)
            QFile::remove(c.entry);
        // The launcher reports failure in the two cases that launch; in the gone case nothing is
        // launched at all.
        testLauncher().Succeeds = c.gone;
        testLauncher().Calls.clear();
        testSound().Played.clear();
        testModal().ClearPrompts();
        testModal().AnswerMsgBox();
        QTest::mouseClick(drawer().nImageIcon[0], Qt::LeftButton);
        EXPECT_EQ(testSound().Played, QStringList({"Clank.mp3"}));
        EXPECT_EQ(testLauncher().Calls.size(), c.launches);
        const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(QString::number(boxes[0].style) + " " + boxes[0].title + ": " + boxes[0].text, c.box);
    }
}

// An entry that runs in a terminal starts in the desktop's terminal, as an argument vector; with
// no terminal, or without its program, nothing starts and the user is told why.
TEST_F(Drawers, ATerminalEntryRunsInTheDesktopsTerminal)
{
    const QString bin = dir.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    const auto program = [&](const QString& name) {
        QFile f(bin + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    };
    program("editor");
    const QString editor = Entry("Editor", "Terminal=true\nExec=editor \"my file\" %F\n");
    const QString gone = Entry("Gone", "Terminal=true\nExec=gone-editor %F\n");
    const QString plain = Entry("Plain", "Terminal=false\n");
    const QByteArray path = qgetenv("PATH");
    // PATH holds only bin, so the terminal and the programs are looked up there alone; the old
    // value is put back at the end.
    qputenv("PATH", QFile::encodeName(bin));
    const QString terminal = bin + "/x-terminal-emulator";
    const QString noTerminal = "48 Warning !: This application runs in a terminal, but none was found: the program "
                               "x-terminal-emulator is not installed (" + editor + ").";
    struct Case {
        const char* name;
        bool terminalThere;
        QString entry;
        QStringList started; // the program and its arguments; empty: nothing started
        QString box;         // style, title and text
    };
    // The terminal runs with -e followed by the Exec vector, with "my file" kept as one argument
    // and %F dropped. The repeats show a second click acts like the first, and a plain entry
    // starts directly with no terminal.
    const Case cases[] = {
        {"no terminal", false, editor, {}, noTerminal},
        {"no terminal, again", false, editor, {}, noTerminal},
        {"terminal", true, editor, {terminal, "-e", "editor", "my file"}, {}},
        {"terminal, again", true, editor, {terminal, "-e", "editor", "my file"}, {}},
        {"program gone", true, gone,  {},
         "48 Warning !: The program gone-editor could not be started: it is missing or cannot run (" + gone + ")."},
        {"no terminal needed", false, plain, {"prog", "--new"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The terminal is made or removed in each case, so a "no terminal" case finds none.
        if (c.terminalThere)
            program("x-terminal-emulator");
        else
            QFile::remove(terminal);
        Rebuild({c.entry});
        testLauncher().Calls.clear();
        testModal().ClearPrompts();
        if (!c.box.isEmpty())
            testModal().AnswerMsgBox();
        QTest::mouseClick(drawer().nImageIcon[0], Qt::LeftButton);
        QStringList started;
        for (const auto& call : testLauncher().Calls)
            started << call.what << call.target << call.arguments;
        EXPECT_EQ(started, c.started.isEmpty() ? QStringList() : QStringList{"program"} + c.started);
        QStringList boxes;
        for (const auto& p : testModal().PromptsOf(ScriptedModal::Kind::MsgBox))
            boxes << QString::number(p.style) + " " + p.title + ": " + p.text;
        EXPECT_EQ(boxes, c.box.isEmpty() ? QStringList() : QStringList{c.box});
    }
    qputenv("PATH", path);
}

// A fifo named like an entry is never opened to read (it would block the window): the start
// makes no cell for it, as for a missing file.
TEST(BeforeOpen, AFifoAmongTheStoredEntriesGetsNoCell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifoPath = dir.filePath("Fifo.desktop");
    WatchedFifo fifo(fifoPath);
    ASSERT_TRUE(fifo.Made());
    const QString entry = dir.filePath("A.desktop");
    QFile f(entry);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Desktop Entry]\nType=Application\nName=A\nExec=prog\n");
    f.close();
    PrefsFile::State s;
    s.filesOnDrawers = {fifoPath, entry};
    // The preferences list the fifo before the entry. WInformations, shown during the start, is
    // given a handler that does nothing.
    givePrefs(PrefsFile::Write(s));
    testModal().OnShowModal("WInformations", [](QWidget*) {});
    app().Event_Open();
    EXPECT_FALSE(fifo.Opened());
    QStringList cells;
    for (TStaticText* l : drawer().nSTPrgName)
        cells << l->text();
    // Only the entry gets a cell, while the stored list keeps both paths.
    EXPECT_EQ(cells, QStringList({entry}));
    EXPECT_EQ(TamsaNotes::filesOnDrawers, QStringList({fifoPath, entry}));
}

// "+" on a fifo adds nothing and says nothing, as for a missing file; a cell whose file became
// a fifo reports the file not found and launches nothing.
TEST_F(Drawers, AFifoIsTakenForAMissingFile)
{
    const QString fifoPath = dir.filePath("Fifo.desktop");
    const QString a = Entry("A");
    Rebuild({a});
    {
        WatchedFifo fifo(fifoPath);
        ASSERT_TRUE(fifo.Made());
        Add(fifoPath);
        EXPECT_EQ(Paths(), QStringList({a}));
        EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());
        EXPECT_FALSE(fifo.Opened());
    }
    ASSERT_TRUE(QFile::remove(fifoPath));
    ASSERT_TRUE(QFile::remove(a));
    // The entry's own path now holds a fifo, so the existing cell points at one.
    WatchedFifo fifo(a);
    ASSERT_TRUE(fifo.Made());
    testModal().AnswerMsgBox();
    QTest::mouseClick(drawer().nImageIcon[0], Qt::LeftButton);
    EXPECT_FALSE(fifo.Opened());
    EXPECT_TRUE(testLauncher().Calls.isEmpty());
    const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "File not found (" + a + ").");
}
