#pragma once

#include "app/Colors.h"
#include "mainwindow/MW.h"
#include "records/NotebookTestSupport.h"
#include "support/ContextMenus.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

namespace mwtest {

// The window as start-up leaves it: the start colours and one blank record.
inline MW& started()
{
    MW& w = mw();
    w.WinHasBackColor = true;
    w.WindowColor = QColor(0x40, 0x1D, 0x00);
    w.StatisticsColor = Utilites_100::OppositeColor(w.WindowColor);
    TamsaNotes::KeepStatisticsColor = w.StatisticsColor;
    w.SetMarksColors();
    w.InitData();
    return w;
}

// A notebook file of the given subjects in the temporary home; answers its path.
inline QString notebookFile(const QString& name, const QStringList& subjects)
{
    NotebookData data;
    for (const QString& s : subjects)
        data.MyRecord.append(testsupport::record(s));
    const QString path = tempHome().Path() + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testsupport::write(data, false));
    return path;
}

inline QStringList subjects(const QList<TRecord>& records)
{
    QStringList out;
    for (const TRecord& r : records)
        out << r.Subject.StrOriginal();
    return out;
}

// Types at the end of a field's text, as the user would after clicking there.
inline void typeAtEnd(QTextEdit* field, const QString& text)
{
    field->setFocus();
    field->moveCursor(QTextCursor::End);
    QTest::keyClicks(field, text);
}

// Replaces a field's text by typing, as the user would after selecting it all.
inline void retype(QTextEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// The pointer moving over an empty part of the window.
inline void moveOverWindow(MW& w)
{
    QWidget* surface = w.centralWidget();
    const QPoint at(surface->width() - 5, surface->height() - 5);
    QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
}

// The contextual menu that a right click on a widget pops up.
inline QMenu* contextMenuOver(QWidget* target, const char* menuName)
{
    return testsupport::ContextMenuOver(target, &mw(), menuName);
}

inline QAction* itemTagged(QMenu* menu, const QString& tag)
{
    return testsupport::ItemTagged(menu, tag);
}

inline void choose(QMenu* menu, const QString& tag)
{
    testsupport::ChooseItem(menu, tag);
}

} // namespace mwtest
