// The start-up baseline: the least Qt program that maps a main window with a menu bar of the
// program's four menus, items and shortcuts. Timed by bench/startup.sh against the program.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Builds a bare Qt main window whose menu bar holds four menus, then shows it and enters the event
// loop. Each menu is given as a list of Item values, which addMenu turns into actions or
// separators. All menus are built before show, so the mapped window already has its full menu bar.
struct Item {
    const char* caption; // nullptr: a separator
    const char* shortcut;
};

// Adds one titled menu to the bar and fills it with the items in the order given.
void addMenu(QMenuBar* bar, const char* title, std::initializer_list<Item> items)
{
    QMenu* menu = bar->addMenu(QString::fromUtf8(title));
    for (const Item& i : items) {
        // A null caption stands for a separator, and its shortcut is never read.
        if (!i.caption) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QString::fromUtf8(i.caption));
        // An empty shortcut string, as for "Sans_titre" and "Effacer", leaves the item without a
        // key.
        if (*i.shortcut) {
            a->setShortcut(QKeySequence(QString::fromLatin1(i.shortcut)));
            // Application context lets the key fire while any window of the program is active, not
            // only this one.
            a->setShortcutContext(Qt::ApplicationShortcut);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // QApplication must exist before any widget is created.
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Minimal window"));
    QMenuBar* bar = w.menuBar();
    addMenu(bar, "&Fichier",
            {{"New data set", "Ctrl+Shift+N"}, {"Add Record", "Ctrl+N"}, {"Open", "Ctrl+O"}, {"Sans_titre", ""},
             {"Merge file", "Ctrl+M"}, {"Save", "Ctrl+S"}, {"Save As...", "Ctrl+Shift+S"}, {nullptr, ""},
             {"Page setup", "Ctrl+Shift+P"}, {"Print", "Ctrl+P"}, {nullptr, ""}, {"Quitter", "Ctrl+Q"}});
    addMenu(bar, "Édition",
            {{"Annuler", "Ctrl+Z"}, {nullptr, ""}, {"Couper", "Ctrl+X"}, {"&Copier", "Ctrl+C"}, {"Coller", "Ctrl+V"},
             {"Effacer", ""}, {nullptr, ""}, {"Tout Sélectionner", "Ctrl+A"}, {nullptr, ""}, {"Find", "Ctrl+F"}});
    addMenu(bar, "Tools",
            {{"Lock", "Ctrl+L"}, {"Private", "Ctrl+U"}, {"Change password", "Ctrl+Shift+M"},
             {"Gérer les parcours", "Ctrl+G"}, {"Chercher les blocs-notes", "Ctrl+E"}, {"Show tools", "Ctrl+R"}});
    addMenu(bar, "Aide",
            {{"Help...", "F1"}, {"Préférences...", "Ctrl+,"}, {nullptr, ""}, {"À propos...", "Ctrl+:"},
             {"Check Update", "Ctrl+;"}});
    w.resize(1057, 667);
    w.show();
    return QApplication::exec();
}
