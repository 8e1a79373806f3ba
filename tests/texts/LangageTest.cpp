/*
 * Checks how changing the language relabels the program: menu items, the main window's labels and
 * help tags, the dialogs and the module strings. Each test sets TamsaBasic::Langage and calls
 * SetLangage through switchTo, then reads captions by object name. The cases show 0 as English and
 * 1 as French; 2 gives a few captions of its own, and where it has none the previous language's
 * text stays. A language change must keep what the user made: rows, selection, names they chose
 * and the changed flags. One test checks dialogs before they are first made, so it runs in a
 * process of its own.
 */
#include "app/AboutDlg.h"
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/TamsaBasic.h"
#include "editor/TEditField.h"
#include "links/CommonPathsTexts.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "notebooks/NotebookWindows.h"
#include "notebooks/TCollection.h"
#include "notebooks/WRecents.h"
#include "platform/SystemInfo.h"
#include "prefs/PrefsDlg.h"
#include "records/CryptModule.h"
#include "records/PswDlg.h"
#include "search/FindDlg.h"
#include "support/FreshState.h"
#include "support/OpenEvent.h"
#include "support/ScriptedModal.h"
#include "texts/AutoLangModule.h"
#include "texts/CryptTexts.h"
#include "texts/EditorTexts.h"
#include "texts/Langage.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"
#include "texts/TextTables.h"
#include "texts/UpdateTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

// Checks windows before they are first made.
static const bool ownProcess = NeedsOwnProcess("Langage.DialogsMadeLaterTakeTheLanguageOfTheirMaking");

namespace {

QString menu(const char* name)
{
    // The caption of the menu bar item with that object name.
    return app().MenuBar()->Item(QString::fromLatin1(name))->text();
}

void switchTo(qint32 lang)
{
    // The value is set first, and SetLangage then applies it to every text.
    TamsaBasic::Langage = lang;
    TamsaBasic::SetLangage();
}

// Every text the language pass writes: variables, menu captions, help tags and captions.
QStringList everyText()
{
    // Each text is in a fixed order, so two lists from different moments compare index by index;
    // menu items and the main window's controls go in as "name=text", so a difference names the
    // item.
    QStringList texts;
    for (auto table : {TamsaBasic::ShellTexts(), TamsaNotes::NotesTexts(), CryptModule::CryptableTexts(),
                       Outils::ToolTexts(), ModMenuRecents::RecentTexts(), SparkleModule::SparkleTexts()})
        for (const LangText& t : table)
            texts << *t.target;
    texts << TamsaNotes::StrThema << TamsaNotes::DefaultCollection_Name << TamsaNotes::CollectIon_Name
          << TamsaBasic::HelpFileName << TamsaBasic::URLHelpFileName << TamsaBasic::ZephoSiteURL
          << TamsaBasic::ZephoSiteMail << TamsaBasic::STCopyrightText << CommonPathsModule::StrMenuCommonPath
          << TEditFieldModule::StrDataLocked << TEditFieldModule::StrCreationDate << TListBoxModule::StrColumnTitle1
          << TListBoxModule::StrDoublon;
    const FindDlg& f = findDlg();
    texts << f.StrTitle << f.StrToFind << f.StrInSubject << f.StrInNote << f.StrInDoc << f.StrInUrl << f.StrInAll
          << f.StrInNone << f.StrNoOccur << f.StrFounded << f.StrOccurences << f.StrSearchResults
          << windowSearchResults().STHelp->text();
    for (QAction* a : app().MenuBar()->findChildren<QAction*>())
        texts << a->objectName() + QLatin1Char('=') + a->text();
    // The file name's help tag is left out: an untitled notebook's relabel empties it.
    for (QWidget* w : mw().findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && w->objectName() != u"STFileName")
            texts << w->objectName() + QLatin1Char('=') + w->toolTip();
    MW& w = mw();
    texts << w.STNbrTheme->text() << w.STNbrRecords->text() << w.STFileName->text() << w.SubjectTitle->Text()
          << w.LBNotebook->headerItem()->text(0) << w.LabelCollectionName->text();
    const PrefsDlg& p = prefsDlg();
    texts << p.PBOk->text() << p.PBCancel->text() << p.CBShowDrawer->text() << p.CBUpdAtStart->text()
          << p.PBOrgRecentsFiles->text() << winRecents().windowTitle() << winRecents().PBNoDefaultRecent->text()
          << wFindNoteBooks().PBSelect->text() << wRecents().PBErasePSW->text() << aboutDlg().STemailTo->text()
          << aboutDlg().STmailName->text() << wInformations().BBCreate->toolTip() << pswDlg().PBOther->text()
          << pswDlg().PBOther->toolTip() << pswDlg().PBCancel->text() << pswDlg().StrShowPsw;
    return texts;
}

// Compares text by text, naming the first that differs.
void expectSameTexts(const QStringList& actual, const QStringList& expected)
{
    // The sizes are asserted first so that the indexing below stays in range; each differing text
    // is reported with its index.
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "text " << i;
}

} // namespace

// From a fresh start, before the open event ran.
TEST(BeforeOpen, SystemLanguageAtStart)
{
    struct Case {
        const char* constant;
        qint32 langage;
        const char* fileMenu;
        const char* quit;
        const char* commonPaths;
        const char* cancel;
        const char* emailTo;
        QStringList changePassword; // title, prompt and show button of the change dialog, Other file
    };
    const QStringList englishDialog{"Password change", "Enter the old password", "Show password", "Other file..."};
    const Case cases[] = {
        // No German shell texts: English shows, never an empty caption; the About box's own
        // German line is kept (first, on a fresh start).
        {"2", 2, "&File", "Beenden", "Verwalten gemeinsame Pfade", "Cancel",
         "Anregungen und Anmerkungen schreiben Sie bitte an:", englishDialog},
        {"1", 1, "&Fichier", "Quitter", "Gérer les parcours communs", "Annuler", "Suggestions et remarques, écrivez à:",
         {"Changement de mot de passe", "Tapez l'ancien mot de passe", "Afficher le mot de passe", "Autre fichier..."}},
        {"", 0, "&File", "Quit", "Manage common Paths", "Cancel", "Suggestions and comments, write to:", englishDialog},
        {"x", 0, "&File", "Quit", "Manage common Paths", "Cancel", "Suggestions and comments, write to:", englishDialog},
    };
    for (const Case& c : cases) {
        // The system's language constant is faked and Automatic cleared, so the open event must
        // itself choose automatic mode and the language from the constant. The case "x" is not a
        // language number and expects English.
        SystemInfo::SetAutoLangageForTests(QString::fromUtf8(c.constant));
        AutoLangModule::Automatic = false;
        RunOpenEvent();
        EXPECT_EQ(TamsaBasic::Langage, c.langage) << c.constant;
        EXPECT_TRUE(AutoLangModule::Automatic);
        EXPECT_EQ(menu("FichierMenu"), QString::fromUtf8(c.fileMenu)) << c.constant;
        EXPECT_EQ(menu("FileQuit"), QString::fromUtf8(c.quit)) << c.constant;
        EXPECT_EQ(menu("MenuCommonPath"), QString::fromUtf8(c.commonPaths)) << c.constant;
        EXPECT_EQ(prefsDlg().PBCancel->text(), QString::fromUtf8(c.cancel)) << c.constant;
        // Whatever the language, the help tag and About item must not be empty.
        EXPECT_FALSE(mw().BBNewData->toolTip().isEmpty()) << c.constant;
        EXPECT_FALSE(menu("AideApropos").isEmpty()) << c.constant;
        EXPECT_EQ(aboutDlg().STemailTo->text(), QString::fromUtf8(c.emailTo)) << c.constant;
        // Language 2 has its own retry question, but the rename text and the help file stay
        // English.
        if (c.langage == 2) {
            EXPECT_EQ(ModMenuRecents::StrNewTry, "Wiederholen ?");
            EXPECT_EQ(ModMenuRecents::StrRenameNoteBook, "Rename the current notebook");
            EXPECT_EQ(TamsaBasic::HelpFileName, "MacHelpZephloriumEnglish.pdf");
        }
        // The start must ask nothing in any language.
        EXPECT_TRUE(testModal().Prompts().isEmpty()) << c.constant;

        // The password dialog, as Change password shows it on a private notebook.
        CryptModule::CurrentPassWord.SetHidden("pw");
        // A hidden current password and the main window's password, then CheckCrypt, make the
        // notebook private, so Change password is offered, as the assert checks.
        mw().SetPassWord("pw");
        mw().CheckCrypt();
        QStringList shown;
        // The action reads the dialog's title, prompt, show button and Other file button, then
        // cancels it.
        testModal().OnShowModal("PswDlg", [&shown](QWidget* w) {
            auto& d = *static_cast<PswDlg*>(w);
            shown = {d.windowTitle(), d.STPswA->text(), d.PBShowHide->text(), d.PBOther->text()};
            d.PBCancel->click();
        });
        ASSERT_TRUE(app().MenuBar()->Item("MenuChangePsw")->isVisible());
        app().MenuBar()->Item("MenuChangePsw")->trigger();
        EXPECT_EQ(shown.join(u'|').toStdString(), c.changePassword.join(u'|').toStdString()) << c.constant;
        // The prompts are cleared so the next case's check that nothing was asked starts empty.
        testModal().ClearPrompts();
        switchTo(0); // what this language left must not reach the next case
    }
}

TEST(Langage, FrenchAndBackRestoresEveryText)
{
    RunOpenEvent();
    // Starts from a known English pass, so that the first list and the later ones are taken the
    // same way.
    switchTo(0); // start-up counted the records before it made the blank one
    const QStringList english = everyText();
    switchTo(1);
    const QStringList french = everyText();
    EXPECT_EQ(TamsaBasic::HelpFileName, "MacHelpZephloriumFrench.pdf");
    EXPECT_TRUE(TamsaBasic::URLHelpFileName.endsWith("/Contents/Zephlorium/MacHelpZephloriumFrench.pdf"));
    EXPECT_EQ(TamsaBasic::UnKnownError, "Erreur inconnue E/S ");
    // In French the record count reads "1 Sujets(s)": the blank record counts.
    EXPECT_EQ(mw().STNbrRecords->text(), "1 Sujets(s)");
    EXPECT_TRUE(mw().STDateC->text().startsWith("Date de création: "));
    // Choosing the language already in force must leave every text as it was.
    switchTo(1);
    expectSameTexts(everyText(), french);
    switchTo(0);
    expectSameTexts(everyText(), english);
    switchTo(0);
    expectSameTexts(everyText(), english);
    EXPECT_EQ(TamsaBasic::HelpFileName, "MacHelpZephloriumEnglish.pdf");
    // After several switches the help path names the help file once, not with a name added on each
    // pass.
    EXPECT_EQ(TamsaBasic::URLHelpFileName.count("MacHelp"), 1);
    // French, then a language with no texts of its own: the French stays.
    switchTo(1);
    // From French to 2: texts that 2 lacks keep the French, as the error, help item and help file
    // show, while Quit takes its own "Beenden".
    switchTo(2);
    EXPECT_EQ(TamsaBasic::UnKnownError, "Erreur inconnue E/S ");
    EXPECT_EQ(menu("AideHelp"), "Aide de Zephlorium...");
    EXPECT_EQ(menu("FileQuit"), "Beenden");
    EXPECT_EQ(TamsaBasic::HelpFileName, "MacHelpZephloriumFrench.pdf");
}

TEST(Langage, MenuCaptions)
{
    RunOpenEvent();
    struct Case {
        const char* item;
        const char* english;
        const char* french;
    };
    const Case cases[] = {
        {"FichierMenu", "&File", "&Fichier"},
        {"EditMenu", "Edit", "Édition"},
        {"AideMenu", "Help", "Aide"},
        {"MenuTools", "Tools", "Outils"},
        {"AideApropos", "About Zephlorium...", "À propos de Zephlorium..."},
        {"AidePreferences", "Preferences...", "Préférences..."},
        {"AideHelp", "Zephlorium help...", "Aide de Zephlorium..."},
        {"MenuShowHideTools", "Reset scrolling", "Annuler le défilement"},
        {"FileQuit", "Quit", "Quitter"},
        {"MenuNewData", "New block-note", "Nouveau bloc-note"},
        {"MenuAddRecord", "Add a topic", "Nouveau sujet"},
        {"MenuMerge", "Merge with notebook...", "Fusion avec un boc-note..."},
        {"MenuPrint", "Print selected topics", "Impression des sujets sélectionnés"},
        {"EditSelectAll", "Select All", "Tout Sélectionner"},
        {"FindMenu", "Find", "Rechercher"},
        {"MenuChangePsw", "Change password", "Changer le mot de passe"},
        {"MenuFindNotebook", "Search for notebooks", "Chercher les blocs-notes"},
        {"MenuLockUnlock", "Lock", "Vérouiller"},
        {"MenuPublicPrivate", "Make private", "Rendre privé"},
        {"MenuCommonPath", "Manage common Paths", "Gérer les parcours communs"},
        {"MenuCheckUpdate", "Check for update", "Vérifier les mises à jour"},
    };
    // French first, then English, so each language is checked as a change from another.
    for (qint32 lang : {1, 0}) {
        switchTo(lang);
        for (const Case& c : cases)
            EXPECT_EQ(menu(c.item), QString::fromUtf8(lang == 0 ? c.english : c.french)) << c.item;
        EXPECT_EQ(mw().LBNotebook->headerItem()->text(0), lang == 0 ? "Notebooks" : "Blocs-notes");
    }
    // The state captions name what the item does.
    mw().SaisieLocked = true;
    mw().CryptageActif = true;
    switchTo(1);
    EXPECT_EQ(menu("MenuLockUnlock"), "Dévérouiller");
    EXPECT_EQ(menu("MenuPublicPrivate"), "Rendre public");
    switchTo(0);
    EXPECT_EQ(menu("MenuLockUnlock"), "Unlocked");
    EXPECT_EQ(menu("MenuPublicPrivate"), "Make public");
    // From English to 2: the common-path and update items and the Preferences check box get their
    // own texts, while the lock item keeps the English.
    switchTo(2);
    EXPECT_EQ(menu("MenuCommonPath"), "Verwalten gemeinsame Pfade");
    EXPECT_EQ(menu("MenuCheckUpdate"), "Nach Updates suchen");
    EXPECT_EQ(prefsDlg().CBUpdAtStart->text(), "Nach Updates beim Start");
    EXPECT_EQ(menu("MenuLockUnlock"), "Unlocked");
}

TEST(Langage, PlaceholdersFollowTheLanguageWithoutMarkingChanges)
{
    RunOpenEvent();
    MW& w = mw();
    // The file name holds the untitled placeholder, so a language change relabels it; its help tag
    // "tag" is emptied.
    w.STFileName->setText(TamsaNotes::StrInitFileName);
    w.STFileName->setToolTip(QStringLiteral("tag"));
    w.MyRecord[0].DateModification.Set(QStringLiteral("2/1/2011 09:15:42"));
    const QString created = w.MyRecord[0].DateCreation.StrOriginal();
    const QString modified = w.MyRecord[0].DateModification.StrOriginal();
    // Each mix of the notebook's and the record's changed flags must come back from a switch
    // unchanged: relabelling a placeholder is not an edit.
    const std::pair<bool, bool> flags[] = {{false, false}, {true, false}, {true, true}};
    for (auto [notebookChanged, recordChanged] : flags) {
        app().SomeThingHasChanged = notebookChanged;
        w.NoteHasChanged = recordChanged;
        switchTo(1);
        EXPECT_EQ(w.STFileName->text(), "Sans_Titre");
        EXPECT_EQ(w.STFileName->toolTip(), "");
        EXPECT_EQ(w.SubjectTitle->Text(), "Nouveau sujet");
        EXPECT_EQ(app().SomeThingHasChanged, notebookChanged);
        EXPECT_EQ(w.NoteHasChanged, recordChanged);
        switchTo(0);
        EXPECT_EQ(w.STFileName->text(), "Untitled");
        EXPECT_EQ(w.SubjectTitle->Text(), "New topic");
        EXPECT_EQ(app().SomeThingHasChanged, notebookChanged);
        EXPECT_EQ(w.NoteHasChanged, recordChanged);
    }
    // The record's dates keep their original strings through the switches.
    EXPECT_EQ(w.MyRecord[0].DateCreation.StrOriginal(), created);
    EXPECT_EQ(w.MyRecord[0].DateModification.StrOriginal(), modified);

    // A saved notebook named "Untitled" and a listed record whose subject is "New topic" keep them.
    w.CurrentFileAbsolutePath = QStringLiteral("/tmp/Untitled.bef");
    w.RecordFromList = true;
    switchTo(1);
    EXPECT_EQ(w.STFileName->text(), "Untitled");
    EXPECT_EQ(w.SubjectTitle->Text(), "New topic");
}

TEST(Langage, CountAndDateLabels)
{
    RunOpenEvent();
    MW& w = mw();
    switchTo(1);
    // In French the notebook count reads "0 Blocs-notes"; the records label is "1 ", then the
    // column title, then "(s)".
    EXPECT_EQ(w.STNbrTheme->text(), "0 Blocs-notes");
    EXPECT_TRUE(w.STDateC->text().startsWith(TEditFieldModule::StrCreationDate));
    EXPECT_TRUE(w.STNbrRecords->text().startsWith("1 "));
    EXPECT_TRUE(w.STNbrRecords->text().endsWith(TListBoxModule::StrColumnTitle1 + "(s)"));
    switchTo(0);
    EXPECT_EQ(w.STNbrTheme->text(), "0 Notebooks");
}

TEST(Langage, NotebookListKeepsRowsTagsAndSelection)
{
    RunOpenEvent();
    QTreeWidget* list = mw().LBNotebook;
    // Three rows, each with a password tag in column 0 and a load state in column 1; the second is
    // marked loaded and selected.
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
        auto* row = new QTreeWidgetItem(list, {QString::fromLatin1(name), QStringLiteral("/n/") + name + ".bef"});
        row->setData(0, Qt::UserRole, QStringLiteral("psw-") + name);
        row->setData(1, Qt::UserRole, QStringLiteral("not loaded"));
    }
    list->topLevelItem(1)->setData(1, Qt::UserRole, QStringLiteral("loaded"));
    list->topLevelItem(1)->setSelected(true);
    switchTo(1);
    ASSERT_EQ(list->topLevelItemCount(), 3);
    const char* names[] = {"Alpha", "Beta", "Gamma"};
    // After the switch every row keeps its text, path, tag and selection, and the count label
    // counts the three rows in French.
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        EXPECT_EQ(row->text(0), names[i]);
        EXPECT_EQ(row->text(1), QStringLiteral("/n/") + names[i] + ".bef");
        EXPECT_EQ(row->data(0, Qt::UserRole).toString(), QStringLiteral("psw-") + names[i]);
        EXPECT_EQ(row->isSelected(), i == 1);
    }
    EXPECT_EQ(list->topLevelItem(1)->data(1, Qt::UserRole).toString(), "loaded");
    EXPECT_EQ(mw().STNbrTheme->text(), "3 Blocs-notes");
    EXPECT_EQ(list->headerItem()->text(0), "Blocs-notes");
}

TEST(Langage, DefaultCollectionNameFollowsTheLanguage)
{
    RunOpenEvent();
    struct Case {
        const char* name;
        const char* french;
    };
    // The English default name becomes the French default, while a name the user chose, "Travail",
    // stays in both languages.
    const Case cases[] = {{"", "Collection_Sans_Titre"},
                          {"Collection_No_Title", "Collection_Sans_Titre"},
                          {"Travail", "Travail"}};
    for (const Case& c : cases) {
        switchTo(0);
        TamsaNotes::CollectIon_Name = QString::fromUtf8(c.name);
        switchTo(1);
        EXPECT_EQ(TamsaNotes::CollectIon_Name, QString::fromUtf8(c.french)) << c.name;
        EXPECT_EQ(mw().LabelCollectionName->text(), QString::fromUtf8(c.french));
        EXPECT_EQ(TamsaNotes::DefaultCollection_Name, "Collection_Sans_Titre");
    }
    // The last case left "Travail", and switching back to English keeps it.
    switchTo(0);
    EXPECT_EQ(TamsaNotes::CollectIon_Name, "Travail");
}

TEST(Langage, ToolHelpTags)
{
    RunOpenEvent();
    MW& w = mw();
    switchTo(1);
    // The two lock buttons share one help tag, and the first-run window's Create button shares the
    // main window's New tag.
    EXPECT_EQ(w.BBLockedUnlocked->toolTip(), "Vérouille/Dévérouille le bloc-note");
    EXPECT_EQ(w.BBLockUnlock->toolTip(), w.BBLockedUnlocked->toolTip());
    EXPECT_EQ(w.BBCheckUpdate->toolTip(), "Vérifier les mises à jour");
    EXPECT_EQ(wInformations().BBCreate->toolTip(), w.BBNewData->toolTip());
    EXPECT_EQ(wInformations().BBLoad->toolTip(), "Ajouter un bloc-note");
    EXPECT_EQ(Outils::StrBBCPsw, "Copier ce mot de passe dans le presse-papiers");
    EXPECT_EQ(w.SubjectTitle->toolTip(), "Libellé du sujet");
    EXPECT_EQ(pswDlg().BBStop->toolTip(), "Quitter l'application");
    EXPECT_EQ(pswDlg().PBCancel->text(), "Annuler");
    // Language 2 keeps the French help tags and the find dialog's French title.
    switchTo(2);
    EXPECT_EQ(w.BBOpen->toolTip(), "Ajouter un bloc-note");
    EXPECT_EQ(findDlg().StrTitle, "Trouver");
}

// The toolkit's own texts follow the language: a French start asks its questions with the
// buttons in French.
TEST(Langage, FrenchStartAsksInFrench)
{
    SystemInfo::SetAutoLangageForTests(QStringLiteral("1"));
    RunOpenEvent();
    app().SomeThingHasChanged = true;
    // The real message box, answered as the user answers it.
    auto scripted = setModal(std::make_unique<QtModal>());
    QStringList buttons;
    QTimer user;
    // Every 20 ms the timer looks for an active message box, keeps its button captions without
    // their '&' marks and clicks Cancel, as a user would; without it the box would wait forever.
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* b : box->buttons())
            buttons << b->text().remove(QLatin1Char('&'));
        box->button(QMessageBox::Cancel)->click();
    });
    user.start(20);
    // With SomeThingHasChanged set, Open asks to save the changes first.
    app().MenuBar()->Item(QStringLiteral("MenuOpen"))->trigger(); // asks to save the changes first
    setModal(std::move(scripted));
    // Sorted, so the order of the box's buttons does not matter; Cancel leaves the notebook still
    // marked changed.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Annuler", "Non", "Oui"}));
    EXPECT_TRUE(app().SomeThingHasChanged);

    // Back in English the toolkit speaks English again.
    switchTo(0);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
    // Cleared so that no unsaved change is left behind after the test.
    app().SomeThingHasChanged = false;
}

TEST(Langage, PreferencesLanguagePopUp)
{
    SystemInfo::SetAutoLangageForTests(QStringLiteral("1"));
    RunOpenEvent();
    PrefsDlg& d = prefsDlg();
    // Fills the pop-up: index 0 Automatic, 1 English, 2 French, here in French captions with
    // Automatic chosen.
    AutoLangModule::SetPrefsLangage();
    ASSERT_EQ(d.PPLangage->count(), 3);
    EXPECT_EQ(d.PPLangage->itemText(0), "Automatique");
    EXPECT_EQ(d.PPLangage->itemText(1), "Anglais");
    EXPECT_EQ(d.PPLangage->itemText(2), "Français");
    EXPECT_EQ(d.PPLangage->currentIndex(), 0);

    // Choosing English switches the whole interface at once and refills the pop-up.
    d.PPLangage->setCurrentIndex(1);
    EXPECT_FALSE(AutoLangModule::Automatic);
    EXPECT_EQ(TamsaBasic::Langage, 0);
    EXPECT_EQ(menu("FichierMenu"), "&File");
    EXPECT_EQ(d.PPLangage->itemText(0), "Automatic");
    EXPECT_EQ(d.PPLangage->currentIndex(), 1);
    EXPECT_EQ(d.windowTitle(), "Preferences");

    // Back to Automatic: the system's French.
    d.PPLangage->setCurrentIndex(0);
    EXPECT_TRUE(AutoLangModule::Automatic);
    EXPECT_EQ(TamsaBasic::Langage, 1);
    EXPECT_EQ(menu("FichierMenu"), "&Fichier");
    EXPECT_EQ(d.PPLangage->currentIndex(), 0);
    EXPECT_FALSE(d.isVisible());
}

TEST(Langage, RecentsFollowTheLanguage)
{
    RunOpenEvent();
    // The recent item is recaptioned only once a notebook was met.
    switchTo(1);
    EXPECT_NE(menu("MenuRecent"), "Ouvrir un bloc-note récent");
    // Once a row is listed, the next switch recaptions the item; language 2 has its own caption
    // but keeps the French rename text.
    new QTreeWidgetItem(mw().LBRecents, {QStringLiteral("Travel"), QStringLiteral("/n/Travel.bef")});
    switchTo(1);
    EXPECT_EQ(menu("MenuRecent"), "Ouvrir un bloc-note récent");
    EXPECT_EQ(wRecents().PBErasePSW->text(), "Effacer les mots de passe de la session");
    switchTo(2);
    EXPECT_EQ(menu("MenuRecent"), "Letzte Datei öffnen");
    EXPECT_EQ(ModMenuRecents::StrRenameNoteBook, "Renommer le bloc-note courant");

    // A recents window on show is shown again, so that it takes its new title.
    wRecents().show();
    bool reshown = false;
    testModal().OnShowModal("WRecents", [&reshown](QWidget*) { reshown = true; });
    switchTo(0);
    EXPECT_TRUE(reshown);
    EXPECT_FALSE(wRecents().isVisible());
}

// Dialogs the start does not show are made when first used, in the language of that moment.
TEST(Langage, DialogsMadeLaterTakeTheLanguageOfTheirMaking)
{
    RunOpenEvent();
    // After the open event none of these dialogs exists yet.
    EXPECT_EQ(prefsDlgIfMade(), nullptr);
    EXPECT_EQ(pswDlgIfMade(), nullptr);
    EXPECT_EQ(winRecentsIfMade(), nullptr);
    EXPECT_EQ(wFindNoteBooksIfMade(), nullptr);
    EXPECT_EQ(wRecentsIfMade(), nullptr);
    EXPECT_EQ(existingSearchResults(), nullptr);
    // French is chosen before the dialogs are first fetched, so each is made in French.
    switchTo(1);
    const std::pair<QString, const char*> texts[] = {
        {prefsDlg().PBOrgRecentsFiles->text(), "Organisation des blocs-notes"},
        {prefsDlg().CBUpdAtStart->text(), "Vérifier les mises à jour au démarrage"},
        {prefsDlg().PBCancel->text(), "Annuler"},
        {winRecents().windowTitle(), "Organisation des blocs-notes"},
        {winRecents().PBNoDefaultRecent->text(), "Pas de bloc-note au démarrage"},
        {wFindNoteBooks().PBSelect->text(), "Sélectionnez un répertoire"},
        {pswDlg().PBOther->toolTip(), "Permet de choisir un autre fichier"},
        {aboutDlg().STemailTo->text(), "Suggestions et remarques, écrivez à:"},
        {wRecents().PBErasePSW->text(), "Effacer les mots de passe de la session"},
        {windowSearchResults().STHelp->text(), "Cliquez sur une occurence\npour trouver le sujet."},
        {wInformations().BBCreate->toolTip(), "Créer un nouveau bloc-note"},
    };
    for (const auto& [shown, expected] : texts)
        EXPECT_EQ(shown, QString::fromUtf8(expected));
    // The find dialog takes its texts only when shown, so it is shown, read and hidden.
    findDlg().show(); // it takes its texts as it shows
    EXPECT_EQ(findDlg().windowTitle(), "Trouver");
    EXPECT_EQ(findDlg().CBInNote->text(), "Dans les notes");
    findDlg().hide();
    // Made, they follow the next change.
    switchTo(0);
    // Once made, the dialogs follow the next switch back to English.
    EXPECT_EQ(prefsDlg().PBOrgRecentsFiles->text(), "Notebooks organisation");
    EXPECT_EQ(winRecents().windowTitle(), "Notebooks organisation");
    EXPECT_EQ(pswDlg().PBOther->toolTip(), "Allows to select another file");
    EXPECT_EQ(wRecents().PBErasePSW->text(), "Delete passwords of the session");
    EXPECT_EQ(windowSearchResults().STHelp->text(), "Click on a occurence\nto find the topic.");
    // Without its calibration.
    EXPECT_FALSE(prefsDlg().GBScaling->isVisibleTo(&prefsDlg()));
    EXPECT_EQ(prefsDlg().height(), prefsDlg().PBOk->y() + prefsDlg().PBOk->height() + 20);
}
