#pragma once

// What the two common-path windows share: their frame, their buttons and the folder chooser.
#include "mainwindow/Controls.h"
#include "platform/FolderItem.h"
#include "platform/Modal.h"

#include <QDialog>
#include <QPushButton>
#include <optional>

namespace CommonPathsDialogs {

// A movable, resizable modal window of this size, hidden; extra adds title-bar buttons.
inline void SetUpFrame(QDialog* d, const char* name, const QString& title, QSize size, Qt::WindowFlags extra)
{
    d->setObjectName(QString::fromLatin1(name));
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | extra);
    d->setWindowTitle(title);
    d->setModal(true);
    d->resize(size);
    d->setMinimumSize(64, 64);
    d->setMaximumSize(32000, 32000);
}

// A push button with its caption; a click runs the window's handler.
template <typename W>
QPushButton* Button(W* w, const char* name, QRect place, const QString& caption, void (W::*action)())
{
    QPushButton* b = HandlerButton(w, name, place, action);
    b->setText(caption);
    return b;
}

// The folder the user chooses for a common path, as an absolute path; nothing when the
// chooser is cancelled or the folder is gone.
inline std::optional<QString> ChooseFolder()
{
    const std::optional<QString> chosen = modal().SelectFolder(QString());
    if (!chosen)
        return std::nullopt;
    const std::optional<FolderItem> folder = FolderItem::FromPath(*chosen);
    if (!folder || !folder->Exists())
        return std::nullopt;
    return folder->AbsolutePath();
}

} // namespace CommonPathsDialogs
