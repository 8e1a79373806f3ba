/*
 * Checks how the main window shows one record in its edit area and stores it back. It covers rows
 * of each kind following one another without gaps, change marks and the Save command,
 * StoreInMyRecord writing every row and the text dump, the colours, fonts and sizes of each kind
 * of field, undo, and the notice about characters that cannot be stored. SetUp sets the text size
 * to 12, unlocks input and clears the note-changed flag. Each test then calls the fixture's Show
 * with notes, documents, URLs and passwords, and reads the stored record back through Shown().
 * Message boxes are answered by the scripted modal, so a test can count them and check the
 * window's state when one appears.
 */
#include "editor/RecordAreaFixture.h"

#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "editor/TListBox.h"
#include "texts/EditorTexts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>

namespace {

class ShowStore : public RecordArea {
protected:
    void SetUp() override
    {
        // Every test starts from a text size of 12, unlocked input and no pending note change, so
        // that a value left by an earlier test cannot change what is measured.
        app().TextSize = 12;
        mw().SaisieLocked = false;
        mw().NoteHasChanged = false;
    }

    static bool MenuShown(const char* name) { return app().MenuBar()->Item(QString::fromLatin1(name))->isVisible(); }

    // The field gets the focus first, so the key clicks arrive as a user's typing and go through
    // the field's change handling.
    static void Type(QWidget* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    // The dump ends each line with a line end, so splitting it leaves one empty last element; that
    // element is checked and removed, and only the real lines are returned.
    static QStringList DumpLines()
    {
        QStringList lines = mw().EFMyRecord->toPlainText().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.takeLast(), QString()) << "every line ends with a line end";
        return lines;
    }

    // The look of the character before pos: its own format, else the field's.
    static QTextCharFormat At(const TEditField* f, int pos)
    {
        // A cursor's char format is the format of the character before its position, so position 1
        // reads the first character.
        QTextCursor c(f->document());
        c.setPosition(pos);
        return c.charFormat();
    }
    // A foreground brush in the character's own format wins; otherwise the character is drawn in
    // the palette's Text colour.
    static QColor ShownColor(const TEditField* f, int pos = 1)
    {
        const QTextCharFormat fmt = At(f, pos);
        return fmt.hasProperty(QTextFormat::ForegroundBrush) ? fmt.foreground().color()
                                                             : f->palette().color(QPalette::Text);
    }
    // Either underline property in the character's format decides; if neither is set, the field's
    // font decides.
    static bool ShownUnderline(const TEditField* f, int pos = 1)
    {
        const QTextCharFormat fmt = At(f, pos);
        return fmt.hasProperty(QTextFormat::TextUnderlineStyle) || fmt.hasProperty(QTextFormat::FontUnderline)
            ? fmt.fontUnderline()
            : f->font().underline();
    }
    // A pixel size set on the character wins over the pixel size of the field's font.
    static int ShownPixelSize(const TEditField* f, int pos = 1)
    {
        const QTextCharFormat fmt = At(f, pos);
        return fmt.hasProperty(QTextFormat::FontPixelSize) ? fmt.intProperty(QTextFormat::FontPixelSize)
                                                           : f->font().pixelSize();
    }
};

TEST_F(ShowStore, RecordWithoutRowsShowsSubjectAndDatesOnly)
{
    // A record with no rows shows only the fixture's subject and the two dates; the scrollbar sits
    // at RecordTop.
    Show({}, {}, {}, {});
    MW& m = mw();
    EXPECT_EQ(m.SubjectTitle->Text(), "Banque");
    EXPECT_TRUE(m.nEFNote.isEmpty() && m.nEFDoc.isEmpty() && m.nEFUrl.isEmpty() && m.nEFPsw.isEmpty());
    EXPECT_TRUE(m.STDateC->isVisible());
    EXPECT_TRUE(m.STDateM->isVisible());
    EXPECT_EQ(m.MScrollbar->value(), m.RecordTop);
    // With no rows, the creation date sits three Spacings below the bottom of the subject.
    EXPECT_EQ(m.STDateC->y(), m.RecordTop + m.SubjectTitle->height() + 3 * m.Spacing);
    EXPECT_EQ(m.STDateM->text(), QString("Modification date:") + kModified);
}

TEST_F(ShowStore, KindsFollowEachOtherWithoutGaps)
{
    // There are no documents, so the URL row follows the two notes directly and the three
    // passwords follow it.
    Show({"n1", "n2"}, {}, {{"http://a.org", "Site"}}, {{"p1", "A"}, {"p2", "B"}, {"p3", "C"}});
    MW& m = mw();
    EXPECT_EQ(m.nEFNote.size(), 2);
    EXPECT_EQ(m.nEFDoc.size(), 0);
    EXPECT_EQ(m.nEFUrl.size(), 1);
    EXPECT_EQ(m.nEFPsw.size(), 3);
    EXPECT_EQ(RowTexts(m.nEFPsw, m.nEFPswId), (Pairs{{"p1", "A"}, {"p2", "B"}, {"p3", "C"}}));
    for (auto* w : {static_cast<QWidget*>(m.nEFNote[1]), static_cast<QWidget*>(m.nEFUrl[0]),
                    static_cast<QWidget*>(m.nEFPsw[2])})
        EXPECT_TRUE(w->isVisible());
    // The URL row sits where the first document row would have started.
    const QRect url = m.nEFUrl[0]->geometry();
    const QRect label = m.nEFUrlId[0]->geometry();
    // The top of the first band is two Spacings below the subject, and two note bands of
    // HeightNote plus Spacing follow. Placing the URL row at that y again leaves its geometry as
    // it was, which proves that the empty document kind left no gap.
    const qint32 y = m.RecordTop + m.SubjectTitle->height() + 2 * m.Spacing + 2 * (m.HeightNote + m.Spacing);
    m.SetUrlLocation(0, m.RecordWidth, y, m.RecordLeft, m.TitleWidth);
    EXPECT_EQ(m.nEFUrl[0]->geometry(), url);
    EXPECT_EQ(m.nEFUrlId[0]->geometry(), label);
}

TEST_F(ShowStore, ShowingIsNoEditAndOneKeyMarksEverything)
{
    Show({"note"}, {}, {}, {});
    MW& m = mw();
    // Showing a record is no edit: after CheckChanged, both change icons are untouched, Save is
    // disabled with its disabled icon, and its menu item is hidden.
    m.CheckChanged();
    EXPECT_FALSE(m.NoteHasChanged);
    EXPECT_FALSE(app().SomeThingHasChanged);
    EXPECT_EQ(m.BBHasChanged->Icon(), Res::IconeUntouch20x20());
    EXPECT_EQ(m.BBDocHasChanged->Icon(), Res::IconeUntouch20x20());
    EXPECT_FALSE(m.BBSave->isEnabled());
    EXPECT_EQ(m.BBSave->Icon(), Res::IconeSaveDisabled());
    EXPECT_FALSE(MenuShown("MenuSave"));

    // One typed key marks the note and the notebook as changed, switches both icons, and replaces
    // the modification date with a new, non-empty one. It also enables Save and shows the Save and
    // Merge menu items.
    Type(m.nEFNote[0], "x");
    EXPECT_TRUE(m.NoteHasChanged);
    EXPECT_TRUE(app().SomeThingHasChanged);
    EXPECT_EQ(m.BBHasChanged->Icon(), Res::IconeTouch20x20());
    EXPECT_EQ(m.BBDocHasChanged->Icon(), Res::IconeTouchDataBase20x20());
    const QString date = Shown().DateModification.StrOriginal();
    EXPECT_NE(date, kModified);
    EXPECT_FALSE(date.isEmpty());
    EXPECT_EQ(m.STDateM->text(), "Modification date:" + date);
    EXPECT_TRUE(m.BBSave->isEnabled());
    EXPECT_EQ(m.BBSave->Icon(), Res::IconeSave());
    EXPECT_TRUE(MenuShown("MenuSave"));
    EXPECT_TRUE(MenuShown("MenuMerge"));
    // Not stored yet.
    EXPECT_EQ(Shown().Notes[0].StrOriginal(), "note");
}

TEST_F(ShowStore, StoringWritesEveryRowAndKeepsTheDateWithoutAChange)
{
    Show({"a", "b"}, {{"Doc", "/tmp/doc"}}, {{"u", "U"}}, {{"secret", "Bank"}});
    MW& m = mw();
    // Storing with nothing edited keeps the modification date the fixture set.
    m.StoreInMyRecord();
    EXPECT_EQ(Shown().DateModification.StrOriginal(), kModified);

    // Two rows are emptied and one password and the subject are edited before the second store.
    m.nEFNote[1]->setPlainText(QString());
    m.nEFUrl[0]->setPlainText(QString());
    m.nEFPsw[0]->setText("changed");
    m.SubjectTitle->setPlainText("Banque 2");
    m.StoreInMyRecord();
    EXPECT_FALSE(m.NoteHasChanged);
    const TRecord& r = Shown();
    EXPECT_EQ(r.Subject.StrOriginal(), "Banque 2");
    // An emptied note stays as an empty row, and an emptied URL keeps its label "U"; no row is
    // dropped.
    EXPECT_EQ(Cells(r.Notes, r.Notes), (Pairs{{"a", "a"}, {"", ""}}));
    EXPECT_EQ(Cells(r.Docs, r.DocsPath), (Pairs{{"Doc", "/tmp/doc"}}));
    EXPECT_EQ(Cells(r.Urls, r.UrlsId), (Pairs{{"", "U"}}));
    EXPECT_EQ(Cells(r.Psws, r.PswsId), (Pairs{{"changed", "Bank"}}));

    // With a date set by hand, two stores with no edit in between keep it, so a store alone does
    // not update the date.
    Shown().DateModification.Set("1/1/2020 10:00:00");
    m.StoreInMyRecord();
    m.StoreInMyRecord();
    EXPECT_EQ(Shown().DateModification.StrOriginal(), "1/1/2020 10:00:00");
}

// A character the notebook cannot hold is stored as "?": the field, then the records-list row,
// show what is stored, and the user is told once.
TEST_F(ShowStore, TypedCharactersTheNotebookLacksShowAsStoredAndAreToldOnce)
{
    MW& m = mw();
    // Each case gives how to reach the field, what the field shows, and the stored cell it is
    // written to.
    struct Case {
        const char* name;
        std::function<QWidget*()> field;
        std::function<QString()> shown;
        std::function<const TCryptedString&()> cell;
    };
    // value(0) gives a null pointer when a kind has no rows, which the ASSERT_TRUE below catches
    // instead of indexing past the end.
    const auto first = [](const auto& fields) { return fields.value(0); };
    const Case cases[] = {
        {"subject", [&] { return m.SubjectTitle; }, [&] { return m.SubjectTitle->Text(); },
         []() -> const TCryptedString& { return Shown().Subject; }},
        {"note", [&] { return first(m.nEFNote); }, [&] { return m.nEFNote[0]->Text(); },
         []() -> const TCryptedString& { return Shown().Notes[0]; }},
        {"document", [&] { return first(m.nEFDoc); }, [&] { return m.nEFDoc[0]->Text(); },
         []() -> const TCryptedString& { return Shown().Docs[0]; }},
        {"URL", [&] { return first(m.nEFUrl); }, [&] { return m.nEFUrl[0]->Text(); },
         []() -> const TCryptedString& { return Shown().Urls[0]; }},
        {"URL label", [&] { return first(m.nEFUrlId); }, [&] { return m.nEFUrlId[0]->Text(); },
         []() -> const TCryptedString& { return Shown().UrlsId[0]; }},
        {"password label", [&] { return first(m.nEFPswId); }, [&] { return m.nEFPswId[0]->Text(); },
         []() -> const TCryptedString& { return Shown().PswsId[0]; }},
        {"password", [&] { return first(m.nEFPsw); }, [&] { return m.nEFPsw[0]->Text(); },
         []() -> const TCryptedString& { return Shown().Psws[0]; }},
    };
    const auto messages = [] { return testModal().PromptsOf(ScriptedModal::Kind::MsgBox); };
    // Each character is sent as a separate key event that carries the character as its text,
    // including characters that no plain key produces.
    const auto type = [](QWidget* field, const QString& text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    };
    for (const Case& c : cases) {
        // A fresh record each round. With the list emptied and the record not marked as coming
        // from the list, the store adds its row, and the test expects exactly one.
        Show({"n"}, {{"Doc", "/tmp/doc"}}, {{"u", "U"}}, {{"p", "P"}});
        m.LB1->clear();
        m.RecordFromList = false;
        Activate();
        QWidget* field = c.field();
        ASSERT_TRUE(field) << c.name;
        field->setFocus(Qt::OtherFocusReason);
        // Ctrl+A selects the whole field, so the typed text replaces what it held.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        type(field, QStringLiteral("Łódź 日本"));
        // Return in the subject stores the record; the message comes once the key is done.
        testModal().AnswerMsgBox();
        QTest::keyClick(m.SubjectTitle, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([] { return testModal().AllAnswered(); })) << c.name;
        ASSERT_EQ(messages().size(), 1) << c.name;
        EXPECT_EQ(messages()[0].text, TEditFieldModule::StrTextNotStorable) << c.name;
        EXPECT_EQ(c.cell().StrOriginal(), "?ód? ??") << c.name;
        EXPECT_EQ(c.shown(), "?ód? ??") << c.name;
        ASSERT_EQ(m.LB1->ListCount(), 1) << c.name;
        // The list row shows the subject as it is stored, replacements included.
        EXPECT_EQ(m.LB1->Subject(0), Shown().Subject.StrOriginal()) << c.name;

        // What is shown is stored as it is: no second word.
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
        type(field, QStringLiteral("x"));
        QTest::keyClick(m.SubjectTitle, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(messages().size(), 1) << c.name;
        EXPECT_EQ(c.cell().StrOriginal(), "?ód? ??x") << c.name;
        // Prompts are cleared so that the next case counts its messages from zero.
        testModal().ClearPrompts();
    }
}

// "hasło" put into a password or a URL, then a click on another record in the list: the record
// is stored on the way (the pointer leaving the password, or the click itself), and the notice
// of the replaced character comes once the click has shown the record clicked.
TEST_F(ShowStore, TheNoticeOfReplacedCharactersLetsTheClickOnTheListThrough)
{
    MW& m = mw();
    struct Case {
        const char* name;
        std::function<QWidget*()> field;
        // When true, the text is pasted from the clipboard; when false, it is typed key by key.
        bool paste;
        std::function<QString(const TRecord&)> stored;
    };
    const Case cases[] = {
        {"password pasted", [&m] { return m.nEFPsw[0]; }, true,
         [](const TRecord& r) { return r.Psws[0].StrOriginal(); }},
        {"URL typed", [&m] { return m.nEFUrl[0]; }, false,
         [](const TRecord& r) { return r.Urls[0].StrOriginal(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show({}, {}, {{"http://a.org", "Site"}}, {{"secret", "Bank"}});
        // A copy of the shown record, renamed "Poste", becomes record 1. After sorting, "Banque"
        // comes above "Poste", and the row of record 0 is selected as the one being shown.
        TRecord other = Shown();
        other.Subject.Set("Poste");
        m.MyRecord.append(other);
        m.LB1->Fill(m.MyRecord);
        m.LB1->SortNow();
        m.LB1->SetSelected(m.LB1->FindRowFromTag(0), true);
        m.RecordFromList = true;
        Activate();

        QWidget* field = c.field();
        // The pointer is moved into the field before the click. A TEditField receives mouse events
        // on its viewport, so the click goes there.
        const QPoint inside = field->rect().center();
        QTest::mouseMove(field, inside);
        auto* f = qobject_cast<TEditField*>(field);
        QTest::mouseClick(f ? f->viewport() : field, Qt::LeftButton, {}, inside);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (c.paste) {
            QGuiApplication::clipboard()->setText(QStringLiteral("has\u0142o"));
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            for (const QChar ch : QStringLiteral("has\u0142o"))
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
        }
        // The edit must be pending before leaving the field, or there would be nothing to store.
        ASSERT_TRUE(m.NoteHasChanged);

        // The row of record 1 is found by its tag, because sorting has moved the rows.
        const qint32 row = m.LB1->FindRowFromTag(1);
        const QPoint onRow = m.LB1->visualRect(m.LB1->model()->index(row, 1)).center();
        // This check runs while the notice is up: record 1 must already be current, show "Poste"
        // and have its row selected, so the notice did not block the click.
        testModal().AnswerMsgBox(Modal::Ok, [&m, row] {
            EXPECT_EQ(m.CurrentRecordIndex, 1);
            EXPECT_EQ(m.SubjectTitle->Text(), "Poste");
            EXPECT_EQ(m.LB1->FindSelectedRow(), row);
        });
        QTest::mouseMove(m.LB1->viewport(), onRow);
        QTest::mouseClick(m.LB1->viewport(), Qt::LeftButton, {}, onRow);
        ASSERT_TRUE(QTest::qWaitFor([] { return testModal().AllAnswered(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).size(), 1);
        EXPECT_EQ(m.CurrentRecordIndex, 1);
        EXPECT_EQ(m.SubjectTitle->Text(), "Poste");
        EXPECT_EQ(m.LB1->FindSelectedRow(), row);
        // Record 0 was stored on the way with ł replaced, giving "has?o".
        EXPECT_EQ(c.stored(m.MyRecord[0]), "has?o");
    }
}

TEST_F(ShowStore, CountLabelCountsEveryRecordAndMergeFollowsThem)
{
    Show({}, {}, {}, {});
    MW& m = mw();
    // Twelve copies of the shown record give the label "12 Topics(s)".
    m.MyRecord = QList<TRecord>(12, m.MyRecord[0]);
    m.CheckChanged();
    EXPECT_EQ(m.STNbrRecords->text(), "12 Topics(s)");

    m.MyRecord.resize(3);
    // A new record has no list row yet but is still counted: 3 + 1 = 4.
    m.CreateANewRecord(); // no list row yet
    m.CheckChanged();
    EXPECT_EQ(m.STNbrRecords->text(), "4 Topics(s)");

    m.MyRecord.clear();
    m.CurrentRecordIndex = -1;
    // Even with changes flagged, an empty notebook shows 0 and hides the Merge menu item.
    app().SomeThingHasChanged = true;
    m.CheckChanged();
    EXPECT_EQ(m.STNbrRecords->text(), "0 Topics(s)");
    EXPECT_FALSE(MenuShown("MenuMerge"));
}

TEST_F(ShowStore, TheStoreButtonStores)
{
    Show({"a"}, {}, {}, {});
    mw().nEFNote[0]->setPlainText("b");
    // The Store button stores the record like StoreInMyRecord does and clears the pending change.
    mw().PBStore->click();
    EXPECT_EQ(Shown().Notes[0].StrOriginal(), "b");
    EXPECT_FALSE(mw().NoteHasChanged);
}

TEST_F(ShowStore, DumpIsRewrittenAtEveryStoreAndMasksPasswords)
{
    struct Case {
        QStringList notes;
        Pairs docs, urls, psws;
        QStringList lines;
    };
    // Each dump ends with the creation date and then the modification date.
    const QString created = "Creation date: 12/3/2009 18:04:11";
    const QString modified = QString("Modification date:") + kModified;
    // A note with a line end gives two lines, and an empty note gives an empty line. A document
    // gives its name and then its path. A URL gives "label: url", so an empty one gives ": ". A
    // password is masked as eight asterisks although "hunter2" has seven characters.
    const Case cases[] = {
        {{}, {}, {}, {}, {"Banque", created, modified}},
        {{"one\ntwo", ""},
         {{"Doc", "/d/x.pdf"}},
         {{"http://a.org", "Site"}, {"", ""}},
         {{"hunter2", "Mail"}},
         {"Banque", "one", "two", "", "Doc", "/d/x.pdf", "Site: http://a.org", ": ", "Mail: ********", created,
          modified}},
    };
    for (const Case& c : cases) {
        Show(c.notes, c.docs, c.urls, c.psws);
        // Text left in the dump field is replaced, not appended to.
        mw().EFMyRecord->setPlainText("left over");
        mw().StoreInMyRecord();
        EXPECT_EQ(DumpLines(), c.lines);
        EXPECT_FALSE(mw().EFMyRecord->toPlainText().contains("hunter2"));
    }
}

TEST_F(ShowStore, FieldsTakeTheLookOfTheirKind)
{
    // The kind colours and the text size are set before Show, so the fields take them when they
    // are built.
    TamsaNotes::ColorNote = QColor(0xFF, 0xFF, 0xC0);
    TamsaNotes::ColorDoc = QColor(0xE0, 0xFF, 0xE0);
    TamsaNotes::ColorUrl = QColor(0xE0, 0xE0, 0xFF);
    TamsaNotes::ColorPsw = QColor(0xFF, 0xE0, 0xE0);
    app().TextSize = 15;
    Show({"n"}, {{"d", ""}}, {{"http://a", "A"}, {"http://b", "B"}}, {{"p", "P"}});
    MW& m = mw();
    // URLs are blue and underlined, URL labels are blue and bold, password labels are red, and the
    // other fields use TColor; each field's background is the colour of its kind.
    const QColor blue(0, 0, 0xFF), red(0xFF, 0, 0);
    struct Expect {
        QWidget* field;
        QColor text;
        bool bold, underline;
        QColor back;
    };
    const Expect expects[] = {
        {m.nEFNote[0], TamsaNotes::TColor, false, false, TamsaNotes::ColorNote},
        {m.nEFDoc[0], TamsaNotes::TColor, false, false, TamsaNotes::ColorDoc},
        {m.nEFUrl[0], blue, false, true, TamsaNotes::ColorUrl},
        {m.nEFUrl[1], blue, false, true, TamsaNotes::ColorUrl},
        {m.nEFUrlId[0], blue, true, false, TamsaNotes::ColorUrl},
        {m.nEFUrlId[1], blue, true, false, TamsaNotes::ColorUrl},
        {m.nEFPsw[0], TamsaNotes::TColor, false, false, TamsaNotes::ColorPsw},
        {m.nEFPswId[0], red, false, false, TamsaNotes::ColorPsw},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.field->objectName().toStdString());
        EXPECT_EQ(e.field->palette().color(QPalette::Text), e.text);
        if (auto* text = qobject_cast<TEditField*>(e.field))
            EXPECT_EQ(ShownColor(text), e.text);
        EXPECT_EQ(e.field->font().bold(), e.bold);
        EXPECT_EQ(e.field->font().underline(), e.underline);
        EXPECT_EQ(e.field->font().pixelSize(), 15);
        EXPECT_EQ(e.field->palette().color(QPalette::Base), e.back);
    }
    EXPECT_EQ(ShownColor(m.nEFUrl[0]), blue);
    EXPECT_TRUE(ShownUnderline(m.nEFUrl[0]));
    // The subject keeps Arial at 18 pixels whatever TextSize is.
    EXPECT_EQ(m.SubjectTitle->font().family(), "Arial");
    EXPECT_EQ(m.SubjectTitle->font().pixelSize(), 18);
}

TEST_F(ShowStore, TextSizeChangesEveryFieldAndNeverGoesBelowEight)
{
    struct Case {
        qint32 before, asked, after;
    };
    // Asking for the current size writes nothing: a size below 8 is left as it is.
    const Case cases[] = {{12, 13, 13}, {8, 7, 8}, {5, 5, 5}, {12, 11, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        app().TextSize = c.before;
        Show({"n", "m"}, {{"d", ""}}, {{"u", "U"}}, {{"p", "P"}});
        MW& m = mw();
        m.ChangeTextSize(c.asked);
        EXPECT_EQ(app().TextSize, c.after);
        // The new size is kept both in the application and in TamsaNotes::TSize, and is applied to
        // the fields of every kind.
        EXPECT_EQ(TamsaNotes::TSize, c.after);
        for (QWidget* f : {static_cast<QWidget*>(m.nEFNote[0]), static_cast<QWidget*>(m.nEFNote[1]),
                           static_cast<QWidget*>(m.nEFDoc[0]), static_cast<QWidget*>(m.nEFUrl[0]),
                           static_cast<QWidget*>(m.nEFUrlId[0]), static_cast<QWidget*>(m.nEFPsw[0]),
                           static_cast<QWidget*>(m.nEFPswId[0])})
            EXPECT_EQ(f->font().pixelSize(), c.after) << f->objectName().toStdString();
        EXPECT_EQ(m.SubjectTitle->font().pixelSize(), 18);
    }
}

TEST_F(ShowStore, UndoTakesBackTypingNotStyles)
{
    Show({"note"}, {}, {}, {});
    MW& m = mw();
    // The window is made active so that the field can take the focus and receive the key clicks.
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    TEditField* note = m.nEFNote[0];
    note->setFocus();
    note->moveCursor(QTextCursor::End);
    QTest::keyClicks(note, "xy");
    ASSERT_EQ(note->Text(), "notexy");
    // The size change comes after the typing but is not undone: Undo removes "xy" and the field
    // keeps 14 pixels.
    m.ChangeTextSize(14);
    app().MenuBar()->Item("EditUndo")->trigger();
    EXPECT_EQ(note->Text(), "note");
    EXPECT_EQ(note->font().pixelSize(), 14);
}

TEST_F(ShowStore, TypedTextTakesItsFieldsLookAtOnce)
{
    app().TextSize = 16;
    // The fields start empty, so the typed text gets the field's look as soon as it is typed, and
    // not from any text already in the field.
    Show({}, {{"", ""}}, {{"", ""}}, {});
    MW& m = mw();
    // A typed URL character is blue, underlined and 16 pixels; a label character is blue; a
    // document character is 16 pixels and not underlined.
    Type(m.nEFUrl[0], "w");
    EXPECT_EQ(ShownColor(m.nEFUrl[0]), QColor(0, 0, 0xFF));
    EXPECT_TRUE(ShownUnderline(m.nEFUrl[0]));
    EXPECT_EQ(ShownPixelSize(m.nEFUrl[0]), 16);
    Type(m.nEFUrlId[0], "L");
    EXPECT_EQ(ShownColor(m.nEFUrlId[0]), QColor(0, 0, 0xFF));
    Type(m.nEFDoc[0], "t");
    EXPECT_EQ(ShownPixelSize(m.nEFDoc[0]), 16);
    EXPECT_FALSE(ShownUnderline(m.nEFDoc[0]));
}

TEST_F(ShowStore, ScratchFieldPutsTheCaretAfterItsFirstCharacter)
{
    MW& m = mw();
    // The whole scratch field is selected first, so the check shows that gaining the focus removes
    // the selection.
    QTextCursor all = m.EF->textCursor();
    all.select(QTextCursor::Document);
    m.EF->setTextCursor(all);
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    // The focus-in event is sent straight to the field, without any window activation.
    QCoreApplication::sendEvent(m.EF, &in);
    EXPECT_EQ(m.EF->textCursor().position(), 1);
    EXPECT_FALSE(m.EF->textCursor().hasSelection());
}

} // namespace
