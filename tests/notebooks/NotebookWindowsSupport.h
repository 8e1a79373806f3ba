#pragma once

// Driving the small notebook windows as a user does.
#include "notebooks/TCollection.h"
#include "records/NotebookWindowSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QTreeWidget>

namespace testsupport {

// Opens the pop-up and clicks its row.
inline void chooseInPopup(QComboBox* popup, int row)
{
    popup->showPopup();
    QAbstractItemView* view = popup->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QCoreApplication::processEvents();
}

inline QStringList popupRows(const QComboBox* popup)
{
    QStringList out;
    for (int i = 0; i < popup->count(); ++i)
        out << popup->itemText(i);
    return out;
}

// The stored default notebook of every collection.
inline QList<qint32> storedDefaults()
{
    QList<qint32> out;
    for (const TCollection& c : TamsaNotes::ACollection)
        out << c.IndexDefaultRecent;
    return out;
}

// A click in a cell of a list.
inline void clickCell(QTreeWidget* list, int row, int column)
{
    const QRect cell = list->visualRect(list->model()->index(row, column));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

inline QStringList columnTexts(const QTreeWidget* list, int column)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(column);
    return out;
}

inline QList<int> tickedRows(const QTreeWidget* list)
{
    QList<int> out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
            out << i;
    return out;
}

inline QList<int> selectedRows(const QTreeWidget* list)
{
    QList<int> out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->isSelected())
            out << i;
    return out;
}

// Another window takes the focus, then the window gets it back: a re-activation.
inline void reactivate(QWidget* window)
{
    QWidget other;
    other.setObjectName(QStringLiteral("Elsewhere"));
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }));
    other.hide();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }));
}

// The focus leaves every window of the program, as a window manager leaves it for a moment
// between a dialog's closing and the next window's activation, or while the user is in another
// program: no window is active, and the program hears that none has the focus.
inline void focusGoesToNoWindow()
{
    QApplication::setActiveWindow(nullptr);
    Q_EMIT qGuiApp->focusWindowChanged(nullptr);
}

// The window system makes the window active again.
inline void activeAgain(QWidget* window)
{
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }));
}

// The user goes to another program, then comes back to the window.
inline void backFromAnotherProgram(QWidget* window)
{
    // What the window system had still to tell comes first.
    QCoreApplication::processEvents();
    focusGoesToNoWindow();
    QCoreApplication::processEvents();
    ASSERT_FALSE(window->isActiveWindow());
    activeAgain(window);
}

// A dialog of the window's own, as its folder chooser is, shown over it and closed; the focus
// passes through no window before the window is active again.
inline void ownDialogComesAndGoes(QWidget* window)
{
    {
        QDialog dialog(window);
        dialog.setObjectName(QStringLiteral("OwnDialog"));
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
        dialog.hide();
        focusGoesToNoWindow();
    }
    activeAgain(window);
}

} // namespace testsupport
