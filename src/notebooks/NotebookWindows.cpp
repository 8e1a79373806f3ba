#include "notebooks/NotebookWindows.h"

#include <QPushButton>

namespace {
QPushButton* button(QWidget* parent, const char* name, QRect place)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    return b;
}
} // namespace

WinRecents::WinRecents()
{
    setObjectName(QStringLiteral("WinRecents"));
    PBNoDefaultRecent = button(this, "PBNoDefaultRecent", {20, 20, 260, 20});
    PBOk = button(this, "PBOk", {20, 60, 80, 20});
    PBCancel = button(this, "PBCancel", {200, 60, 80, 20});
    setFixedSize(300, 100);
}

WFindNoteBooks::WFindNoteBooks()
{
    setObjectName(QStringLiteral("WFindNoteBooks"));
    PBSelect = button(this, "PBSelect", {20, 20, 260, 20});
    PBOk = button(this, "PBOk", {20, 60, 80, 20});
    PBCancel = button(this, "PBCancel", {200, 60, 80, 20});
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
