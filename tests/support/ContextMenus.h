#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

// Contextual menus reached as the user reaches them: a right click, then an item.
namespace testsupport {

// The contextual menu that a right click on a widget pops up, found among the children of
// owner by its object name.
inline QMenu* ContextMenuOver(QWidget* target, QWidget* owner, const char* menuName, QPoint at = QPoint(5, 5))
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // menus closed before
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &e);
    return owner->findChild<QMenu*>(QString::fromLatin1(menuName));
}

// A right click as the window system gives it: the press, then the menu it asks for, then
// the release. Answers the menu found as ContextMenuOver finds it.
inline QMenu* RightClick(QWidget* target, QWidget* owner, const char* menuName, QPoint at = QPoint(5, 5))
{
    QTest::mousePress(target, Qt::RightButton, {}, at);
    QMenu* menu = ContextMenuOver(target, owner, menuName, at);
    QTest::mouseRelease(target, Qt::RightButton, {}, at);
    return menu;
}

// An item of a menu or of its submenus by its tag.
inline QAction* ItemTagged(QMenu* menu, const QString& tag)
{
    for (QAction* a : menu->actions()) {
        if (a->data().toString() == tag)
            return a;
        if (a->menu())
            if (QAction* found = ItemTagged(a->menu(), tag))
                return found;
    }
    return nullptr;
}

// Chooses an item of a shown menu, as the user would.
inline void ChooseItem(QMenu* menu, const QString& tag)
{
    ASSERT_TRUE(menu);
    QAction* a = ItemTagged(menu, tag);
    ASSERT_TRUE(a) << tag.toStdString();
    a->trigger();
    menu->close();
}

// For a menu that runs its own loop once shown: clicks the item of this tag in the next menu
// that pops up.
inline void ClickInNextPopup(const QString& tag)
{
    QTimer::singleShot(0, [tag] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << "no menu popped up";
        QAction* a = ItemTagged(menu, tag);
        if (!a) {
            menu->close();
            FAIL() << "no item " << tag.toStdString();
        }
        const QPoint at = menu->actionGeometry(a).center();
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    });
}

} // namespace testsupport
