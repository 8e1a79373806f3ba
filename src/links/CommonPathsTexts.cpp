/*
 * Replaces the shared common-path and opener texts with those of the language chosen in
 * TamsaBasic::Langage, taken from a fixed table with one row per language.
 */
#include "links/CommonPathsTexts.h"

#include "app/TamsaBasic.h"

namespace CommonPathsModule {

void SetLangageCommonPaths()
{
    // The fields follow the order of the assignments below, and each row's initialisers must keep
    // that same order.
    struct Texts {
        const char16_t* title;
        const char16_t* pathName;
        const char16_t* value;
        const char16_t* menu;
        const char16_t* clickToSet;
        const char16_t* askTitle;
        const char16_t* noOpener;
        const char16_t* cannotOpen;
    };
    // Rows are indexed by language, so row 0 is English, 1 French and 2 German. Adding a language
    // needs a row here and a wider bound below.
    static constexpr Texts kTexts[] = {
        {u"Common paths through the network", u"Path name", u"Value", u"Manage common Paths",
         u"Click here to define the path of the folder ", u"Choosing a common path",
         u"Documents and addresses cannot be opened: the program xdg-open (package xdg-utils) is not installed.",
         u"%1 cannot be opened: the desktop's opener xdg-open found no program for it."},
        {u"Parcours communs \u00e0 travers le r\u00e9seau", u"Nom du chemin", u"Valeur",
         u"G\u00e9rer les parcours communs", u"Cliquez ici pour d\u00e9finir le parcours du dossier ",
         u"Choix d'un parcours commun",
         u"Impossible d'ouvrir les documents et les adresses : le programme xdg-open (paquet xdg-utils) "
         u"n'est pas install\u00e9.",
         u"Impossible d'ouvrir %1 : l'ouvreur du bureau xdg-open n'a trouv\u00e9 aucun programme pour l'ouvrir."},
        {u"Gemeinsame Pfade durch das Netzwerk", u"Pfadname", u"Wert", u"Verwalten gemeinsame Pfade",
         u"Klicken Sie hier, um den Pfad der Ordner definieren ", u"Die Wahl eines gemeinsamen Pfad",
         u"Dokumente und Adressen k\u00f6nnen nicht ge\u00f6ffnet werden: das Programm xdg-open (Paket xdg-utils) "
         u"ist nicht installiert.",
         u"%1 kann nicht ge\u00f6ffnet werden: der \u00d6ffner des Desktops, xdg-open, fand kein Programm daf\u00fcr."},
    };
    const qint32 lang = TamsaBasic::Langage;
    // When the value is out of range, every text keeps its current value, which is the English
    // default unless an earlier call changed it.
    if (lang < 0 || lang > 2)
        return;
    const Texts& t = kTexts[lang];
    // fromUtf16 reads each literal up to its terminating zero, so no length is passed.
    StrWCommonPathsTitle = QString::fromUtf16(t.title);
    StrPathName = QString::fromUtf16(t.pathName);
    StrTheValue = QString::fromUtf16(t.value);
    StrMenuCommonPath = QString::fromUtf16(t.menu);
    StrClickToSetPath = QString::fromUtf16(t.clickToSet);
    WAskForCommonPathTitle = QString::fromUtf16(t.askTitle);
    StrNoOpener = QString::fromUtf16(t.noOpener);
    // Each language's cannot-open text keeps the %1 slot for the item that failed to open.
    StrCannotOpen = QString::fromUtf16(t.cannotOpen);
}

} // namespace CommonPathsModule
