#include "texts/Langage.h"

#include "app/MainMenuBar.h"
#include "app/TamsaBasic.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"

namespace TamsaBasic {

void SetLangage()
{
    if (Langage == 0) {
        SetMenuCaption(QStringLiteral("FichierMenu"), QStringLiteral("&File"));
        SetMenuCaption(QStringLiteral("EditMenu"), QStringLiteral("Edit"));
        SetMenuCaption(QStringLiteral("AideMenu"), QStringLiteral("Help"));
        SetMenuCaption(QStringLiteral("MenuTools"), QStringLiteral("Tools"));
        SetMenuCaption(QStringLiteral("MenuShowHideTools"), QStringLiteral("Reset scrolling"));
        SetMenuCaption(QStringLiteral("AidePreferences"), QStringLiteral("Preferences..."));
        SetMenuCaption(QStringLiteral("AideHelp"), QStringLiteral("Zephlorium help..."));
        SetMenuCaption(QStringLiteral("AideApropos"), AboutDlgTitle + QStringLiteral("Zephlorium") + QStringLiteral("..."));
    }
    OKPressed = 1;
    CancelPressed = 2;
    AbortPressed = 3;
    RetryPressed = 4;
    IgnorePressed = 5;
    YesPressed = 6;
    NoPressed = 7;
    PBHeight = 20;
    TamsaNotes::SetLangageNotes();
    if (Langage == 0) {
        SetMenuCaption(QStringLiteral("MenuCommonPath"), QStringLiteral("Manage common Paths"));
        SetMenuCaption(QStringLiteral("MenuCheckUpdate"), QStringLiteral("Check for update"));
    }
}

} // namespace TamsaBasic

namespace TamsaNotes {

void SetLangageNotes()
{
    if (TamsaBasic::Langage != 0)
        return;
    struct Caption { const char* name; QString text; };
    const Caption captions[] = {
        {"MenuNewData", QStringLiteral("New block-note")},
        {"MenuAddRecord", QStringLiteral("Add a topic")},
        {"MenuOpen", QStringLiteral("Open")},
        {"MenuMerge", QStringLiteral("Merge with notebook...")},
        {"MenuSave", QStringLiteral("Save")},
        {"MenuSaveAs", QStringLiteral("Save As...")},
        {"MenuPageSetUp", QStringLiteral("Page setup")},
        {"MenuPrint", QStringLiteral("Print selected topics")},
        {"EditUndo", QStringLiteral("Undo")},
        {"EditCut", QStringLiteral("Cut")},
        {"EditCopy", QStringLiteral("Copy")},
        {"EditPaste", QStringLiteral("Paste")},
        {"EditEffacer", QStringLiteral("Erase")},
        {"EditSelectAll", QStringLiteral("Select All")},
        {"FindMenu", QStringLiteral("Find")},
        {"MenuLockUnlock", StrLocked},
        {"MenuPublicPrivate", StrPrivate},
        {"MenuChangePsw", QStringLiteral("Change password")},
        {"MenuFindNotebook", QStringLiteral("Search for notebooks")},
    };
    for (const Caption& c : captions)
        SetMenuCaption(QString::fromLatin1(c.name), c.text);
}

} // namespace TamsaNotes
