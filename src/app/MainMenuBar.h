#pragma once

#include <QHash>
#include <QMenuBar>
#include <QString>

class QAction;
class QMenu;

// The program's only menu bar: File, Edit, Tools and Help, every item found by its name.
class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    enum class Kind { Menu, Item, Separator, QuitMenuItem, PrefsMenuItem, AppleMenuItem };

    MainMenuBar();

    // The builders, in the order the constructor runs them.
    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // Tools
    void Untitled3(); // Help

    // A menu or an item by its name (nullptr when none has it).
    QAction* Item(const QString& name) const;
    // A menu by its name.
    QMenu* Child(const QString& name) const;
    // The menu that holds an item, and the item's position there.
    QMenu* MenuOf(const QString& itemName) const;
    static Kind KindOf(const QAction* item);
    // The shortcut text as the design writes it ("Cmd+Shift+N", "F1", "").
    static QString ShortcutText(const QAction* item);

    // Inserts an item at a position of a menu (the Open Recent item is rebuilt this way).
    QAction* InsertItem(const QString& menuName, int position, const QString& name, const QString& caption,
                        const QString& shortcut = QString());
    void RemoveItem(const QString& name);
    // Takes an item out of its menu and forgets its name; the caller keeps it.
    QAction* TakeItem(const QString& name);

private:
    QMenu* AddMenu(const QString& name, const QString& caption);
    QAction* AddItem(const QString& menuName, const QString& name, Kind kind, const QString& caption,
                     const QString& shortcut);
    QAction* MakeItem(const QString& name, Kind kind, const QString& caption, const QString& shortcut);
    void Triggered(const QString& name);

    QHash<QString, QAction*> m_items;
    QHash<QString, QMenu*> m_menus;
};

// Sets the caption of a menu or item found by name; nothing when the name is unknown.
void SetMenuCaption(const QString& name, const QString& caption);
// Shows or hides a menu item found by name.
void SetMenuVisible(const QString& name, bool visible);
