/*
 * Builds the menu bar from four builders, each adding one menu and its named items, and keeps
 * every menu action and item action in a hash keyed by name, so other code can find, rename, hide,
 * insert or remove them by name. Each action carries its kind and its design shortcut text as
 * dynamic properties, which KindOf and ShortcutText read back. A triggered item runs Triggered
 * with its name inside guarded. The quit item goes to the application's cancel-close event, the
 * six editing items act on the focused text widget, and every other name goes to the application's
 * handler table. SetMenuCaption and SetMenuVisible reach the bar through app().MenuBar() and do
 * nothing once it is gone.
 */
#include "app/MainMenuBar.h"

#include "app/App.h"
#include "app/Guard.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Dynamic property names under which each action keeps its Kind, as an int, and its shortcut text
// exactly as the design writes it.
const char* const kKindProperty = "zephKind";
const char* const kShortcutProperty = "zephShortcut";

// "Cmd" is the Control key here.
QKeySequence toKeySequence(const QString& shortcut)
{
    QString s = shortcut;
    // Every "Cmd+" is replaced: "Cmd+Shift+N" becomes "Ctrl+Shift+N", while "F1" passes unchanged;
    // on macOS Qt maps Ctrl to the Command key.
    s.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence(s);
}

QAction::MenuRole roleOf(MainMenuBar::Kind kind)
{
    // Only the quit, preferences and the two application items get a role that lets Qt move them
    // to the platform's application menu; NoRole keeps Qt from moving the rest by their text.
    switch (kind) {
    case MainMenuBar::Kind::QuitMenuItem: return QAction::QuitRole;
    case MainMenuBar::Kind::PrefsMenuItem: return QAction::PreferencesRole;
    case MainMenuBar::Kind::AppleMenuItem: return QAction::ApplicationSpecificRole;
    default: return QAction::NoRole;
    }
}

// The Edit menu's standard editing acts on the focused text field.
void editFocused(const QString& name)
{
    // With nothing focused, or a focused widget that is not a text field, every cast fails and the
    // command does nothing.
    QWidget* w = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        if (name == u"EditUndo") line->undo();
        else if (name == u"EditCut") line->cut();
        else if (name == u"EditCopy") line->copy();
        else if (name == u"EditPaste") line->paste();
        else if (name == u"EditEffacer") { if (!line->isReadOnly()) line->del(); }
        else if (name == u"EditSelectAll") line->selectAll();
        return;
    }
    // A generic lambda, because QTextEdit and QPlainTextEdit share these method names without
    // sharing a base that declares them.
    auto apply = [&name](auto* edit) {
        if (name == u"EditUndo") edit->undo();
        else if (name == u"EditCut") edit->cut();
        else if (name == u"EditCopy") edit->copy();
        else if (name == u"EditPaste") edit->paste();
        else if (name == u"EditEffacer") { if (!edit->isReadOnly()) edit->textCursor().removeSelectedText(); }
        else if (name == u"EditSelectAll") edit->selectAll();
    };
    if (auto* text = qobject_cast<QTextEdit*>(w))
        apply(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        apply(plain);
}

bool isEditItem(const QString& name)
{
    // Must match the names Untitled1 gives; a name missing here would go to the application's
    // handler table instead.
    static const QStringList names = {QStringLiteral("EditUndo"), QStringLiteral("EditCut"),
                                      QStringLiteral("EditCopy"), QStringLiteral("EditPaste"),
                                      QStringLiteral("EditEffacer"), QStringLiteral("EditSelectAll")};
    return names.contains(name);
}

} // namespace

MainMenuBar::MainMenuBar()
{
    setObjectName(QStringLiteral("MainMenuBar"));
    // Each AddMenu appends to the bar, so the menus appear in the order these calls run.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

void MainMenuBar::Untitled0()
{
    const QString m = QStringLiteral("FichierMenu");
    AddMenu(m, QStringLiteral("&Fichier"));
    AddItem(m, QStringLiteral("MenuNewData"), Kind::Item, QStringLiteral("New data set"), QStringLiteral("Cmd+Shift+N"));
    AddItem(m, QStringLiteral("MenuAddRecord"), Kind::Item, QStringLiteral("Add Record"), QStringLiteral("Cmd+N"));
    AddItem(m, QStringLiteral("MenuOpen"), Kind::Item, QStringLiteral("Open"), QStringLiteral("Cmd+O"));
    // The recent-documents entry; InsertItem rebuilds items at positions of this menu.
    AddItem(m, QStringLiteral("MenuRecent"), Kind::Item, QStringLiteral("Sans_titre"), QString());
    AddItem(m, QStringLiteral("MenuMerge"), Kind::Item, QStringLiteral("Merge file"), QStringLiteral("Cmd+M"));
    AddItem(m, QStringLiteral("MenuSave"), Kind::Item, QStringLiteral("Save"), QStringLiteral("Cmd+S"));
    AddItem(m, QStringLiteral("MenuSaveAs"), Kind::Item, QStringLiteral("Save As..."), QStringLiteral("Cmd+Shift+S"));
    // Separators get names as well, so they can be found or removed like items; their "-" caption
    // is never shown.
    AddItem(m, QStringLiteral("UntitledSeparator1"), Kind::Separator, QStringLiteral("-"), QString());
    AddItem(m, QStringLiteral("MenuPageSetUp"), Kind::Item, QStringLiteral("Page setup"), QStringLiteral("Cmd+Shift+P"));
    AddItem(m, QStringLiteral("MenuPrint"), Kind::Item, QStringLiteral("Print"), QStringLiteral("Cmd+P"));
    AddItem(m, QStringLiteral("UntitledSeparator3"), Kind::Separator, QStringLiteral("-"), QString());
    // Triggered sends this name to the cancel-close event instead of the handler table.
    AddItem(m, QStringLiteral("FileQuit"), Kind::QuitMenuItem, QStringLiteral("Quitter"), QStringLiteral("Cmd+Q"));
}

void MainMenuBar::Untitled1()
{
    const QString m = QStringLiteral("EditMenu");
    AddMenu(m, QStringLiteral("Édition"));
    AddItem(m, QStringLiteral("EditUndo"), Kind::Item, QStringLiteral("Annuler"), QStringLiteral("Cmd+Z"));
    AddItem(m, QStringLiteral("UntitledMenu1"), Kind::Separator, QStringLiteral("-"), QString());
    AddItem(m, QStringLiteral("EditCut"), Kind::Item, QStringLiteral("Couper"), QStringLiteral("Cmd+X"));
    AddItem(m, QStringLiteral("EditCopy"), Kind::Item, QStringLiteral("&Copier"), QStringLiteral("Cmd+C"));
    AddItem(m, QStringLiteral("EditPaste"), Kind::Item, QStringLiteral("Coller"), QStringLiteral("Cmd+V"));
    AddItem(m, QStringLiteral("EditEffacer"), Kind::Item, QStringLiteral("Effacer"), QString());
    AddItem(m, QStringLiteral("UntitledMenu0"), Kind::Separator, QStringLiteral("-"), QString());
    AddItem(m, QStringLiteral("EditSelectAll"), Kind::Item, QStringLiteral("Tout Sélectionner"), QStringLiteral("Cmd+A"));
    AddItem(m, QStringLiteral("UntitledSeparator0"), Kind::Separator, QStringLiteral("-"), QString());
    AddItem(m, QStringLiteral("FindMenu"), Kind::Item, QStringLiteral("Find"), QStringLiteral("Cmd+F"));
}

void MainMenuBar::Untitled2()
{
    const QString m = QStringLiteral("MenuTools");
    AddMenu(m, QStringLiteral("Tools"));
    AddItem(m, QStringLiteral("MenuLockUnlock"), Kind::Item, QStringLiteral("Lock"), QStringLiteral("Cmd+L"));
    AddItem(m, QStringLiteral("MenuPublicPrivate"), Kind::Item, QStringLiteral("Private"), QStringLiteral("Cmd+U"));
    AddItem(m, QStringLiteral("MenuChangePsw"), Kind::Item, QStringLiteral("Change password"), QStringLiteral("Cmd+Shift+M"));
    AddItem(m, QStringLiteral("MenuCommonPath"), Kind::Item, QStringLiteral("Gérer les parcours"), QStringLiteral("Cmd+G"));
    AddItem(m, QStringLiteral("MenuFindNotebook"), Kind::Item, QStringLiteral("Chercher les blocs-notes"), QStringLiteral("Cmd+E"));
    AddItem(m, QStringLiteral("MenuShowHideTools"), Kind::Item, QStringLiteral("Show tools"), QStringLiteral("Cmd+R"));
}

void MainMenuBar::Untitled3()
{
    const QString m = QStringLiteral("AideMenu");
    AddMenu(m, QStringLiteral("Aide"));
    AddItem(m, QStringLiteral("AideHelp"), Kind::Item, QStringLiteral("Help..."), QStringLiteral("F1"));
    AddItem(m, QStringLiteral("AidePreferences"), Kind::PrefsMenuItem, QStringLiteral("Préférences..."), QStringLiteral("Cmd+,"));
    AddItem(m, QStringLiteral("UntitledSeparator2"), Kind::Separator, QStringLiteral("-"), QString());
    AddItem(m, QStringLiteral("AideApropos"), Kind::AppleMenuItem, QStringLiteral("À propos..."), QStringLiteral("Cmd+:"));
    AddItem(m, QStringLiteral("MenuCheckUpdate"), Kind::AppleMenuItem, QStringLiteral("Check Update"), QStringLiteral("Cmd+;"));
}

QMenu* MainMenuBar::AddMenu(const QString& name, const QString& caption)
{
    auto* menu = new QMenu(caption, this);
    menu->setObjectName(name);
    QAction* a = menu->menuAction();
    // The menu's own action takes the menu's name, so Item(name) finds menus as well as items.
    a->setObjectName(name);
    // Menus get the Menu kind and an empty shortcut text, so KindOf and ShortcutText answer for
    // them as they do for items.
    a->setProperty(kKindProperty, int(Kind::Menu));
    a->setProperty(kShortcutProperty, QString());
    addMenu(menu);
    // QHash::insert replaces: a repeated name leaves only the latest action findable.
    m_menus.insert(name, menu);
    m_items.insert(name, a);
    return menu;
}

QAction* MainMenuBar::MakeItem(const QString& name, Kind kind, const QString& caption, const QString& shortcut)
{
    // Parented to the bar, not to a menu, so removing it from a menu never deletes it; TakeItem
    // relies on this.
    auto* a = new QAction(this);
    a->setObjectName(name);
    a->setProperty(kKindProperty, int(kind));
    if (kind == Kind::Separator) {
        // A line only: the style would draw a separator's caption beside it.
        a->setSeparator(true);
    } else {
        a->setText(caption);
        a->setProperty(kShortcutProperty, shortcut);
        if (!shortcut.isEmpty()) {
            a->setShortcut(toKeySequence(shortcut));
            // The shortcut fires from any window of the application, not only from the window that
            // holds the bar.
            a->setShortcutContext(Qt::ApplicationShortcut);
        }
        a->setMenuRole(roleOf(kind));
        // The name is captured by value, since the connection outlives this call; the bar as
        // context ends the connection when the bar goes.
        connect(a, &QAction::triggered, this, [this, name] { Triggered(name); });
    }
    // Separators are registered too, but they have no shortcut property and no connection.
    m_items.insert(name, a);
    return a;
}

QAction* MainMenuBar::AddItem(const QString& menuName, const QString& name, Kind kind, const QString& caption,
                              const QString& shortcut)
{
    QAction* a = MakeItem(name, kind, caption, shortcut);
    // menuName must name a menu already made by AddMenu.
    Child(menuName)->addAction(a);
    return a;
}

QAction* MainMenuBar::InsertItem(const QString& menuName, int position, const QString& name,
                                 const QString& caption, const QString& shortcut)
{
    QMenu* menu = Child(menuName);
    QAction* a = MakeItem(name, Kind::Item, caption, shortcut);
    const auto actions = menu->actions();
    // Positions count separators. In a menu of 12 actions, position 3 goes before the fourth
    // action; position 12, or -1, appends.
    if (position >= 0 && position < actions.size())
        menu->insertAction(actions[position], a);
    else
        menu->addAction(a);
    return a;
}

void MainMenuBar::RemoveItem(const QString& name)
{
    // deleteLater lets this run from inside the item's own triggered handler: the action goes only
    // when control is back in the event loop.
    if (QAction* a = TakeItem(name))
        a->deleteLater();
}

QAction* MainMenuBar::TakeItem(const QString& name)
{
    // The action is removed from every menu, since its menu is not looked up; it stays a child of
    // the bar.
    QAction* a = m_items.take(name);
    if (a) {
        for (QMenu* menu : std::as_const(m_menus))
            menu->removeAction(a);
    }
    return a;
}

QAction* MainMenuBar::Item(const QString& name) const
{
    // Unknown names give nullptr.
    return m_items.value(name, nullptr);
}

QMenu* MainMenuBar::Child(const QString& name) const
{
    return m_menus.value(name, nullptr);
}

QMenu* MainMenuBar::MenuOf(const QString& itemName) const
{
    QAction* a = Item(itemName);
    if (!a)
        return nullptr;
    // A menu's own action sits on the bar, not in any menu, so a menu name gives nullptr here.
    for (QMenu* menu : m_menus) {
        if (menu->actions().contains(a))
            return menu;
    }
    return nullptr;
}

MainMenuBar::Kind MainMenuBar::KindOf(const QAction* item)
{
    // An action without the property reads 0, which is Kind::Menu.
    return Kind(item->property(kKindProperty).toInt());
}

QString MainMenuBar::ShortcutText(const QAction* item)
{
    // Separators never get this property and read as an empty string.
    return item->property(kShortcutProperty).toString();
}

void MainMenuBar::Triggered(const QString& name)
{
    // An exception thrown by a handler is reported here and goes no further into Qt's signal
    // delivery.
    guarded([&] {
        if (name == u"FileQuit") {
            app().Event_CancelClose();
            return;
        }
        if (isEditItem(name)) {
            editFocused(name);
            return;
        }
        // The handler's result is ignored; a name with no handler does nothing.
        app().RunMenuHandler(name);
    });
}

void SetMenuCaption(const QString& name, const QString& caption)
{
    // MenuBar() is null once the main window has deleted the bar.
    if (MainMenuBar* bar = app().MenuBar())
        if (QAction* a = bar->Item(name))
            a->setText(caption);
}

void SetMenuVisible(const QString& name, bool visible)
{
    // Given a menu's name, this hides the menu's action on the bar, and the whole menu with it.
    if (MainMenuBar* bar = app().MenuBar())
        if (QAction* a = bar->Item(name))
            a->setVisible(visible);
}
