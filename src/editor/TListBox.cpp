#include "editor/TListBox.h"

#include "mainwindow/Controls.h"

#include <QHeaderView>

TListBox::TListBox(QWidget* parent) : QTreeWidget(parent)
{
    SetUpListBox(this, 1, QStringLiteral(" "), kDefaultRowHeight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TListBox::Set()
{
    setColumnCount(NbrColumn);
    QStringList heading;
    for (qint32 i = 0; i < NbrColumn; ++i)
        heading << ColTitle.value(i);
    setHeaderLabels(heading);
    for (qint32 i = 0; i < NbrColumn; ++i)
        setColumnWidth(i, i == 0 ? 20 : 2 * width());
    NbrRowsInWindow = static_cast<qint32>(static_cast<double>(height()) / DefaultRowHeight());
}
