// Adding a record: the new record's form and the add-record command.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/ShowInfos.h"
#include "editor/TEditField.h"
#include "editor/TListBox.h"
#include "platform/Errors.h"
#include "platform/Modal.h"
#include "texts/TamsaNotesTexts.h"

void MW::OpenANewRecord()
{
    // A new record is listed first, as Return in its subject lists it.
    if (!RecordFromList && NoteHasChanged)
        StoreInMyRecord();
    if (RecordFromList) {
        CreateANewRecord();
        PaintText(SubjectTitle, QColor(0xFF, 0x00, 0x00));
    } else {
        // Still without its row (no subject, nothing typed, or its listed subject refused):
        // it stays for its subject to be typed.
        modal().Beep();
    }
    if (LB1->ListCount() == 0)
        TamsaNotes::ShowDirective(TamsaNotes::StrTypeNewSubject);
    FocusSubject();
}

void MW::FocusSubject()
{
    // Taken away first, so that a subject that has the focus takes it again and selects.
    if (QWidget* f = focusWidget())
        f->clearFocus();
    SubjectTitle->setFocus(Qt::OtherFocusReason);
    // In a window not yet active the focus comes with its activation: selected all the same,
    // so that typing replaces the text.
    SubjectTitle->Event_GotFocus();
}

void MW::CreateANewRecord()
{
    if (NoteHasChanged)
        StoreInMyRecord();
    const qint32 n = qint32(MyRecord.size()) - 1;
    VisibleRecord(false);
    MyRecord.append(TRecord());
    EmptyFieldLists();
    CurrentRecordIndex = n + 1;
    FormCreateNewRecord(n + 1);
    RecordFromList = false;
}

void MW::FormCreateNewRecord(qint32 i)
{
    if (i < 0)
        throw OutOfBoundsException();
    while (MyRecord.size() <= i)
        MyRecord.append(TRecord());
    TRecord& r = MyRecord[i];
    r = TRecord();
    r.Init();
    r.Subject = TCryptedString(QString());
    FormCreateTitle();

    qint32 y = RecordTop + SubjectTitle->height() + 2 * Spacing;
    FormCreateNote(0, true);
    SetNoteLocation(0, RecordWidth, NoteHeight, y, RecordLeft);
    VisibleNote(0, true);
    y += HeightNote + Spacing;
    FormCreateDoc(0, true);
    SetDocLocation(0, RecordWidth, y, RecordLeft);
    VisibleDoc(0, true);
    y += HeightDoc + Spacing;
    FormCreateUrl(0, true);
    SetUrlLocation(0, RecordWidth, y, RecordLeft, TitleWidth);
    VisibleUrl(0, true);
    y += HeightUrl + Spacing;
    FormCreatePsw(0, true);
    SetPswLocation(0, RecordWidth, y, RecordLeft, TitleWidth);
    VisiblePsw(0, true);
    y += HeightPsw + Spacing;
    // Both dates show: the new record's form is complete.
    FormCreateDates();
    SetDatesLocation(RecordWidth, y, RecordLeft);
    VisibleDates(true);
    SetTitleLocation();
    AdjustScrolling();
    ChainRecordFields();
}
