// Opening and relocating the documents of document rows; the addresses of URL rows.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "editor/TEditField.h"
#include "links/CommonPaths.h"
#include "links/DrawerWindow.h"
#include "mainwindow/Controls.h"
#include "platform/Errors.h"
#include "platform/FolderItem.h"
#include "platform/Keyboard.h"
#include "platform/Launcher.h"
#include "platform/Modal.h"
#include "texts/EditorTexts.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"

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

bool beginsWith(const QString& s, const char* literal)
{
    return s.startsWith(QLatin1String(literal), Qt::CaseInsensitive);
}

} // namespace

// Opens the document of row p. Until the common-path question exists, a token that this
// computer does not define is reported and nothing is opened.
void MW::ShowFile(qint32 position)
{
    Label* label = checkedAt(nStrPath, position);
    const QString name = CommonPathsModule::GetTheCommonPathName(label->text());
    if (!name.isEmpty()) {
        qint32 index = 0;
        if (!CommonPathsModule::CommonPathExists(name, index)) {
            modal().MsgBox(TamsaNotes::StrTheFilePath + label->text() + TamsaNotes::StrErrorNotSameOS,
                           Modal::IconCaution, TamsaBasic::Warning + QStringLiteral(" !"));
            return;
        }
        const TCommonPaths& entry = checkedAt(CommonPathsModule::CommonPaths, index);
        // The token's first occurrence becomes the folder, joined to the rest with one "/".
        const QString text = label->text();
        const qsizetype at = text.indexOf(entry.InternalName);
        if (at >= 0)
            label->setText(text.left(at) + CommonPathsModule::JoinPath(entry.Path, text.mid(at + entry.InternalName.size())));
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
            if (!launcher().OpenFile(item->NativePath()))
                throw std::runtime_error("launch failed");
            return;
        }
        checkedAt(nEFDoc, position)->Set(QString());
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
