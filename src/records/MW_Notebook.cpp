// Notebook and password commands of the main window. The notebook file format lives in the
// core; these commands come with the notebook commands and the password dialog.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/DocumentHandOver.h"
#include "app/MainMenuBar.h"
#include "app/MyFiles.h"
#include "app/Res.h"
#include "app/Shell.h"
#include "app/ShowInfos.h"
#include "app/TamsaBasic.h"
#include "editor/TEditField.h"
#include "editor/TListBox.h"
#include "mainwindow/Controls.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/TCollection.h"
#include "notebooks/WRecents.h"
#include "platform/BinaryStream.h"
#include "platform/MacRoman.h"
#include "platform/Modal.h"
#include "records/CryptModule.h"
#include "records/NotebookFile.h"
#include "records/NotebookState.h"
#include "records/PswDlg.h"
#include "texts/CryptTexts.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/EditorTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <future>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

// Runs the password dialog in define (0) or change (1) mode, without the stop button.
// True with the new password when the user confirmed one.
bool AskNewPassWord(const QString& title, qint32 mode, QString& psw)
{
    PswDlg& d = pswDlg();
    d.setWindowTitle(title);
    d.PassWordNeeded = true;
    d.Mode = mode;
    d.Init();
    d.SilentMode = true;
    d.ShowFileName(QStringLiteral(" "), false);
    d.BBStop->setEnabled(false);
    d.BBStop->setVisible(false);
    modal().ShowModal(&d);
    const bool ok = d.IsOk;
    psw = d.TakePsw();
    d.BBStop->setEnabled(true);
    d.BBStop->setVisible(true);
    return ok;
}

// Keys the ciphers with a confirmed password and keeps it, hidden, as the notebook's own.
void UseNewPassWord(const QString& psw)
{
    mw().SetPassWord(psw);
    CryptModule::CurrentPassWord.SetHidden(MacRoman::encode(psw));
}

} // namespace

namespace {

using TamsaNotes::ReadResult;

// The file becomes the open notebook's: the guard's reference and the label's time.
void TakeFileTime(const FolderItem& file)
{
    TamsaNotes::LastNotebookFile = {file.AbsolutePath(), file.Stamp()};
    const QDateTime d = file.ModificationDate();
    TamsaNotes::NoteModificationDate = d;
    const QLocale loc = QLocale::system();
    TamsaBasic::StrModifDate =
        loc.toString(d.date(), QLocale::ShortFormat) + u' ' + loc.toString(d.time(), QLocale::ShortFormat);
    mw().STModifDate->setText(TamsaBasic::StrModifDate);
}

// The records of `owner` lent to `borrower` for the scope, and given back however it is left.
class RecordsLent {
public:
    RecordsLent(QList<TRecord>& owner, QList<TRecord>& borrower) : m_owner(owner), m_borrower(borrower)
    {
        m_owner.swap(m_borrower);
    }
    ~RecordsLent() { m_owner.swap(m_borrower); }
    RecordsLent(const RecordsLent&) = delete;
    RecordsLent& operator=(const RecordsLent&) = delete;

private:
    QList<TRecord>& m_owner;
    QList<TRecord>& m_borrower;
};

// The open notebook's state that a read which does not complete puts back.
struct OpenNotebookState {
    CryptModule::CipherState Cipher = CryptModule::CipherState::Current();
    bool CryptageActif = mw().CryptageActif;
    bool fileWasCrypted = mw().fileWasCrypted;
    TPsw CurrentPassWord = CryptModule::CurrentPassWord;
    TamsaNotes::GuardedFile LastNotebookFile = TamsaNotes::LastNotebookFile;
    QDateTime NoteModificationDate = TamsaNotes::NoteModificationDate;
    QString StrModifDate = TamsaBasic::StrModifDate;
    QString ModifLabel = mw().STModifDate->text();
    QString Extension = mw().Extension;
    qint32 ComputerSourceID = mw().ComputerSourceID;
    QString LastUpdateMark = mw().LastUpdateMark;
    bool SomeThingHasChanged = app().SomeThingHasChanged;
    // A merge appends to the records: how many there were. A read replaces them: the records
    // themselves, shared, not copied.
    bool Merging;
    qsizetype RecordCount = mw().MyRecord.size();
    QList<TRecord> Records;
    bool ListRefilled = false; // the records list shows what the read made of the records

    explicit OpenNotebookState(bool merging) : Merging(merging)
    {
        if (!merging)
            Records = mw().MyRecord;
    }

    // The open notebook's password, privacy and the key they need.
    void RestoreKeys() const
    {
        Cipher.Restore();
        mw().CryptageActif = CryptageActif;
        mw().fileWasCrypted = fileWasCrypted;
        CryptModule::CurrentPassWord = CurrentPassWord;
        mw().CheckCrypt();
    }

    // The save guard's file, the file's date in the window and the date mark.
    void RestoreFileTime() const
    {
        TamsaNotes::LastNotebookFile = LastNotebookFile;
        TamsaNotes::NoteModificationDate = NoteModificationDate;
        TamsaBasic::StrModifDate = StrModifDate;
        mw().STModifDate->setText(ModifLabel);
        mw().LastUpdateMark = LastUpdateMark;
    }

    void Restore() const
    {
        RestoreKeys();
        RestoreFileTime();
        mw().Extension = Extension;
        mw().ComputerSourceID = ComputerSourceID;
    }
};

// Asks before overwriting the file the notebook was last read from or written to when it
// changed since, or another existing file nobody agreed to replace (the save dialog asks
// its own question about the file the user chose there).
bool SaveGuardAllows(const FolderItem& file, bool replaceAgreed)
{
    if (!file.Exists())
        return true;
    const TamsaNotes::GuardedFile& last = TamsaNotes::LastNotebookFile;
    if (file.AbsolutePath() == last.Path ? file.Stamp() == last.Stamp : replaceAgreed)
        return true;
    return modal().MsgBox(TamsaNotes::StrModifByOther, 52, TamsaBasic::Warning + QStringLiteral(" !"))
           != TamsaBasic::NoPressed;
}

// Writes the notebook through a temporary file that replaces the target once complete; false
// with the reason in file.LastErrorCode. The records are the caller's, moved in and back.
bool WriteNotebookFile(FolderItem& file, QList<TRecord>& records, bool crypted)
{
    NotebookData data;
    data.Marker = mw().Marker;
    const RecordsLent lent(records, data.MyRecord);
    auto stream = BinaryStream::Create(file);
    if (!stream)
        return false;
    if (!TamsaNotes::WriteNotebook(*stream, data, crypted, app().GetDateTimeStr(QStringLiteral("SHORT"))))
        throw std::logic_error("private notebook without a key");
    if (!stream->Close())
        return false;
    mw().LastUpdateMark = data.LastUpdateMark;
    return true;
}

// Runs work; false when it ran out of memory on the way, file.LastErrorCode saying so.
template <typename Work>
bool WithinMemory(FolderItem& file, Work&& work)
{
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const std::system_error&) { // no thread to be had
    }
    file.LastErrorCode = FolderItem::NotEnoughMemory;
    return false;
}

// The guard, the write, and a failure shown with its reason. A write that runs out of memory
// leaves the file as it was.
bool SaveRecords(FolderItem& file, QList<TRecord>& records, bool crypted, bool replaceAgreed)
{
    if (!SaveGuardAllows(file, replaceAgreed))
        return false;
    bool written = false;
    if (WithinMemory(file, [&] { written = WriteNotebookFile(file, records, crypted); }) && written)
        return true;
    app().CheckFileError(file);
    return false;
}

// The Save and Save As buttons and items as the change flag says.
void ShowSaveCommands()
{
    MW& w = mw();
    w.BBSave->setEnabled(app().SomeThingHasChanged);
    SetMenuVisible(QStringLiteral("MenuSave"), w.BBSave->isEnabled());
    w.BBSaveAs->setEnabled(true);
    SetMenuVisible(QStringLiteral("MenuSaveAs"), w.BBSaveAs->isEnabled());
}

void ShowFileName()
{
    mw().STFileName->setText(mw().CurrentFileName);
    mw().STFileName->setToolTip(mw().CurrentFileAbsolutePath);
}

// The notebook just read or written is the collection's last one and one of its notebooks;
// true when that changed the collection.
bool NoteInCollection(const QString& path)
{
    TCollection& c = TamsaNotes::CurrentCollection();
    const bool changed = c.LastReadedFile != path || TamsaNotes::LastReadedFile != path || !c.filePath.contains(path);
    TamsaNotes::LastReadedFile = path;
    c.LastReadedFile = path;
    if (!c.filePath.contains(path))
        c.filePath.append(path);
    c.NbrNoteBook = qint32(c.filePath.size());
    return changed;
}

// A file just written is the open notebook's file, unchanged, its row the loaded one, and the
// collection keeps it as the list shows it.
void TakeWrittenFile(const FolderItem& file)
{
    MW& w = mw();
    TakeFileTime(file);
    w.CurrentFileAbsolutePath = file.AbsolutePath();
    w.CurrentFileName = file.DisplayName();
    const qsizetype aef = w.CurrentFileName.indexOf(QStringLiteral(".aef"));
    if (aef >= 0)
        w.CurrentFileName.truncate(aef);
    ShowFileName();
    app().SomeThingHasChanged = false;
    w.NoteHasChanged = false;
    w.CheckChanged();
    ShowSaveCommands();
    w.SetBBAddData(!w.SaisieLocked);
    ModMenuRecents::AddInRecents(file, 1);
    ModMenuRecents::MarkLoaded(file.AbsolutePath());
    if (NoteInCollection(file.AbsolutePath()))
        app().WritePreferences();
}

// The Save As dialog until a name holding ".bef" or a refusal.
std::optional<FolderItem> ChooseNotebookFile(const QString& name)
{
    const QString folder = mw().CurrentFileAbsolutePath.isEmpty()
                               ? QDir::homePath() + u'/'
                               : QFileInfo(mw().CurrentFileAbsolutePath).absolutePath() + u'/';
    const QString suggested =
        name.contains(u".bef", Qt::CaseInsensitive) ? folder : folder + name + QStringLiteral(".bef");
    for (;;) {
        const auto path = modal().GetSaveFile(TamsaNotes::StrSaveAction, suggested, MyFiles::Bin().Filter(TamsaNotes::StrNotebookFiles, true));
        if (!path)
            return std::nullopt;
        if (QFileInfo(*path).fileName().contains(u".bef", Qt::CaseInsensitive))
            return FolderItem::FromPath(*path);
        if (modal().MsgBox(ModMenuRecents::StrNeedExt + u'\n' + ModMenuRecents::StrNewTry, 52,
                           TamsaBasic::Warning + QStringLiteral(" !"))
            != TamsaBasic::YesPressed)
            return std::nullopt;
    }
}

enum class Unlocked { Remembered, Typed, No, Damaged };

// Finds the key of a private file: the password remembered in the notebook list, silently,
// then up to three typed ones. The stream stands after the header; afterwards after the marker.
Unlocked UnlockFile(BinaryStream& stream, const FolderItem& f, TPsw& foreign)
{
    MW& w = mw();
    WRecents& recents = wRecents();
    recents.PSW.clear();
    const qint32 row = ModMenuRecents::RowOfPath(f.AbsolutePath());
    if (row >= 0)
        recents.PSW = w.LBNotebook->topLevelItem(row)->data(0, Qt::UserRole).toByteArray();

    QByteArray marker;
    if (!TCryptedString::ReadBinCrypted(stream, marker))
        return Unlocked::Damaged;
    if (CryptModule::CurrentMarker.Str.isEmpty())
        CryptModule::SetMarker();
    // A key fits when the marker deciphers under it; the empty text keys nothing.
    const auto fits = [&](TPsw& psw) {
        psw.ShowPsw();
        const bool keyed = !psw.Str.isEmpty();
        if (keyed)
            w.SetPassWord(MacRoman::decode(psw.Str));
        psw.HidePsw();
        return keyed && TamsaNotes::MarkerFits(marker, foreign);
    };

    if (!recents.PSW.isEmpty()) {
        TPsw remembered;
        remembered.Str = recents.PSW;
        remembered.Hidden = true;
        if (fits(remembered)) {
            CryptModule::CurrentPassWord = remembered;
            return Unlocked::Remembered;
        }
    }
    for (int tries = 1;; ++tries) {
        if (!w.DoGetPsw(f.DisplayName()))
            return Unlocked::No;
        if (fits(CryptModule::CurrentPassWord))
            return Unlocked::Typed;
        if (tries == 3)
            return Unlocked::No;
        const QString& question = tries == 1 ? CryptModule::StrBadPsw : CryptModule::StrBadPswLastChance;
        if (modal().MsgBox(question, 52, TamsaBasic::StrError) == TamsaBasic::NoPressed)
            return Unlocked::No;
    }
}

// The records list filled and sorted by subject, its first row selected.
void ShowRecordsList()
{
    TListBox* list = mw().LB1;
    list->Set();
    list->DefaultSortColum = 1;
    list->Fill(mw().MyRecord);
    list->SortNow();
    list->ActiveRowForCM = 0;
    list->SetSelected(0, true);
}

// The record of the first row; a notebook without records shows a blank one.
void ShowFirstRecord()
{
    MW& w = mw();
    w.VisibleRecord(false);
    if (w.LB1->ListCount() == 0) {
        w.EmptyFieldLists();
        w.FormCreateNewRecord(0);
        w.CurrentRecordIndex = 0;
        w.RecordFromList = false;
        return;
    }
    w.RecordFromList = true;
    PaintText(w.SubjectTitle, QColor(0, 0, 0));
    w.CurrentRecordIndex = w.LB1->RowTag(0);
    w.AfficheRecord(w.CurrentRecordIndex);
    w.ShowMyRecord();
}

} // namespace

bool MW::SaveBin()
{
    auto file = FolderItem::FromPath(CurrentFileAbsolutePath);
    return file && SaveBinData(*file);
}

bool MW::SaveAsBin()
{
    const auto file = ChooseNotebookFile(CurrentFileName);
    TamsaNotes::noteBookSaved = false;
    if (!file)
        return false;
    // The save dialog asked before replacing the file chosen.
    TamsaNotes::noteBookSaved = SaveBinData(*file, true);
    if (TamsaNotes::noteBookSaved)
        ModMenuRecents::SelectEntryInLBNotebook(*file);
    return TamsaNotes::noteBookSaved;
}

void MW::OpenBin()
{
    if (!SaveIfChanged())
        return;
    if (WRecents* recents = wRecentsIfMade())
        recents->setVisible(false);
    const auto path = modal().GetOpenFile(QString(), MyFiles::Bin().Filter(TamsaNotes::StrNotebookFiles));
    const auto file = path ? FolderItem::FromPath(*path) : std::nullopt;
    if (!file)
        return;
    ReadBinData(*file);
    if (fileRead && !TamsaNotes::Merge)
        ModMenuRecents::SelectEntryInLBNotebook(*file);
    if (OpenAnother)
        OpenAnotherFile();
}

void MW::OpenThisFile(const FolderItem& file)
{
    if (!SaveIfChanged())
        return;
    ReadBinData(file);
    if (OpenAnother)
        OpenAnotherFile();
    if (fileRead)
        LB1->DefaultSortColum = 1;
}

void MW::OpenAnotherFile()
{
    if (!SaveIfChanged())
        return;
    if (ModMenuRecents::NbrOfLoadedNotebooks < 1) {
        OpenBin();
        return;
    }
    // Closing discards the window: the one shown is built anew.
    wRecents().close();
    WRecents& recents = wRecents();
    recents.CanChange = true;
    modal().ShowModal(&recents);
}

bool MW::SaveIfChanged()
{
    if (NoteHasChanged) {
        NoteHasChanged = false;
        StoreInMyRecord();
    }
    if (!app().SomeThingHasChanged)
        return true;
    const int answer = modal().MsgBox(TamsaBasic::LastWarningBeforeLiving, 51, TamsaBasic::Warning + u'!');
    if (answer == TamsaBasic::YesPressed)
        return CurrentFileAbsolutePath.isEmpty() ? SaveAsBin() : SaveBin();
    return answer != TamsaBasic::CancelPressed;
}

bool MW::SaveBinData(const FolderItem& target, bool replaceAgreed)
{
    if (NoteHasChanged)
        StoreInMyRecord();
    FolderItem file = target;
    if (!SaveRecords(file, MyRecord, CryptageActif, replaceAgreed))
        return false;
    TakeWrittenFile(file);
    return true;
}

namespace {

// Puts the open notebook back after a read that failed on the way: its records without what
// a merge appended, the records list when it was filled, and the state the read had changed.
void PutBack(const OpenNotebookState& before)
{
    MW& w = mw();
    before.Restore();
    w.fileRead = false;
    if (before.Merging) {
        if (w.MyRecord.size() > before.RecordCount)
            w.MyRecord.resize(before.RecordCount);
    } else {
        w.MyRecord = before.Records;
    }
    if (!before.ListRefilled)
        return;
    ShowRecordsList();
    w.STNbrRecords->setText(TListBoxModule::RecordCountText(w.MyRecord.size()));
    ShowFirstRecord();
    app().SomeThingHasChanged = before.SomeThingHasChanged;
    w.CheckChanged();
    ShowSaveCommands();
}

// The read of MW.ReadBinData; what it throws leaves the open notebook to its caller to put back.
void ReadNotebookFile(FolderItem& f, OpenNotebookState& before)
{
    MW& w = mw();
    const bool merging = before.Merging;
    const auto refuse = [&](const QString& text) {
        if (!text.isEmpty())
            modal().MsgBox(text, 48, TamsaBasic::ReadFileError);
        before.Restore();
    };
    // A refusal of the file's contents names the file, as the file-error messages do.
    const auto refuseFile = [&](const QString& text) { refuse(f.DisplayName() + QStringLiteral(": ") + text); };

    if (f.DisplayName().size() > 4)
        w.Extension = TamsaNotes::ExtensionFromName(f.DisplayName(), w.Extension);
    const auto stream = BinaryStream::Open(f);
    if (!stream) {
        // Too large, or there but no file (a folder, fifo or device): no notebook.
        const bool noFile = f.LastErrorCode == FolderItem::FileNotFound && f.Exists();
        if (f.LastErrorCode == FolderItem::FileTooLarge || noFile)
            return refuseFile(TamsaNotes::StrDamagedFile);
        before.Restore();
        app().CheckFileError(f);
        return;
    }
    TakeFileTime(f);
    if (WRecents* recents = wRecentsIfMade())
        recents->setVisible(false);

    TamsaNotes::THeader header;
    ReadResult result = TamsaNotes::ReadHeader(*stream, header);
    w.ComputerSourceID = header.PlatformCode;
    if (result == ReadResult::WrongFileFormat)
        return refuse(TamsaNotes::StrWrongFileFormat);
    if (result == ReadResult::OlderCipher)
        return refuseFile(TamsaNotes::StrOlderCipher);

    // Records leave a private notebook for a public one only when the user agrees.
    if (merging && header.Crypted() && !w.CryptageActif) {
        QString question = CryptModule::StrMergePrivateIntoPublic;
        question.replace(u'@', ModMenuRecents::NotebookName(f.Name()));
        if (modal().MsgBox(question, 52 + Modal::DefaultSecond, TamsaBasic::Warning + QStringLiteral(" !"))
            != TamsaBasic::YesPressed)
            return refuse(QString());
    }

    TPsw foreign;
    Unlocked how = Unlocked::No;
    // A private body is checked and its list made while the password is asked for: that work
    // needs no key.
    std::future<TamsaNotes::BodyLayout> laidOut;
    if (header.Crypted() && !merging) {
        try {
            laidOut = std::async(std::launch::async, [file = stream->Data(), at = stream->Position()] {
                return TamsaNotes::LayOutPrivateBody(file, at);
            });
        } catch (const std::system_error&) { // no thread to be had: the read checks the body itself
        }
    }
    if (header.Crypted()) {
        how = UnlockFile(*stream, f, foreign);
        if (how == Unlocked::Damaged)
            return refuseFile(TamsaNotes::StrDamagedFile);
        if (how == Unlocked::No)
            return refuse(QString());
    }

    NotebookData data;
    data.Extension = w.Extension;
    TamsaNotes::BodyLayout layout = laidOut.valid() ? laidOut.get() : TamsaNotes::BodyLayout();
    {
        // A merge appends to the open notebook's records where they are, and gives them back.
        std::optional<RecordsLent> lent;
        if (merging)
            lent.emplace(w.MyRecord, data.MyRecord);
        result = TamsaNotes::ReadBody(*stream, header, data, foreign, &layout);
    }
    if (result != ReadResult::Ok)
        return refuseFile(TamsaNotes::StrDamagedFile);
    if (!merging)
        w.MyRecord.swap(data.MyRecord);
    // Of what follows, only the records list needs memory for every record: it is filled
    // before the file's notebook is taken for the open one.
    before.ListRefilled = true;
    ShowRecordsList();
    if (!merging) {
        w.Marker = data.Marker;
        w.ForgetSearchResults();
    }
    w.LastUpdateMark = data.LastUpdateMark;

    const QString path = f.AbsolutePath();
    if (merging) {
        // The merged notebook keeps its own password, privacy and save-guard reference.
        before.RestoreKeys();
        TamsaNotes::LastNotebookFile = before.LastNotebookFile;
    } else {
        w.fileWasCrypted = header.Crypted();
        w.CryptageActif = header.Crypted();
        if (!header.Crypted()) {
            CryptModule::MergePassWord.Clear();
            CryptModule::MergePassWord.Hidden = true;
            CryptModule::CurrentPassWord.Clear();
            CryptModule::CurrentPassWord.Hidden = true;
        }
        if (how != Unlocked::Remembered) {
            const qint32 row = ModMenuRecents::AddInRecents(f, 1);
            if (row >= 0) {
                const QByteArray tag = header.Crypted() ? CryptModule::CurrentPassWord.Str : QByteArray();
                w.LBNotebook->topLevelItem(row)->setData(0, Qt::UserRole, tag);
                if (!header.Crypted())
                    wRecents().PBErasePSW->setVisible(true);
            }
        }
        NoteInCollection(path);
        w.SelectLoadedNotebook(f);
        if (how == Unlocked::Remembered)
            ModMenuRecents::NbrOfLoadedNotebooks = qint32(TamsaNotes::CurrentCollection().filePath.size());
        app().WritePreferences();
        w.CheckCrypt();
    }

    // Completing the read.
    if (!merging) {
        // An older-layout file is saved as a ".bef" beside it; only the file name's suffix counts.
        w.CurrentFileAbsolutePath = path;
        if (path.endsWith(u".ref", Qt::CaseInsensitive))
            w.CurrentFileAbsolutePath.replace(path.size() - 4, 4, QStringLiteral(".bef"));
        const QString name = f.DisplayName();
        const qsizetype ext = name.lastIndexOf(w.Extension, -1, Qt::CaseInsensitive);
        w.CurrentFileName = ext >= 0 ? name.left(ext) : name;
    }
    w.fileRead = true;
    if (!merging)
        w.SaisieLocked = true;
    w.SetBBAddData(!w.SaisieLocked);
    w.LockUnlock();
    ShowFileName();
    w.STNbrRecords->setText(TListBoxModule::RecordCountText(w.MyRecord.size()));
    ShowFirstRecord();
    if (merging) {
        app().SomeThingHasChanged = true;
        const auto own = FolderItem::FromPath(w.CurrentFileAbsolutePath);
        // Not saved: the records stay merged and unsaved, the file and its date as they were.
        if (!own || !w.SaveBinData(*own))
            before.RestoreFileTime();
    } else {
        app().SomeThingHasChanged = false;
        w.NoteHasChanged = false;
    }
    w.CheckChanged();
    w.DoResize();
    ShowSaveCommands();
    SetMenuVisible(QStringLiteral("MenuMerge"), !w.MyRecord.isEmpty() && !w.SaisieLocked);
    SetMenuVisible(QStringLiteral("MenuPrint"), false);
    w.LB1->setFocus(Qt::OtherFocusReason);
    if (merging)
        SelectOnly(w.LBNotebook, ModMenuRecents::RowOfPath(w.CurrentFileAbsolutePath));
}

} // namespace

void MW::ReadBinData(const FolderItem& target)
{
    // Documents handed over meanwhile (while the password is asked, or as its dialog closes)
    // are read once this read ends, not into it.
    const DocumentHandOver::Busy busy;
    const bool merging = TamsaNotes::Merge;
    OpenAnother = false;
    fileRead = false;
    if (merging && CurrentFileAbsolutePath.isEmpty()) {
        modal().MsgBox(TamsaNotes::StrMergeUntitled, 48, TamsaBasic::ReadFileError);
        return;
    }
    FolderItem f = target;
    OpenNotebookState before(merging);
    // Whatever ends the read on the way, the open notebook stays as it was.
    bool completed = false;
    try {
        completed = WithinMemory(f, [&] { ReadNotebookFile(f, before); });
    } catch (...) {
        PutBack(before);
        throw;
    }
    if (!completed) {
        PutBack(before);
        app().CheckFileError(f);
    }
}

void MW::DoInitDataSet(bool newNotebook)
{
    const bool keepForm = std::exchange(KeepBlankForm, false) && !newNotebook;
    if (!SaveIfChanged())
        return;
    std::optional<FolderItem> file;
    QList<TRecord> blank(1);
    if (newNotebook) {
        // The new file is written before the window takes it: a refused or failed write
        // leaves the open notebook as it was.
        file = ChooseNotebookFile(TamsaNotes::StrInitFileName);
        TamsaNotes::noteBookSaved = false;
        if (!file)
            return;
        blank[0].Init();
        blank[0].Subject = TCryptedString(QString());
        const TPsw marker = Marker;
        Marker.Clear();
        if (!SaveRecords(*file, blank, false, true)) {
            Marker = marker;
            return;
        }
    }
    if (keepForm) {
        ResetEntry();
    } else {
        VisibleRecord(false);
        InitData();
    }
    Marker.Clear();
    if (newNotebook) {
        MyRecord = blank;
    } else {
        CurrentFileAbsolutePath.clear();
        CurrentFileName = TamsaNotes::StrInitFileName;
        ShowFileName();
        STNbrRecords->setText(TListBoxModule::RecordCountText(MyRecord.size()));
    }
    CryptModule::CurrentPassWord.Clear();
    fileWasCrypted = false;
    CryptageActif = false;
    CheckCrypt();
    app().SomeThingHasChanged = false;
    NoteHasChanged = false;
    CheckChanged();
    FormCreateDates();
    VisibleDates(true);
    if (!newNotebook)
        return;
    TakeWrittenFile(*file);
    ModMenuRecents::SelectEntryInLBNotebook(*file);
    TamsaNotes::noteBookSaved = true;
    // The notebook's row took the focus: the subject of its first record waits for the keys.
    FocusSubject();
    if (LB1->ListCount() == 0)
        TamsaNotes::ShowDirective(TamsaNotes::StrTypeNewSubject);
}

void MW::CheckCrypt()
{
    BBPublicPrivate->SetIcon(CryptageActif ? Res::IconePrivate32x32() : Res::IconePublic32x32());
    SetMenuCaption(QStringLiteral("MenuPublicPrivate"), CryptageActif ? TamsaNotes::StrPublic : TamsaNotes::StrPrivate);
    SetMenuVisible(QStringLiteral("MenuChangePsw"), CryptageActif);
}

bool MW::DoGetPsw(const QString& fileName)
{
    PswDlg& d = pswDlg();
    d.PassWordNeeded = false;
    d.setWindowTitle(CryptModule::StrPswRequest);
    d.Mode = 2;
    d.Init();
    d.SilentMode = true;
    d.ShowFileName(fileName, true);
    hide();
    modal().ShowModal(&d);
    const bool ok = d.IsOk;
    const QString psw = d.TakePsw();
    if (TamsaNotes::ImmediatStop)
        return false;
    if (ok) {
        CryptModule::CurrentPassWord.Str = MacRoman::encode(psw);
        CryptModule::CurrentPassWord.Hidden = false;
    }
    d.ShowFileName(QStringLiteral(" "), false);
    show();
    return ok;
}

void MW::SetPassWord(const QString& psw)
{
    if (psw.isEmpty()) {
        CryptageActif = false;
        return;
    }
    CryptModule::KeyCiphers(MacRoman::sanitize(psw));
    CryptageActif = true;
}

void MW::DoNewPassWord()
{
    QString psw;
    if (AskNewPassWord(CryptModule::StrPswTitle, 0, psw)) {
        UseNewPassWord(psw);
        SetMenuVisible(QStringLiteral("MenuChangePsw"), true);
        return;
    }
    CryptageActif = false;
    CryptModule::CurrentPassWord.Clear();
    BBPublicPrivate->SetIcon(Res::IconePublic32x32());
    SetMenuVisible(QStringLiteral("MenuChangePsw"), false);
}

void MW::DoChangePsw()
{
    // The dialog checks the old password against CryptModule.CurrentPassWord itself.
    QString psw;
    if (!AskNewPassWord(pswDlg().StrPswChange, 1, psw))
        return;
    UseNewPassWord(psw);
    app().SomeThingHasChanged = true;
    CheckChanged();
}

void MW::DoPublicPrivate()
{
    if (!CryptageActif) {
        TPsw current = CryptModule::CurrentPassWord;
        if (current.Str.isEmpty()) {
            DoNewPassWord();
        } else {
            // Key the ciphers with the notebook's own password, so the file is written under it.
            current.ShowPsw();
            SetPassWord(MacRoman::decode(current.Str));
            current.Str.fill('\0');
        }
        CryptageActif = !CryptModule::CurrentPassWord.Str.isEmpty();
        CheckCrypt();
        app().SomeThingHasChanged = true;
        CheckChanged();
        return;
    }
    if (fileWasCrypted
        && modal().MsgBox(CryptModule::StrWarningForPublic, 52, TamsaBasic::Warning + QStringLiteral("!"))
               == TamsaBasic::NoPressed)
        return;
    CryptageActif = false;
    app().SomeThingHasChanged = true;
    CheckChanged();
    CryptModule::CurrentPassWord.Clear();
    CheckCrypt();
}

void MW::InitData()
{
    CurrentRecordIndex = 0;
    MyRecord.clear();
    ForgetSearchResults();
    EmptyFieldLists();
    FormCreateNewRecord(0);
    ResetEntry();
}

void MW::ResetEntry()
{
    RecordFromList = false;
    PaintText(SubjectTitle, QColor(0xFF, 0x00, 0x00));
    SubjectTitle->setToolTip(TamsaNotes::StrNewSubjectHelpTag);
    if (isVisible()) {
        activateWindow();
        SubjectTitle->setFocus(Qt::OtherFocusReason);
    }
    SaisieLocked = false;
    SetBBAddData(true);
    LockUnlock();
    CryptageActif = false;
    Extension = QStringLiteral(".bef");
    LB1->clear();
}
