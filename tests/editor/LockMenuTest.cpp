/*
 * Tests of the record window's lock and of the menu a right click on a text field pops up. SetUp
 * fixes the shared window and application settings that the expected captions depend on, and
 * ShowAllKinds shows a record with one row of each kind. State reads every lock-dependent control
 * into a LockState that compares as a whole, Menu turns a pop-up menu into "caption|tag" strings,
 * and Choose picks an item by its tag. The tests cover toggling the lock, edits made before
 * locking, which items each field offers, refusals under the lock, cutting, text size and note
 * height, note colour, and switching the language of the texts.
 */
#include "editor/RecordAreaFixture.h"
#include "editor/FieldTestSupport.h"

#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "app/TamsaBasic.h"
#include "editor/TListBox.h"
#include "support/ContextMenus.h"
#include "texts/EditorTexts.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTextCursor>

namespace {

class LockMenu : public RecordArea {
protected:
    // The window and application objects are shared by all tests, so each test starts from known
    // values: the text size of 12 and the note height of 300 appear in the expected menu captions,
    // and language 0 selects the English texts.
    void SetUp() override
    {
        app().TextSize = 12;
        mw().NoteHeight = 300;
        mw().SaisieLocked = false;
        TamsaBasic::Langage = 0;
    }
    // A record with every kind of row; its document was located on another computer.
    void ShowAllKinds()
    {
        // The document row has a path where no file is expected, which leaves its title read-only
        // once shown, as the first test asserts.
        Show({"note"}, {{"Contract", "/elsewhere/contract.pdf"}}, {{"http://a.org", "Site"}}, {{"secret", "Bank"}});
        Activate();
    }
    static QList<QWidget*> Fields()
    {
        MW& m = mw();
        // The order of these seven widgets is the order of LockState::readOnly, so expected lists
        // such as QList<bool>(7, true) rely on it; Fields().mid(1) skips the subject title.
        return {m.SubjectTitle, m.nEFNote[0], m.nEFDoc[0], m.nEFUrl[0], m.nEFUrlId[0], m.nEFPsw[0], m.nEFPswId[0]};
    }
    static bool ReadOnly(QWidget* w)
    {
        // Fields must hold only TEditField or TEditPsw widgets, since anything that is not a
        // TEditField is cast to TEditPsw.
        if (auto* f = qobject_cast<TEditField*>(w))
            return f->isReadOnly();
        return qobject_cast<TEditPsw*>(w)->isReadOnly();
    }
    // Menu bar items are found by object name, and only their visibility is checked, not whether
    // they are enabled.
    static bool MenuShown(const char* name) { return app().MenuBar()->Item(QString::fromLatin1(name))->isVisible(); }

    // What the window shows of the lock.
    struct LockState {
        const QPixmap* listButton;
        const QPixmap* toolButton;
        QString caption;
        bool merge, addItem, addButton;
        const QPixmap* addPicture;
        QList<bool> readOnly;
        // The defaulted comparison compares the pixmap pointers by address, so each Res icon
        // function must return the same object on every call for two states to match.
        bool operator==(const LockState&) const = default;
    };
    static LockState State()
    {
        MW& m = mw();
        // The initialiser follows the member order of LockState; readOnly starts empty and is
        // filled in Fields order below.
        LockState s{m.BBLockUnlock->Icon(), m.BBLockedUnlocked->Icon(),
                    app().MenuBar()->Item("MenuLockUnlock")->text(), MenuShown("MenuMerge"),
                    MenuShown("MenuAddRecord"), m.BBAddRecord->isEnabled(), m.BBAddRecord->Icon(), {}};
        for (QWidget* f : Fields())
            s.readOnly << ReadOnly(f);
        return s;
    }

    // The menu a right click on the field pops up, as "caption|tag" ("-" for a separator), a
    // "(off)" suffix on disabled items.
    static QStringList Menu(TEditField* f)
    {
        // If no menu pops up, the expectation fails and an empty list is returned, so the caller's
        // comparison fails as well.
        QMenu* menu = testsupport::RightClick(f->viewport(), &mw(), "FieldMenu");
        EXPECT_TRUE(menu);
        QStringList out;
        if (!menu)
            return out;
        for (const QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                out << "-";
                continue;
            }
            QString item = a->text();
            // A tag is appended only when the action carries data, so a disabled Paste reads
            // "Paste|paste (off)" while the locked notice has no tag.
            if (!a->data().toString().isEmpty())
                item += "|" + a->data().toString();
            out << item + (a->isEnabled() ? "" : " (off)");
        }
        // The menu is closed once read so that the next right click opens a fresh one.
        menu->close();
        return out;
    }
    // Chooses an item of the menu a right click on the field pops up.
    static void Choose(TEditField* f, const char* tag)
    {
        testsupport::ChooseItem(testsupport::RightClick(f->viewport(), &mw(), "FieldMenu"), QString::fromLatin1(tag));
    }
    static void PlaceCaret(TEditField* f)
    {
        // The click gives the field focus with no selection, which is why the expected lists after
        // it show Cut and Copy as disabled.
        QTest::mouseClick(f->viewport(), Qt::LeftButton, {}, QPoint(3, 5));
        ASSERT_EQ(QApplication::focusWidget(), f);
        ASSERT_FALSE(f->textCursor().hasSelection());
    }
    static void SelectAll(TEditField* f)
    {
        QTextCursor c = f->textCursor();
        c.select(QTextCursor::Document);
        f->setTextCursor(c);
    }
};

TEST_F(LockMenu, LockingFollowsInEveryControlAndTogglesBack)
{
    ShowAllKinds();
    MW& m = mw();
    ASSERT_TRUE(ReadOnly(m.nEFDoc[0])) << "showing left the located document's title read-only";
    m.nEFNote[0]->setFocus();
    // Unlocking makes all seven fields editable, including the document title that was read-only
    // before the lock.
    const LockState unlocked = {Res::IconeUnLocked(), Res::IconeUnLocked(), "Lock", true, true, true,
                                Res::NewPlus32x32(), QList<bool>(7, false)};

    m.BBLockUnlock->click();
    EXPECT_TRUE(m.SaisieLocked);
    const LockState locked = {Res::IconeLockedRed(), Res::IconeLocked(), "Unlocked", false, false, false,
                              Res::NewPlusDisabled32x32(), QList<bool>(7, true)};
    EXPECT_EQ(State(), locked);
    EXPECT_EQ(QApplication::focusWidget(), m.nEFNote[0]) << "locking leaves the focus alone";

    // Unlocking moves the focus to the subject title, while locking left it on the note.
    m.BBLockUnlock->click();
    EXPECT_FALSE(m.SaisieLocked);
    EXPECT_EQ(State(), unlocked);
    EXPECT_EQ(QApplication::focusWidget(), m.SubjectTitle);
}

TEST_F(LockMenu, EditsPendingWhenLockingAreStoredLater)
{
    ShowAllKinds();
    MW& m = mw();
    // The text is typed into the field but not stored; it must survive the lock and still be
    // written by StoreInMyRecord.
    m.nEFNote[0]->setPlainText("typed before locking");
    m.BBLockUnlock->click();
    EXPECT_EQ(m.nEFNote[0]->Text(), "typed before locking");
    m.StoreInMyRecord();
    EXPECT_EQ(Shown().Notes[0].StrOriginal(), "typed before locking");
}

TEST_F(LockMenu, MenuItemsFollowTheFieldsKind)
{
    ShowAllKinds();
    MW& m = mw();
    QGuiApplication::clipboard()->setText("clip");
    // Each field kind gets the clipboard items, entry fields add text size and background items,
    // notes add height items, and the window's item always comes last.
    const QString window = "Color choice|colorchoice"; // the window's own items come last
    const QStringList clipboard = {"Cut|cut (off)", "Copy|copy (off)", "Paste|paste"};
    const QStringList entry = clipboard
        + QStringList{"-", "Text size  (12 +1)|textsize+", "Text size  (12 -1)|textsize-", "Background color|backolor"};
    // %1 is filled with the current note height, so at 300 the captions read "(300 +100)" and
    // "(300 -100)".
    const QString increase = "Increase the note's height (%1 +100) pixels|theightsize+";
    const QString decrease = "Decrease the note's height (%1 -100) pixels|theightsize-";
    const auto menuWithCaret = [](TEditField* f) {
        PlaceCaret(f);
        return Menu(f);
    };
    EXPECT_EQ(menuWithCaret(m.SubjectTitle), clipboard + QStringList{window});
    EXPECT_EQ(menuWithCaret(m.nEFUrl[0]), entry + QStringList{window});
    EXPECT_EQ(menuWithCaret(m.nEFPswId[0]), entry + QStringList{window});
    EXPECT_EQ(menuWithCaret(m.nEFNote[0]), entry + (QStringList{increase.arg(300), decrease.arg(300), window}));
    // At a height of 100 only the increase item is offered; the decrease item is left out.
    m.NoteHeight = 100;
    EXPECT_EQ(Menu(m.nEFNote[0]), entry + (QStringList{increase.arg(100), window}));

    // A right click on a selection keeps it: Cut and Copy are offered.
    ASSERT_NE(QApplication::focusWidget(), m.nEFUrl[0]);
    SelectAll(m.nEFUrl[0]);
    EXPECT_EQ(Menu(m.nEFUrl[0]).mid(0, 2), (QStringList{"Cut|cut", "Copy|copy"}));
    // With an empty clipboard Paste is offered but disabled.
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(Menu(m.nEFUrl[0]).value(2), "Paste|paste (off)");
    // The password field pops up no menu at all.
    EXPECT_EQ(m.nEFPsw[0]->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(LockMenu, LockedMenuOffersCopyAndRefusesIt)
{
    ShowAllKinds();
    MW& m = mw();
    m.BBLockUnlock->click();
    TEditField* note = m.nEFNote[0];
    SelectAll(note);
    // Under the lock the menu holds only the notice, a separator, Copy for the selection and the
    // window's item.
    EXPECT_EQ(Menu(note), (QStringList{"Your data are locked.", "-", "Copy|copy", "Color choice|colorchoice"}));
    QGuiApplication::clipboard()->setText("before");
    // The message box answer is queued before the choice because the refusal shows one; the
    // clipboard keeps "before", so nothing was copied.
    testModal().AnswerMsgBox();
    Choose(note, "copy");
    ExpectLockRefusal();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

// Under the lock a field's menu refuses every choice, the window's colour items too.
TEST_F(LockMenu, LockedFieldMenuRefusesTheWindowsItemsToo)
{
    ShowAllKinds();
    MW& m = mw();
    // Known colours are set so that the last checks can show that no refused choice changed them.
    m.WinHasBackColor = true;
    m.WindowColor = QColor(0x40, 0x1D, 0x00);
    m.StatisticsColor = QColor(0xBF, 0xE2, 0xFF);
    m.BBLockUnlock->click();
    for (TEditField* field : {m.SubjectTitle, m.nEFNote[0], m.nEFUrl[0]})
        for (const char* tag : {"windowcolor", "statcolor", "copy"}) {
            SCOPED_TRACE(field->objectName().toStdString() + " " + tag);
            // Sounds and prompts are cleared on each pass so that ExpectLockRefusal sees only this
            // choice's refusal.
            testSound().Played.clear();
            testModal().ClearPrompts();
            testModal().AnswerMsgBox();
            SelectAll(field); // Copy is offered for a selection
            Choose(field, tag);
            ExpectLockRefusal();
            // A refused colour item must not open the colour dialog.
            EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::Color).isEmpty());
        }
    EXPECT_EQ(m.WindowColor, QColor(0x40, 0x1D, 0x00));
    EXPECT_EQ(m.StatisticsColor, QColor(0xBF, 0xE2, 0xFF));
}

TEST_F(LockMenu, CutEmptiesTheFieldAsAnEdit)
{
    ShowAllKinds();
    MW& m = mw();
    TEditField* url = m.nEFUrl[0];
    SelectAll(url);
    // Cutting counts as an edit, so both the record's and the application's change flags are
    // raised.
    Choose(url, "cut");
    EXPECT_EQ(url->Text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "http://a.org");
    EXPECT_TRUE(m.NoteHasChanged);
    EXPECT_TRUE(app().SomeThingHasChanged);
}

TEST_F(LockMenu, TextSizeAndNoteHeightItems)
{
    ShowAllKinds();
    MW& m = mw();
    // Raising the text size from 12 to 13 resizes every field except the subject title.
    Choose(m.nEFUrl[0], "textsize+");
    EXPECT_EQ(app().TextSize, 13);
    for (QWidget* f : Fields().mid(1))
        EXPECT_EQ(f->font().pixelSize(), 13) << f->objectName().toStdString();

    m.nEFNote[0]->setPlainText("not stored yet");
    // The height item adds 100 (300 to 400) and keeps the unstored text; the decrease item below
    // brings it back to 300.
    Choose(m.nEFNote[0], "theightsize+");
    EXPECT_EQ(m.NoteHeight, 400);
    ASSERT_EQ(m.nEFNote.size(), 1);
    EXPECT_EQ(m.nEFNote[0]->height(), 400);
    EXPECT_EQ(m.nEFNote[0]->Text(), "not stored yet");
    Choose(m.nEFNote[0], "theightsize-");
    EXPECT_EQ(m.nEFNote[0]->height(), 300);
}

TEST_F(LockMenu, ChosenColourRecoloursEveryNote)
{
    Show({"a", "b"}, {}, {}, {});
    Activate();
    MW& m = mw();
    const QColor before = TamsaNotes::ColorNote;
    // An empty answer stands for a cancelled colour dialog: the note colour and the other note's
    // background stay as before.
    testModal().AnswerColor(std::nullopt);
    Choose(m.nEFNote[0], "backolor");
    EXPECT_EQ(TamsaNotes::ColorNote, before);
    EXPECT_EQ(m.nEFNote[1]->palette().color(QPalette::Base), before);

    const QColor chosen(0x20, 0x40, 0x60);
    testModal().AnswerColor(chosen);
    // Choosing from the second note recolours every note, not just the one clicked.
    Choose(m.nEFNote[1], "backolor");
    EXPECT_EQ(TamsaNotes::ColorNote, chosen);
    for (TEditField* f : m.nEFNote)
        EXPECT_EQ(f->palette().color(QPalette::Base), chosen);
    EXPECT_EQ(testModal().PromptsOf(ScriptedModal::Kind::Color).value(0).text, "Select a Color");
}

TEST_F(LockMenu, LanguageRoutinesSwitchEveryTextAndBack)
{
    struct Text {
        QString* variable;
        QString english, french;
    };
    using namespace TEditFieldModule;
    namespace L = TListBoxModule;
    // Each entry pairs a text variable with its English and French values; the French ones are
    // compared exactly as the modules set them.
    const Text texts[] = {
        {&StrCut, "Cut", "Couper"},
        {&StrCopy, "Copy", "Copier"},
        {&StrPaste, "Paste", "Coller"},
        {&StrTextP, "Text size ", "Taille du texte "},
        {&StrTextM, "Text size ", "Taille du texte "},
        {&StrDataLocked, "Your data are locked.", "Vos données sont vérouillées."},
        {&StrInvalidPath, "The file location has changed or the path is invalid !",
         "L'endroit où le fichier est stoké a changé ou le chemin n'est pas valable !"},
        {&StrLocate, "Do you wish to relocate this file ?", "Voulez-vous réactualiser le chemin du fichier ?"},
        {&StrUrlTitle, "URL", "URL"},
        {&StrEPswTitle, "Password", "Mot de passe"},
        {&StrCreationDate, "Creation date: ", "Date de création: "},
        {&StrModificationDate, "Modification date:", "Date de modification:"},
        {&L::StrColumnTitle1, "Topics", "Sujets"},
        {&L::StrWidth, "With ", "Avec "},
        {&L::StrDoublon, " you will create a doubled subject.", " vous allez créer un doublon."},
        {&L::StrAgree, "Do you agree ?", "Êtes-vous d'acord ?"},
        {&L::StrDeleteSubject, "Delete topic", "Effacer le sujet "},
        {&L::StrCutSubject, "Cut topic ", "Couper le sujet "},
        {&L::StrCopySubject, "Copy topic ", "Copier le sujet "},
        {&L::StrPasteSubject, "Paste subject ", "Coller le sujet "},
    };
    const auto apply = [](int language) {
        TamsaBasic::Langage = language;
        SetLangageTEditFIeld();
        L::SetLangageTListBoxModule();
    };
    const auto heading = [](int column) { return mw().LB1->model()->headerData(column, Qt::Horizontal).toString(); };
    // Both 1 and 2 must give French, and ending on 0 leaves the English texts in place for the
    // tests that follow.
    for (const int language : {1, 2, 0}) {
        apply(language);
        for (const Text& t : texts)
            EXPECT_EQ(*t.variable, language == 0 ? t.english : t.french) << "language " << language;
        EXPECT_EQ(heading(1), language == 0 ? "Topics" : "Sujets");
        // Column 0 of the topic list is headed by a single blank in both languages.
        EXPECT_EQ(heading(0), " ");
    }
}

} // namespace
