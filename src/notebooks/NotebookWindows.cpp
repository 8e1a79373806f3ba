#include "notebooks/NotebookWindows.h"

#include "texts/TamsaNotesTexts.h"

#include <QEvent>
#include <QPushButton>
#include <QToolButton>

namespace {
QPushButton* button(QWidget* parent, const char* name, QRect place)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    return b;
}
} // namespace

WRecents::WRecents()
{
    setObjectName(QStringLiteral("WRecents"));
    PBErasePSW = button(this, "PBErasePSW", {20, 50, 260, 20});
    setFixedSize(300, 90);
}

void WRecents::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setWindowTitle(ModMenuRecents::StrWRecentsTitle);
    QDialog::changeEvent(event);
}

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

WInformations::WInformations()
{
    setObjectName(QStringLiteral("WInformations"));
    BBCreate = new QToolButton(this);
    BBCreate->setObjectName(QStringLiteral("BBCreate"));
    BBCreate->setGeometry(240, 20, 32, 32);
    BBLoad = new QToolButton(this);
    BBLoad->setObjectName(QStringLiteral("BBLoad"));
    BBLoad->setGeometry(240, 60, 32, 32);
    setFixedSize(300, 110);
}

WRecents& wRecents()
{
    static WRecents* w = new WRecents;
    return *w;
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

WInformations& wInformations()
{
    static WInformations* w = new WInformations;
    return *w;
}
