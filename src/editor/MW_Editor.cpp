// The record editor's operations of the main window: storing, change tracking, the text
// dump, field styles, the lock and the records-list upkeep.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "app/TamsaBasic.h"
#include "app/Utilites_100.h"
#include "editor/TEditField.h"
#include "editor/TEditPsw.h"
#include "editor/TListBox.h"
#include "mainwindow/Controls.h"
#include "platform/Errors.h"
#include "platform/MacRoman.h"
#include "platform/Modal.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/EditorTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <type_traits>

namespace {

// What a field gives to its cell. A character the notebook's encoding lacks is stored as "?",
// and the field then shows what is stored, its caret where it was; replaced tells that it
// happened.
template <typename Field>
QString storedText(Field* field, bool& replaced)
{
    const QString text = field->Text();
    const QString stored = MacRoman::sanitize(text);
    if (stored == text)
        return text;
    replaced = true;
    field->noChange = true;
    if constexpr (std::is_same_v<Field, TEditPsw>) {
        const int caret = field->cursorPosition();
        field->setText(stored);
        field->setCursorPosition(caret);
    } else {
        const int caret = field->textCursor().position();
        field->SetText(stored);
        QTextCursor c = field->textCursor();
        c.setPosition(qMin(caret, c.document()->characterCount() - 1));
        field->setTextCursor(c);
    }
    field->noChange = false;
    return stored;
}

QString storedText(Label* path, bool& replaced)
{
    const QString stored = MacRoman::sanitize(path->text());
    if (stored != path->text()) {
        replaced = true;
        path->setText(stored);
    }
    return stored;
}

// Cell i of a list takes the text; a list shorter than the rows grows to them.
void putCell(CellList& cells, qsizetype i, const QString& text)
{
    if (i >= cells.size())
        cells.resize(i + 1);
    cells[i] = TCryptedString(text);
}

template <typename Field>
void storeRows(const QList<Field*>& fields, CellList& cells, bool& replaced)
{
    for (qsizetype i = 0; i < fields.size(); ++i)
        putCell(cells, i, storedText(fields[i], replaced));
}

// What the dump shows of a password.
const QString kPasswordMask = QStringLiteral("********");

// The look SetTextSize gives one kind of field.
struct FieldLook {
    QColor text;
    bool bold;
    bool italic;
    bool underline;
    QColor background;
};

// The look is the widget's own (font and palette): it is no edit and leaves the text's undo
// history alone, and typed text takes it at once.
void applyLook(QWidget* field, const FieldLook& look, qint32 size)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Text, look.text);
    p.setColor(QPalette::Base, look.background);
    field->setPalette(p);
    QFont f = field->font();
    if (size > 0)
        f.setPixelSize(size);
    f.setBold(look.bold);
    f.setItalic(look.italic);
    f.setUnderline(look.underline);
    field->setFont(f);
}

// Characters that carry their own colour (a field's kind gives its typing a colour) take the
// look's colour, outside the undo history.
void recolourText(TEditField* field, const QColor& colour)
{
    QTextDocument* doc = field->document();
    bool differs = field->currentCharFormat().foreground().color() != colour;
    for (QTextBlock b = doc->begin(); b.isValid() && !differs; b = b.next())
        for (auto it = b.begin(); !it.atEnd() && !differs; ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            differs = f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().color() != colour;
        }
    if (!differs)
        return;
    QTextCharFormat paint;
    paint.setForeground(colour);
    field->Restyle(paint);
}

void applyLook(TEditField* field, const FieldLook& look, qint32 size)
{
    applyLook(static_cast<QWidget*>(field), look, size);
    recolourText(field, look.text);
}

template <typename Field>
void applyLook(const QList<Field*>& fields, const FieldLook& look, qint32 size)
{
    for (Field* f : fields)
        if (f)
            applyLook(f, look, size);
}

// Runs a handler when a widget takes the keyboard focus.
class FocusInWatcher : public QObject {
public:
    FocusInWatcher(QWidget* watched, std::function<void()> handler)
        : QObject(watched), m_handler(std::move(handler))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            guarded(m_handler);
        return false;
    }

private:
    std::function<void()> m_handler;
};

// Says that characters were replaced once the user's gesture is done. A store runs while the
// pointer leaves a field on its way to a click, or inside a click or a key, and a box shown then
// would take the click: the notice waits for the button or the key to be released, or for the
// pointer to rest, and for no other box to be up. Stores meanwhile share the one message.
class NotStorableNotice : public QObject {
public:
    static void Tell()
    {
        if (!s_waiting)
            s_waiting = new NotStorableNotice();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
            // Once the release has reached its control.
            QMetaObject::invokeMethod(this, &NotStorableNotice::Show, Qt::QueuedConnection);
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            m_rest.start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int kRestMs = 1000;

    NotStorableNotice()
        : QObject(qApp)
    {
        m_rest.setSingleShot(true);
        m_rest.setInterval(kRestMs);
        connect(&m_rest, &QTimer::timeout, this, &NotStorableNotice::Show);
        m_rest.start();
        qApp->installEventFilter(this);
    }

    void Show()
    {
        if (s_waiting != this)
            return;
        if (QGuiApplication::mouseButtons() != Qt::NoButton || QApplication::activeModalWidget()
            || QApplication::activePopupWidget()) {
            m_rest.start();
            return;
        }
        s_waiting = nullptr;
        qApp->removeEventFilter(this);
        deleteLater();
        guarded([] {
            modal().MsgBox(TEditFieldModule::StrTextNotStorable, Modal::IconCaution,
                           TamsaBasic::Warning + QStringLiteral("!"));
        });
    }

    QTimer m_rest;
    static inline NotStorableNotice* s_waiting = nullptr;
};

} // namespace

void MW::ConnectEditorControls()
{
    connect(PBStore, &QPushButton::clicked, this, [this] { guarded([this] { PBStore_Action(); }); });
    connect(BBLockUnlock, &BevelButton::clicked, this, [this] { guarded([this] { BBLockUnlock_Action(); }); });
    new FocusInWatcher(EF, [this] { EF_GotFocus(EF); });
}

void MW::StoreInMyRecord()
{
    if (CurrentRecordIndex < 0 || CurrentRecordIndex >= MyRecord.size()) {
        // No record to store into: only the marks follow.
        NoteHasChanged = false;
        CheckChanged();
        return;
    }
    TRecord& r = MyRecord[CurrentRecordIndex];
    bool replaced = false;
    r.Subject = TCryptedString(storedText(SubjectTitle, replaced));
    storeRows(nEFNote, r.Notes, replaced);
    for (qsizetype i = 0; i < nEFDoc.size(); ++i) {
        putCell(r.Docs, i, storedText(nEFDoc[i], replaced));
        putCell(r.DocsPath, i, i < nStrPath.size() ? storedText(nStrPath[i], replaced) : QString());
    }
    storeRows(nEFUrlId, r.UrlsId, replaced);
    storeRows(nEFUrl, r.Urls, replaced);
    storeRows(nEFPswId, r.PswsId, replaced);
    storeRows(nEFPsw, r.Psws, replaced);
    NoteHasChanged = false;
    CheckChanged();
    ShowMyRecord();
    DoAddOrModif();
    if (replaced)
        NotStorableNotice::Tell();
}

void MW::PBStore_Action()
{
    StoreInMyRecord();
}

void MW::CheckChanged()
{
    App& a = app();
    if (!NoteHasChanged) {
        BBHasChanged->SetIcon(Res::IconeUntouch20x20());
    } else {
        BBHasChanged->SetIcon(Res::IconeTouch20x20());
        a.SomeThingHasChanged = true;
        if (CurrentRecordIndex >= 0 && CurrentRecordIndex < MyRecord.size()) {
            TCryptedString& date = MyRecord[CurrentRecordIndex].DateModification;
            date.Set(Utilites_100::GetDateAndTime(QStringLiteral("SHORT")));
            STDateM->setText(TEditFieldModule::StrModificationDate + date.StrOriginal());
        }
    }
    if (!a.SomeThingHasChanged) {
        BBDocHasChanged->SetIcon(Res::IconeUntouch20x20());
    } else {
        SetMenuVisible(QStringLiteral("MenuMerge"), !MyRecord.isEmpty());
        BBDocHasChanged->SetIcon(Res::IconeTouchDataBase20x20());
    }
    STNbrRecords->setText(TListBoxModule::RecordCountText(MyRecord.size()));
    BBSave->setEnabled(a.SomeThingHasChanged);
    BBSave->SetIcon(BBSave->isEnabled() ? Res::IconeSave() : Res::IconeSaveDisabled());
    SetMenuVisible(QStringLiteral("MenuSave"), BBSave->isEnabled());
}

// The shown record as text lines; passwords are masked.
void MW::ShowMyRecord()
{
    const TRecord& r = checkedAt(MyRecord, CurrentRecordIndex);
    const auto cell = [](const CellList& cells, qsizetype k) {
        return k < cells.size() ? cells[k].StrOriginal() : QString();
    };
    QString text;
    // A line far longer than the dump shows is cut: laid out whole it would hold the window up.
    const auto line = [&text](const QString& s) {
        for (QStringView part : QStringView(s).split(u'\n')) {
            text += part.left(TEditField::kShownLine);
            text += QLatin1Char('\n');
        }
    };
    line(r.Subject.StrOriginal());
    for (const TCryptedString& n : r.Notes)
        line(n.StrOriginal());
    for (qsizetype k = 0; k < r.Docs.size(); ++k) {
        line(r.Docs[k].StrOriginal());
        line(cell(r.DocsPath, k));
    }
    for (qsizetype k = 0; k < r.Urls.size(); ++k)
        line(cell(r.UrlsId, k) + QStringLiteral(": ") + r.Urls[k].StrOriginal());
    for (qsizetype k = 0; k < r.Psws.size(); ++k)
        line(cell(r.PswsId, k) + QStringLiteral(": ") + kPasswordMask);
    line(TEditFieldModule::StrCreationDate + r.DateCreation.StrOriginal());
    line(TEditFieldModule::StrModificationDate + r.DateModification.StrOriginal());
    EFMyRecord->setPlainText(text);
}

void MW::DoAddOrModif()
{
    const TRecord& r = checkedAt(MyRecord, CurrentRecordIndex);
    if (r.Subject.StrOriginal().isEmpty())
        return;
    // The shown record's row is the one tagged with its index; without one it is added.
    const qint32 own = RecordFromList ? LB1->FindRowFromTag(CurrentRecordIndex) : -1;
    if (own >= 0) {
        LB1->SetSubject(own, r.Subject.StrOriginal());
        LB1->SortNow();
        LB1->ActiveRowForCM = LB1->FindRowFromTag(CurrentRecordIndex);
        return;
    }
    const QString subject = r.Subject.StrOriginal();
    if (IsItADoublon(subject)) {
        const int answer = modal().MsgBox(TListBoxModule::StrWidth + subject + TListBoxModule::StrDoublon
                                              + QStringLiteral("\n") + TListBoxModule::StrAgree,
                                          Modal::IconCaution | Modal::ButtonsYesNo,
                                          TamsaBasic::Warning + QStringLiteral("!"));
        if (answer != TamsaBasic::YesPressed)
            return;
    }
    const qint32 row = LB1->AddRow(QString(), subject, CurrentRecordIndex);
    const qint32 selected = LB1->FindSelectedRow();
    if (selected >= 0)
        LB1->SetSelected(selected, false);
    RecordFromList = true;
    PaintText(SubjectTitle, QColor(0x00, 0x00, 0x00));
    LB1->ActiveRowForCM = row;
    LB1->SetSelected(row, true);
    LB1->SortNow();
    LB1->ActiveRowForCM = LB1->FindSelectedRow();
    SetBBAddData(true);
}

bool MW::IsItADoublon(const QString& subject) const
{
    for (qint32 row = 0; row < LB1->ListCount(); ++row)
        if (LB1->Subject(row) == subject)
            return true;
    return false;
}

void MW::SetTextSize()
{
    using namespace TamsaNotes;
    TSize = app().TextSize;
    QFont subject = SubjectTitle->font();
    subject.setFamily(QStringLiteral("Arial"));
    subject.setPixelSize(18);
    SubjectTitle->setFont(subject);

    const QColor blue(0x00, 0x00, 0xFF);
    const QColor red(0xFF, 0x00, 0x00);
    applyLook(nEFNote, {TColor, TBold, TItalic, TUnderline, ColorNote}, TSize);
    applyLook(nEFDoc, {TColor, TBold, TItalic, TUnderline, ColorDoc}, TSize);
    applyLook(nEFUrl, {blue, TBold, TItalic, true, ColorUrl}, TSize);
    applyLook(nEFUrlId, {blue, true, TItalic, TUnderline, ColorUrl}, TSize);
    applyLook(nEFPsw, {TColor, TBold, TItalic, TUnderline, ColorPsw}, TSize);
    applyLook(nEFPswId, {red, TBold, TItalic, TUnderline, ColorPsw}, TSize);
}

void MW::ChangeTextSize(qint32 n)
{
    if (n != app().TextSize) {
        app().TextSize = n;
        app().WritePreferences();
    }
    SetTextSize();
}

void MW::EF_GotFocus(QWidget*)
{
    QTextCursor c = EF->textCursor();
    c.setPosition(qMin(1, EF->document()->characterCount() - 1));
    EF->setTextCursor(c);
}

void MW::LockUnlock()
{
    SubjectTitle->setReadOnly(SaisieLocked);
    if (!SaisieLocked) {
        SetMenuVisible(QStringLiteral("MenuMerge"), true);
        BBLockedUnlocked->SetIcon(Res::IconeUnLocked());
        BBLockUnlock->SetIcon(Res::IconeUnLocked());
        SetMenuCaption(QStringLiteral("MenuLockUnlock"), TamsaNotes::StrLocked);
        FocusSubject();
    } else {
        SetMenuVisible(QStringLiteral("MenuMerge"), false);
        BBLockedUnlocked->SetIcon(Res::IconeLocked());
        BBLockUnlock->SetIcon(Res::IconeLockedRed());
        SetMenuCaption(QStringLiteral("MenuLockUnlock"), TamsaNotes::StrUnLocked);
    }
    SetBBAddData(!SaisieLocked);
    LockUnlockRecord();
}

void MW::LockUnlockRecord()
{
    const auto apply = [this](const auto& fields) {
        for (auto* f : fields)
            if (f)
                f->setReadOnly(SaisieLocked);
    };
    apply(nEFNote);
    apply(nEFDoc);
    apply(nEFUrlId);
    apply(nEFUrl);
    apply(nEFPswId);
    apply(nEFPsw);
}

void MW::BBLockUnlock_Action()
{
    SaisieLocked = !SaisieLocked;
    LockUnlock();
}

void MW::SetBBAddData(bool enabled)
{
    BBAddRecord->setEnabled(enabled);
    BBAddRecord->SetIcon(enabled ? Res::NewPlus32x32() : Res::NewPlusDisabled32x32());
    SetMenuVisible(QStringLiteral("MenuAddRecord"), enabled);
}

void MW::RenameColumns()
{
    if (LB1->ColumnCount() < 1)
        return;
    while (LB1->ColTitle.size() < 2)
        LB1->ColTitle.append(QString());
    LB1->ColTitle[0] = QStringLiteral(" ");
    LB1->ColTitle[1] = TListBoxModule::StrColumnTitle1;
    LB1->Set();
}
