// Opening and relocating the documents of document rows; the addresses of URL rows.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "editor/TEditField.h"
#include "links/CommonPaths.h"
#include "links/CommonPathsTexts.h"
#include "links/DrawerWindow.h"
#include "links/Opening.h"
#include "links/WAskForCommonPath.h"
#include "mainwindow/Controls.h"
#include "platform/Errors.h"
#include "platform/FolderItem.h"
#include "platform/Keyboard.h"
#include "platform/Modal.h"
#include "texts/EditorTexts.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QPushButton>
#include <stdexcept>

namespace {

// Points document row p at item with this title, then stores and shows the record again.
void pointRowAt(MW& m, qint32 p, const FolderItem& item, const QString& title)
{
    Label* path = checkedAt(m.nStrPath, p);
    TEditField* field = checkedAt(m.nEFDoc, p);
    app().SomeThingHasChanged = true;
    path->setText(item.AbsolutePath());
    field->Set(title);
    m.StoreInMyRecord();
    m.AfficheRecord(m.CurrentRecordIndex);
}

// Asks for this computer's folder of the common path name; after Ok the table holds it, the
// preferences are written and the notebook is marked changed.
bool AskForCommonPath(const QString& name)
{
    WAskForCommonPath& ask = wAskForCommonPath();
    ask.setWindowTitle(CommonPathsModule::WAskForCommonPathTitle);
    ask.PBPathChoice->setText(CommonPathsModule::StrClickToSetPath + CaptionText(name));
    ask.LabelPath->setText(QStringLiteral("?"));
    modal().ShowModal(&ask);
    if (!ask.IsOk)
        return false;
    TCommonPaths entry;
    entry.SetInternalNameAndPath(name, ask.LabelPath->text());
    CommonPathsModule::CommonPaths.append(entry);
    app().SomeThingHasChanged = true;
    app().WritePreferences();
    mw().CheckChanged();
    return true;
}

bool beginsWith(const QString& s, const char* literal)
{
    return s.startsWith(QLatin1String(literal), Qt::CaseInsensitive);
}

} // namespace

// Opens the document of row p. A path that begins with the token of a common path this
// computer does not define asks for its folder first.
void MW::ShowFile(qint32 position)
{
    Label* label = checkedAt(nStrPath, position);
    // Only a leading "@" starts a token: "@" elsewhere is part of a file or folder name.
    const QString name = label->text().startsWith(u'@') ? CommonPathsModule::GetTheCommonPathName(label->text())
                                                         : QString();
    if (!name.isEmpty()) {
        qint32 index = 0;
        if (!CommonPathsModule::CommonPathExists(name, index) && !AskForCommonPath(name)) {
            modal().MsgBox(TamsaNotes::StrTheFilePath + label->text() + TamsaNotes::StrErrorNotSameOS,
                           Modal::IconCaution, TamsaBasic::Warning + QStringLiteral(" !"));
            return;
        }
        label->setText(CommonPathsModule::GetCommonPath(label->text()));
    }

    const QString path = label->text();
    const std::optional<FolderItem> item = FolderItem::FromPath(path);
    if (!item) {
        modal().MsgBox(TamsaBasic::StrFileNotFound + QStringLiteral(" (") + path + QStringLiteral(")."),
                       Modal::IconNote, TamsaBasic::ReadFileError);
        return;
    }
    try {
        if (item->Exists()) {
            OpenOrSay(item->NativePath());
            return;
        }
        // The title stays: the document may only be out of reach for now (an unmounted share).
        modal().MsgBox(TEditFieldModule::StrInvalidPath, Modal::IconCaution, TamsaBasic::ReadFileError);
        if (modal().MsgBox(TEditFieldModule::StrLocate, Modal::IconCaution | Modal::ButtonsYesNo, QString()) == Modal::Yes)
            LocateFile(position);
    } catch (const std::exception&) {
        modal().MsgBox(TamsaNotes::StrInvalidComputerPath, Modal::IconNote, TamsaBasic::ReadFileError);
    }
}

void MW::LocateFile(qint32 position)
{
    checkedAt(nStrPath, position);
    const std::optional<QString> chosen = Keyboard::AsyncShiftKey() ? modal().SelectFolder(QString())
                                                                    : modal().GetOpenFile(QString(), QString());
    if (!chosen)
        return;
    const std::optional<FolderItem> item = FolderItem::FromPath(*chosen);
    if (!item)
        return;
    pointRowAt(*this, position, *item, item->DisplayName());
}

void MW::LocateDrag(qint32 position, const std::optional<FolderItem>& item)
{
    if (!item || !item->Exists())
        return;
    pointRowAt(*this, position, *item,
               item->DisplayName() + QStringLiteral(" (") + TamsaNotes::StrDefinedFrom + TamsaNotes::ComputerName
                   + QStringLiteral(")"));
}

bool MW::CheckUrl(QString& u)
{
    const qsizetype at = u.indexOf(QLatin1Char('@'));
    if (at <= 0) {
        // A web address.
        if (!beginsWith(u, "http://") && !beginsWith(u, "https://") && !beginsWith(u, "ftp://"))
            u.prepend(QStringLiteral("http://"));
        return true;
    }
    // A mail address.
    if (beginsWith(u, "mailto:"))
        return true;
    if (u.indexOf(QLatin1Char(':')) <= 0) {
        u.prepend(QStringLiteral("mailto:"));
        return true;
    }
    return false;
}

void MW::DoDrawer(bool hidden)
{
    const bool changed = app().DrawerHidden != hidden;
    app().DrawerHidden = hidden;
    drawer().setVisible(!hidden);
    if (changed && !app().PreferencesFileInUse)
        app().WritePreferences();
}
