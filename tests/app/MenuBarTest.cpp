/*
 * Checks the menu bar against a table of every item: a freshly built bar for its layout, captions,
 * kinds and shortcuts, then the program's own bar for the English captions set at start-up. The
 * tables kEntries and kMenus give each item's menu, index and expected texts; bar() reaches the
 * program's bar through app(). The last case removes and inserts the recent-files item on that
 * shared bar, so the program's bar keeps the rebuilt item afterwards.
 */
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "mainwindow/MW.h"
#include "support/ScriptedModal.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {
using Kind = MainMenuBar::Kind;

struct Entry {
    const char* menu;
    int pos;
    const char* name;
    Kind kind;
    // Separators have an empty caption here rather than nullptr, so the English check still
    // expects empty text for them.
    const char* caption;  // as built; a separator is a line without a caption
    // The design's "Cmd" becomes Ctrl in the key sequence: "Cmd+Shift+N" gives "Ctrl+Shift+N" in
    // portable text.
    const char* shortcut; // as the design writes it
    const char* keys;     // the key sequence it gives
    const char* english;  // after start-up; nullptr: unchanged
};

// Rows are in menu order: 12 under FichierMenu, 10 under EditMenu, 6 under MenuTools and 5 under
// AideMenu, matching the action counts checked below.
const Entry kEntries[] = {
    {"FichierMenu", 0, "MenuNewData", Kind::Item, "New data set", "Cmd+Shift+N", "Ctrl+Shift+N", "New block-note"},
    {"FichierMenu", 1, "MenuAddRecord", Kind::Item, "Add Record", "Cmd+N", "Ctrl+N", "Add a topic"},
    {"FichierMenu", 2, "MenuOpen", Kind::Item, "Open", "Cmd+O", "Ctrl+O", "Open"},
    {"FichierMenu", 3, "MenuRecent", Kind::Item, "Sans_titre", "", "", nullptr},
    {"FichierMenu", 4, "MenuMerge", Kind::Item, "Merge file", "Cmd+M", "Ctrl+M", "Merge with notebook..."},
    {"FichierMenu", 5, "MenuSave", Kind::Item, "Save", "Cmd+S", "Ctrl+S", "Save"},
    {"FichierMenu", 6, "MenuSaveAs", Kind::Item, "Save As...", "Cmd+Shift+S", "Ctrl+Shift+S", "Save As..."},
    {"FichierMenu", 7, "UntitledSeparator1", Kind::Separator, "", "", "", nullptr},
    {"FichierMenu", 8, "MenuPageSetUp", Kind::Item, "Page setup", "Cmd+Shift+P", "Ctrl+Shift+P", "Page setup"},
    {"FichierMenu", 9, "MenuPrint", Kind::Item, "Print", "Cmd+P", "Ctrl+P", "Print selected topics"},
    {"FichierMenu", 10, "UntitledSeparator3", Kind::Separator, "", "", "", nullptr},
    {"FichierMenu", 11, "FileQuit", Kind::QuitMenuItem, "Quitter", "Cmd+Q", "Ctrl+Q", "Quit"},
    {"EditMenu", 0, "EditUndo", Kind::Item, "Annuler", "Cmd+Z", "Ctrl+Z", "Undo"},
    {"EditMenu", 1, "UntitledMenu1", Kind::Separator, "", "", "", nullptr},
    {"EditMenu", 2, "EditCut", Kind::Item, "Couper", "Cmd+X", "Ctrl+X", "Cut"},
    {"EditMenu", 3, "EditCopy", Kind::Item, "&Copier", "Cmd+C", "Ctrl+C", "Copy"},
    {"EditMenu", 4, "EditPaste", Kind::Item, "Coller", "Cmd+V", "Ctrl+V", "Paste"},
    {"EditMenu", 5, "EditEffacer", Kind::Item, "Effacer", "", "", "Erase"},
    {"EditMenu", 6, "UntitledMenu0", Kind::Separator, "", "", "", nullptr},
    {"EditMenu", 7, "EditSelectAll", Kind::Item, "Tout Sélectionner", "Cmd+A", "Ctrl+A", "Select All"},
    {"EditMenu", 8, "UntitledSeparator0", Kind::Separator, "", "", "", nullptr},
    {"EditMenu", 9, "FindMenu", Kind::Item, "Find", "Cmd+F", "Ctrl+F", "Find"},
    {"MenuTools", 0, "MenuLockUnlock", Kind::Item, "Lock", "Cmd+L", "Ctrl+L", "Lock"},
    {"MenuTools", 1, "MenuPublicPrivate", Kind::Item, "Private", "Cmd+U", "Ctrl+U", "Make private"},
    {"MenuTools", 2, "MenuChangePsw", Kind::Item, "Change password", "Cmd+Shift+M", "Ctrl+Shift+M", "Change password"},
    {"MenuTools", 3, "MenuCommonPath", Kind::Item, "Gérer les parcours", "Cmd+G", "Ctrl+G", "Manage common Paths"},
    {"MenuTools", 4, "MenuFindNotebook", Kind::Item, "Chercher les blocs-notes", "Cmd+E", "Ctrl+E", "Search for notebooks"},
    {"MenuTools", 5, "MenuShowHideTools", Kind::Item, "Show tools", "Cmd+R", "Ctrl+R", "Reset scrolling"},
    {"AideMenu", 0, "AideHelp", Kind::Item, nullptr, "F1", "F1", "Zephlorium help..."},
    {"AideMenu", 1, "AidePreferences", Kind::PrefsMenuItem, "Préférences...", "Cmd+,", "Ctrl+,", "Preferences..."},
    {"AideMenu", 2, "UntitledSeparator2", Kind::Separator, "", "", "", nullptr},
    {"AideMenu", 3, "AideApropos", Kind::AppleMenuItem, "À propos...", "Cmd+:", "Ctrl+:", "About Zephlorium..."},
    {"AideMenu", 4, "MenuCheckUpdate", Kind::AppleMenuItem, "Check Update", "Cmd+;", "Ctrl+;", "Check for update"},
};

struct MenuEntry { const char* name; const char* caption; const char* english; };
const MenuEntry kMenus[] = {
    {"FichierMenu", "&Fichier", "&File"}, {"EditMenu", "Édition", "Edit"},
    {"MenuTools", "Tools", "Tools"}, {"AideMenu", "Aide", "Help"},
};

// The program's bar, already through start-up, unlike the one EveryItemAsBuilt builds itself.
MainMenuBar& bar()
{
    return *app().MenuBar();
}
} // namespace

TEST(MenuBar, EveryItemAsBuilt)
{
    // A bar just built: the program's own has been through start-up.
    MainMenuBar built;
    // The four menus, left to right.
    const auto menus = built.actions();
    ASSERT_EQ(menus.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(menus[i]->objectName(), kMenus[i].name);
        EXPECT_EQ(menus[i]->text(), QString::fromUtf8(kMenus[i].caption));
        EXPECT_EQ(MainMenuBar::KindOf(menus[i]), Kind::Menu);
    }
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.name);
        QAction* item = built.Item(e.name);
        // Stop this item here: the checks below dereference it.
        ASSERT_TRUE(item);
        QMenu* menu = built.Child(e.menu);
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->actions().indexOf(item), e.pos);
        EXPECT_EQ(MainMenuBar::KindOf(item), e.kind);
        EXPECT_EQ(item->isSeparator(), e.kind == Kind::Separator);
        // AideHelp has no caption as built, so only its shortcut and place are checked.
        if (e.caption)
            EXPECT_EQ(item->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(MainMenuBar::ShortcutText(item), e.shortcut);
        EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText), e.keys);
        EXPECT_TRUE(item->isVisible());
        EXPECT_TRUE(item->isEnabled());
    }
    // The counts make sure no action exists beyond the table's rows, since the loop only finds the
    // rows it knows.
    EXPECT_EQ(built.Child("FichierMenu")->actions().size(), 12);
    EXPECT_EQ(built.Child("EditMenu")->actions().size(), 10);
    EXPECT_EQ(built.Child("MenuTools")->actions().size(), 6);
    EXPECT_EQ(built.Child("AideMenu")->actions().size(), 5);
    // FilePrtOptions is not part of the bar; Item returns null for names it does not hold.
    EXPECT_EQ(built.Item("FilePrtOptions"), nullptr);
    EXPECT_EQ(built.Item("NoSuchItem"), nullptr);
}

TEST(MenuBar, EnglishCaptionsAfterStartUp)
{
    // Item finds the menus by name as well as the items.
    for (const MenuEntry& m : kMenus)
        EXPECT_EQ(bar().Item(m.name)->text(), QString::fromUtf8(m.english)) << m.name;
    for (const Entry& e : kEntries) {
        // Without an English caption the caption as built is expected: MenuRecent stays
        // "Sans_titre". Only a row with neither, AideHelp's caption, falls back to the English
        // text alone.
        const QString expected = QString::fromUtf8(e.english ? e.english : e.caption ? e.caption : "");
        if (e.english || e.caption)
            EXPECT_EQ(bar().Item(e.name)->text(), expected) << e.name;
    }
    EXPECT_TRUE(mw().isVisible());
    EXPECT_EQ(mw().menuBar(), &bar());
}

TEST(MenuBar, OpenRecentIsRebuiltAtItsPosition)
{
    bar().RemoveItem("MenuRecent");
    EXPECT_EQ(bar().Item("MenuRecent"), nullptr);
    // Inserted at index 3 of FichierMenu, between Open and Merge, where the built bar places it.
    QAction* a = bar().InsertItem("FichierMenu", 3, "MenuRecent", "Open Recent");
    EXPECT_EQ(bar().Child("FichierMenu")->actions().indexOf(a), 3);
    EXPECT_EQ(bar().Item("MenuRecent"), a);
}
