#include "notebooks/NotebookWindows.h"

#include "mainwindow/Controls.h"

#include <QPushButton>

WinRecents::WinRecents()
{
    setObjectName(QStringLiteral("WinRecents"));
    PBNoDefaultRecent = NamedControl<QPushButton>(this, "PBNoDefaultRecent", {20, 20, 260, 20});
    PBOk = NamedControl<QPushButton>(this, "PBOk", {20, 60, 80, 20});
    PBCancel = NamedControl<QPushButton>(this, "PBCancel", {200, 60, 80, 20});
    setFixedSize(300, 100);
}

WFindNoteBooks::WFindNoteBooks()
{
    setObjectName(QStringLiteral("WFindNoteBooks"));
    PBSelect = NamedControl<QPushButton>(this, "PBSelect", {20, 20, 260, 20});
    PBOk = NamedControl<QPushButton>(this, "PBOk", {20, 60, 80, 20});
    PBCancel = NamedControl<QPushButton>(this, "PBCancel", {200, 60, 80, 20});
    setFixedSize(300, 100);
}

WinRecents& winRecents()
{
    static WinRecents* w = new WinRecents;
    return *w;
}

WFindNoteBooks& wFindNoteBooks()
{
    static WFindNoteBooks* w = new WFindNoteBooks;
    return *w;
}
