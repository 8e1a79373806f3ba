// The preferences file and command of the application object.
#include "app/App.h"
#include "app/Colors.h"
#include "platform/Errors.h"
#include "app/TamsaBasic.h"
#include "editor/TEditField.h"
#include "links/CommonPaths.h"
#include "links/Drawer.h"
#include "links/DrawerWindow.h"
#include "links/TSticker.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "notebooks/Collections.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/TCollection.h"
#include "platform/BinaryStream.h"
#include "platform/Modal.h"
#include "platform/PrintSystem.h"
#include "notebooks/WRecents.h"
#include "prefs/PrefsDlg.h"
#include "prefs/PrefsFile.h"
#include "printing/PageMetrics.h"
#include "texts/AutoLangModule.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/Langage.h"
#include "texts/TamsaNotesTexts.h"
#include "update/SparkleModule.h"

#include <QDir>
#include <QFileInfo>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QScreen>
#include <QTreeWidget>
#include <cerrno>
#include <cstdio>

namespace {

// A preferences file larger than this is not read.
constexpr qint64 kMaxPrefsBytes = 16 << 20;

// Drops the alpha byte, keeping the 24-bit RGB stored in the file.
quint32 rgb(const QColor& c)
{
    return c.rgb() & 0xFFFFFF;
}

QColor color(quint32 rgb)
{
    // Restores full opacity: a stored 0x336699 reads back as an opaque colour.
    return QColor::fromRgb(QRgb(rgb | 0xFF000000u));
}

// The settings as the program holds them now.
PrefsFile::State currentState(App& a, MW& w)
{
    PrefsFile::State s;
    s.PrefVersion = a.PrefVersion;
    s.Longueur = a.Longueur;
    s.Unit = a.Unit;
    s.Langage = TamsaBasic::Langage;
    s.Orientation = a.Orientation;
    s.TextSize = a.TextSize;
    s.ACollection = TamsaNotes::ACollection;
    s.ColorNote = rgb(TamsaNotes::ColorNote);
    s.ColorDoc = rgb(TamsaNotes::ColorDoc);
    s.ColorUrl = rgb(TamsaNotes::ColorUrl);
    s.ColorPsw = rgb(TamsaNotes::ColorPsw);
    s.MWTop = w.Top();
    s.MWLeft = w.Left();
    s.ToolShiftV = TamsaBasic::ToolShiftV;
    s.ToolShiftH = TamsaBasic::ToolShiftH;
    s.Automatic = AutoLangModule::Automatic;
    s.LastReadedFile = TamsaNotes::LastReadedFile;
    s.filesOnDrawers = TamsaNotes::filesOnDrawers;
    s.KeepStatisticsColor = rgb(TamsaNotes::KeepStatisticsColor);
    s.WinHasBackColor = w.WinHasBackColor;
    s.WindowColor = rgb(w.WindowColor);
    s.DrawerHidden = a.DrawerHidden;
    // The sticker's place is read from Outils, not from the WRLeft and WRTop fields.
    const QPoint sticker = Outils::StickerPlace();
    s.WRLeft = sticker.x();
    s.WRTop = sticker.y();
    s.CollectionsNumber = TamsaNotes::CollectionsNumber;
    s.CollectIon_Name = TamsaNotes::CollectIon_Name;
    s.CommonPaths = CommonPathsModule::CommonPaths;
    return s;
}

// The whole file replaced at once, its folder made again when it went missing; false with the
// file's error code set on failure.
bool writeWhole(FolderItem& file, const QByteArray& bytes)
{
    // The folder is made before the stream is created, so a folder deleted meanwhile does not stop
    // the write.
    QDir().mkpath(QFileInfo(file.NativePath()).absolutePath());
    const auto out = BinaryStream::Create(file);
    out->Write(bytes);
    // Success is whatever Close reports.
    return out->Close();
}

// The file's bytes; none when it is not a regular file within the size limit or cannot be read.
std::optional<QByteArray> readWhole(FolderItem& file)
{
    const QFileInfo info(file.NativePath());
    // The size is checked before opening: missing files, folders and files over 16 MB give
    // nullopt.
    if (!info.isFile() || info.size() > kMaxPrefsBytes)
        return std::nullopt;
    const auto in = BinaryStream::Open(file);
    if (!in)
        return std::nullopt;
    // All remaining bytes are read in one call.
    return in->Read(in->BytesLeft());
}

// Puts the file (or whatever holds its name) aside as name + ".bak", replacing an older copy.
bool moveAside(const QString& path, const QString& copy)
{
    // rename replaces an existing file at the copy's name in one step. It fails, for example, when
    // the copy's name holds a non-empty folder.
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(copy).constData()) == 0)
        return true;
    const QFileInfo old(copy);
    // The rename failed with nothing at the copy's name, so the cause lies elsewhere and nothing
    // more is tried.
    if (!old.exists() && !old.isSymLink())
        return false;
    // A real folder is removed with its contents. A file or a symlink, even one pointing at a
    // folder, is removed as a single entry.
    const bool removed = old.isDir() && !old.isSymLink() ? QDir(copy).removeRecursively() : QFile::remove(copy);
    return removed && std::rename(QFile::encodeName(path).constData(), QFile::encodeName(copy).constData()) == 0;
}

// Row 7: the current collection's notebooks. Those whose files exist enter the notebook list;
// element 0 is rebuilt from the list, its default notebook found again by its path.
void readNotebookList(const TCollection& read, qint32 version)
{
    // The recents list is reset before the read notebooks are added.
    ModMenuRecents::InitRecents(ModMenuRecents::MenuRecentIndex);
    for (const QString& path : read.filePath) {
        const auto f = FolderItem::FromPath(path);
        if (f && f->Exists())
            ModMenuRecents::AddInRecents(*f, 1);
    }
    QString defaultPath;
    // An index out of range leaves defaultPath empty.
    if (read.IndexDefaultRecent >= 0 && read.IndexDefaultRecent < read.filePath.size())
        defaultPath = read.filePath[read.IndexDefaultRecent];
    // Row 7 carries the last read file only from version 16 on.
    if (version >= 16)
        TamsaNotes::LastReadedFile = read.LastReadedFile;

    // Element 0 is rebuilt from the list widget's column 1, not from the read paths, so it holds
    // only the notebooks that actually entered the list.
    TCollection current{TamsaNotes::StrDefault_Collection_Name};
    const QTreeWidget* list = mw().LBNotebook;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QString path = list->topLevelItem(i)->text(1);
        current.filePath.append(path);
        current.NameAndFolder.append(TamsaNotes::NameAndFolderLabel(path));
        current.NoteBookSelected.append(false);
    }
    current.NbrNoteBook = qint32(current.filePath.size());
    const auto defaultFile = FolderItem::FromPath(defaultPath);
    // The default's row is looked up by absolute path in the rebuilt list; it is -1 when the file
    // is gone.
    ModMenuRecents::IndexDefaultRecent =
        defaultFile && defaultFile->Exists() ? ModMenuRecents::RowOfPath(defaultFile->AbsolutePath()) : -1;
    current.IndexDefaultRecent = ModMenuRecents::IndexDefaultRecent;
    // The last read file stays when it is in the list; otherwise the default notebook's path is
    // used, and with no default the collection's own value is kept.
    if (current.filePath.contains(TamsaNotes::LastReadedFile))
        current.LastReadedFile = TamsaNotes::LastReadedFile;
    else if (ModMenuRecents::IndexDefaultRecent >= 0)
        current.LastReadedFile = current.filePath[ModMenuRecents::IndexDefaultRecent];
    // This one collection replaces all others; readCollections later appends the rest.
    TamsaNotes::ACollection = {current};
    TamsaNotes::CollectionsNumber = 1;
}

// Rows 21 to 24: the collection count, the current collection's name and the further
// collections (none when row 24 was cut), whose existing notebooks enter the recents list.
void readCollections(const PrefsFile::State& read)
{
    // The count is the larger of the current and the read values, then capped at the number of
    // collections actually held. For example, a read count of 5 with 3 collections gives 3.
    TamsaNotes::CollectionsNumber = qMax(TamsaNotes::CollectionsNumber, read.CollectionsNumber);
    TamsaNotes::CollectIon_Name = read.CollectIon_Name;
    checkedAt(TamsaNotes::ACollection, 0).Name = read.CollectIon_Name;
    for (qsizetype i = 1; i < read.ACollection.size(); ++i) {
        TCollection c = read.ACollection[i];
        c.NameAndFolder.clear();
        // Every selection is cleared. A missing file gets an empty label, so NameAndFolder stays
        // parallel to filePath.
        c.NoteBookSelected = QList<bool>(c.filePath.size(), false);
        for (const QString& path : c.filePath) {
            const auto f = FolderItem::FromPath(path);
            const bool exists = f && f->Exists();
            if (exists)
                ModMenuRecents::AddInRecents(*f, 0);
            c.NameAndFolder.append(exists ? TamsaNotes::NameAndFolderLabel(f->AbsolutePath()) : QString());
        }
        TamsaNotes::ACollection.append(c);
    }
    TamsaNotes::CollectionsNumber = qMin<qint64>(TamsaNotes::CollectionsNumber, TamsaNotes::ACollection.size());
    TamsaNotes::UpdateTheCollectionsList();
}

// The sticker's place kept on the screen: a left below 1 or past the right edge goes to the
// right edge, such a top halfway down.
void placeSticker(qint32 left, qint32 top)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 96 by 96 is used when no sticker exists yet.
    const QSize size = Outils::Sticker ? Outils::Sticker->size() : QSize(96, 96);
    const QSize area = screen ? screen->geometry().size() : QSize();
    // On a screen 1920 by 1080 with a 96 by 96 sticker, a left of 0 or 1850 becomes 1824, and a
    // top of 2000 becomes 492.
    Outils::WRLeft = left < 1 || left >= area.width() - size.width() ? area.width() - size.width() : left;
    Outils::WRTop = top < 1 || top >= area.height() - size.height() ? (area.height() - size.height()) / 2 : top;
}

// Applies the rows read, in file order, each refresh in its place.
void applyRows(App& a, MW& w, const PrefsFile::Reading& r)
{
    const PrefsFile::State& v = r.Values;
    // A length that is not positive is ignored. Scale is the length over 500.
    if (r.Has(2) && v.Longueur > 0) {
        a.Longueur = v.Longueur;
        a.Scale = a.Longueur / 500;
    }
    if (r.Has(3))
        a.Unit = v.Unit;
    if (r.Has(4))
        TamsaBasic::Langage = v.Langage >= 0 && v.Langage <= 2 ? v.Langage : 0;
    if (r.Has(5))
        a.Orientation = v.Orientation;
    if (r.Has(6)) {
        a.TextSize = v.TextSize;
        w.SetTextSize();
    }
    if (r.Has(7))
        readNotebookList(checkedAt(v.ACollection, 0), r.Version);
    if (r.Has(8)) {
        TamsaNotes::ColorNote = color(v.ColorNote);
        TamsaNotes::ColorDoc = color(v.ColorDoc);
        TamsaNotes::ColorUrl = color(v.ColorUrl);
        TamsaNotes::ColorPsw = color(v.ColorPsw);
    }
    if (r.Has(9)) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // The top is kept below the menu bar: with an available top of 0 and a bar of 24, a stored
        // top of 10 becomes 24.
        const qint32 top = (screen ? screen->availableGeometry().top() : 0) + a.MenuBarHeight;
        TamsaBasic::MWTop = qMax(top, v.MWTop);
        TamsaBasic::MWLeft = v.MWLeft;
    }
    // Row 14 went to the update check as it was read.
    if (r.Has(15)) {
        AutoLangModule::Automatic = v.Automatic;
        if (v.Automatic)
            TamsaBasic::Langage = AutoLangModule::Val(AutoLangModule::kAutoLangage());
    }
    if (r.Has(16))
        TamsaNotes::LastReadedFile = v.LastReadedFile;
    if (r.Has(17)) {
        TamsaNotes::filesOnDrawers = v.filesOnDrawers;
        TamsaNotes::NbrAppOnDrawer = qint32(v.filesOnDrawers.size());
    }
    if (r.Has(18)) {
        TamsaNotes::KeepStatisticsColor = w.StatisticsColor = color(v.KeepStatisticsColor);
        w.WinHasBackColor = v.WinHasBackColor;
        w.WindowColor = color(v.WindowColor);
    }
    // The window is resized once whenever at least 18 rows were read, after its colours are set.
    if (r.RowsRead >= 18)
        w.DoResize();
    if (r.Has(19)) {
        a.DrawerHidden = v.DrawerHidden;
        // The drawer's visibility is saved and restored, so applying the preference does not show
        // or hide it now.
        const bool shown = drawer().isVisible();
        w.DTProg->SetValue(a.DrawerHidden);
        w.DoDrawer(a.DrawerHidden);
        drawer().setVisible(shown);
    }
    if (r.Has(20))
        placeSticker(v.WRLeft, v.WRTop);
    // The collections are applied only when row 23 is present; a cut row 24 just adds none.
    if (r.Has(23))
        readCollections(v);
    if (r.Has(25))
        CommonPathsModule::CommonPaths = v.CommonPaths;
}

} // namespace

void App::ReadPreferences()
{
    if (!TamsaBasic::CanReadWritePrefs)
        return;
    // With no file (a dangling symlink counts as present), or a file error, fresh preferences are
    // written instead of read.
    std::optional<FolderItem> file = FolderItem::FromPath(PrefFile);
    if (!file || !(file->Exists() || QFileInfo(file->NativePath()).isSymLink()) || !CheckFileError(*file)) {
        WritePreferences();
        return;
    }
    MW& w = mw();
    PreferencesFileInUse = true;
    bool damaged = true;
    try {
        // An unreadable file leaves damaged true, as does any exception from parsing or applying.
        if (const std::optional<QByteArray> bytes = readWhole(*file)) {
            const PrefsFile::Reading r = PrefsFile::Read(*bytes);
            damaged = r.Damaged;
            applyRows(*this, w, r);
        }
    } catch (const std::exception&) {
        damaged = true;
    }
    PreferencesFileInUse = false;
    if (damaged) {
        // Reported once; the file is rewritten only once it is kept aside.
        const QString copy = file->NativePath() + QStringLiteral(".bak");
        const bool kept = moveAside(file->NativePath(), copy);
        modal().MsgBox(file->DisplayName() + QStringLiteral(". ") + TamsaBasic::ReadFileError + u'\n'
                           + (kept ? TamsaBasic::StrPrefsKeptAs + copy + u'.' : TamsaBasic::StrPrefsLeftAsIs),
                       48, TamsaBasic::Warning + QStringLiteral(" !"));
        // When the move failed, the file stays untouched and is not overwritten.
        if (kept)
            WritePreferences();
    }
    // UpdateFromPref is true only while the drawer updates.
    TamsaNotes::UpdateFromPref = true;
    drawer().UpdateDrawer();
    TamsaNotes::UpdateFromPref = false;
    w.SetMarksColors();
}

bool App::WritePreferences()
{
    if (!TamsaBasic::CanReadWritePrefs)
        return false;
    std::optional<FolderItem> file = FolderItem::FromPath(PrefFile);
    PreferencesFileInUse = true;
    // The text size is raised to at least 8 before it is saved.
    if (TextSize < 8)
        TextSize = 8;
    MW& w = mw();
    // The window's place is taken now, so the saved place is the current one.
    TamsaBasic::MWTop = w.Top();
    TamsaBasic::MWLeft = w.Left();
    const QByteArray bytes = PrefsFile::Write(currentState(*this, w));
    w.SetTextSize();
    const bool written = file && writeWhole(*file, bytes);
    if (!written) {
        // A known error code is reported by CheckFileError; otherwise, including when there is no
        // file, a generic message is shown.
        if (file && file->LastErrorCode != 0)
            CheckFileError(*file);
        else
            modal().MsgBox(PreferencesFileName + QStringLiteral(": ") + TamsaBasic::UnKnownError.trimmed(), 48,
                           TamsaBasic::Warning + QStringLiteral(" !"));
    }
    PreferencesFileInUse = false;
    return written;
}

void App::DoPrefs()
{
    PrefsDlg& d = prefsDlg();
    // Ok is reset, so only a confirmed dialog sets it.
    d.Ok = false;
    d.Longueur = Longueur;
    d.Unit = Unit;
    d.Orientation = Orientation;
    // Language and automatic flag are saved so a cancel can restore them.
    const qint32 langage = TamsaBasic::Langage;
    const bool automatic = AutoLangModule::Automatic;
    QList<TCollection>& collections = TamsaNotes::ACollection;
    // One default-notebook index for each collection goes into the dialog.
    d.NotebookIndex.resize(collections.size());
    for (qsizetype i = 0; i < collections.size(); ++i)
        d.NotebookIndex[i] = collections[i].IndexDefaultRecent;
    d.CBUpdAtStart->setChecked(SparkleModule::CheckAtStart);
    d.CBShowDrawer->setChecked(!DrawerHidden);
    // The recents window is hidden while the dialog is modal.
    wRecents().hide();
    modal().ShowModal(&d);

    MW& w = mw();
    if (!d.Ok) {
        // A cancelled dialog changes no setting: the language it may have switched comes back.
        TamsaBasic::Langage = langage;
        AutoLangModule::Automatic = automatic;
        TamsaBasic::SetLangage();
    } else {
        // Indices come back only for collections present both in the list and in the dialog's
        // array.
        for (qsizetype i = 0; i < collections.size() && i < d.NotebookIndex.size(); ++i)
            collections[i].IndexDefaultRecent = d.NotebookIndex[i];
        Longueur = d.Longueur;
        Scale = Longueur / 500;
        Unit = d.Unit;
        SparkleModule::CheckAtStart = d.CBUpdAtStart->isChecked();
        DrawerHidden = !d.CBShowDrawer->isChecked();
        Orientation = d.Orientation;
        // Orientation 2 gives landscape and any other value portrait; it is applied only when a
        // page setup exists.
        if (PrinterExist && PtrSp)
            PtrSp->Pages().setPageOrientation(Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
        SetPageMetrics();
        // Confirmed settings are saved at once.
        WritePreferences();
        w.DTProg->SetValue(DrawerHidden);
        w.DoDrawer(DrawerHidden);
    }
    // The records list is refilled after both a cancel and a confirm.
    RefillRecordsList();
}
