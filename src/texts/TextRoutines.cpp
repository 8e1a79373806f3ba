// The text routines that the dispatcher runs, for the controls they caption.
#include "app/MainMenuBar.h"
#include "app/TamsaBasic.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "notebooks/NotebookWindows.h"
#include "notebooks/TCollection.h"
#include "platform/Modal.h"
#include "prefs/PrefsDlg.h"
#include "records/PswDlg.h"
#include "editor/TEditField.h"
#include "links/DrawerWindow.h"
#include "texts/AutoLangModule.h"
#include "texts/Langage.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"
#include "texts/TextTables.h"
#include "texts/UiTexts.h"
#include "texts/WindowTexts.h"
#include "update/TSUUpdater.h"
#include "update/UpdateDlg.h"
#include "update/WLoadUpdate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace TamsaNotes {

void SetLangageNotes()
{
    // SetTexts fills this module's strings for lang. CaptionLangage then picks the language the
    // captions below are shown in. For a language the table lacks, that is the language they
    // already hold.
    const qint32 lang = TamsaBasic::Langage;
    SetTexts(NotesTexts(), lang);
    // Only English and French rebuild StrThema from the new StrBlocNote with a trailing tab. For
    // example, "Notebooks" becomes "Notebooks\t", which SetLangage splits into the two heading
    // labels. Other languages keep StrThema as SetTexts left it.
    if (lang == 0 || lang == 1)
        StrThema = StrBlocNote + QLatin1Char('\t');
    MW& w = mw();
    // Each entry is a target followed by its English and French words. The target is a menu item
    // found by name or a control's help tag, with the controls reached through mw() and drawer().
    SetCaptions(
        {
            {MenuText("MenuNewData"), u"New block-note", u"Nouveau bloc-note"},
            {MenuText("MenuAddRecord"), u"Add a topic", u"Nouveau sujet"},
            {MenuText("MenuOpen"), u"Open", u"Ouvrir"},
            {MenuText("MenuMerge"), u"Merge with notebook...", u"Fusion avec un boc-note..."},
            {MenuText("MenuSave"), u"Save", u"Enregistrer"},
            {MenuText("MenuSaveAs"), u"Save As...", u"Enregistrer sous..."},
            {MenuText("MenuPageSetUp"), u"Page setup", u"Mise en page"},
            {MenuText("MenuPrint"), u"Print selected topics", u"Impression des sujets sélectionnés"},
            {MenuText("EditUndo"), u"Undo", u"Annuler"},
            {MenuText("EditCut"), u"Cut", u"Couper"},
            {MenuText("EditCopy"), u"Copy", u"Copier"},
            {MenuText("EditPaste"), u"Paste", u"Coller"},
            {MenuText("EditEffacer"), u"Erase", u"Effacer"},
            {MenuText("EditSelectAll"), u"Select All", u"Tout Sélectionner"},
            {MenuText("FindMenu"), u"Find", u"Rechercher"},
            {MenuText("MenuChangePsw"), u"Change password", u"Changer le mot de passe"},
            {MenuText("MenuFindNotebook"), u"Search for notebooks", u"Chercher les blocs-notes"},
            {HelpTag(w.STFileName), u"Note file name", u"Nom de la note"},
            {HelpTag(w.STDateC), u"Topic creation date", u"Date de création du sujet"},
            {HelpTag(w.STDateM), u"Topic modification date", u"Date de modification du sujet"},
            {HelpTag(w.STModifDate), u"Note modification date", u"Date de modification de la note"},
            {HelpTag(w.DTProg), u"Show/hide the applications drawer", u"Montre/cache le tiroir applications"},
            {HelpTag(drawer().PBAdd), u"Add an application short-cut in this drawer",
             u"Ajoute un racourci d'application dans ce tiroir"},
            {HelpTag(drawer().STApp), u"Drawer for applications short-cut", u"Tiroir pour les racourcis d'applications"},
        },
        CaptionLangage(NotesTexts(), lang));
    // Runs after SetTexts, so notebook windows that already exist read the new strings.
    TamsaBasic::RelabelMadeNotesWindows();
    // The menu captions depend on state as well as language. A locked notebook shows StrUnLocked
    // and an encrypted one StrPublic, so a language change keeps each item matched to the current
    // state.
    SetMenuCaption(QStringLiteral("MenuLockUnlock"), w.SaisieLocked ? StrUnLocked : StrLocked);
    SetMenuCaption(QStringLiteral("MenuPublicPrivate"), w.CryptageActif ? StrPublic : StrPrivate);

    // A shown recents window takes its new title when shown again.
    if (WRecents* recents = wRecentsIfMade(); recents && recents->isVisible()) {
        // Hiding the window first lets ShowModal start from a hidden window and show it again with
        // its new title. A recents window that was never made, or is not shown, is left alone.
        recents->hide();
        modal().ShowModal(recents);
    }
    // The title field's help tag takes the new language even while the field holds typed text.
    w.SubjectTitle->setToolTip(StrNewSubjectHelpTag);
    // Only an empty name or a default name in English or French is replaced. For example,
    // "Collection_Sans_Titre" becomes the new default, while a name the user typed stays as it is.
    DefaultCollection_Name = StrDefault_Collection_Name;
    if (CollectIon_Name.isEmpty() || CollectIon_Name == u"Collection_No_Title"
        || CollectIon_Name == u"Collection_Sans_Titre")
        CollectIon_Name = DefaultCollection_Name;
    // Counts top-level rows only, then builds the label in the new words. Three rows give "3 "
    // followed by StrBlocNote.
    w.STNbrTheme->setText(NotebookCountText(w.LBNotebook->topLevelItemCount()));
    w.LabelCollectionName->setText(CollectIon_Name);
}

} // namespace TamsaNotes

namespace Outils {

void SetToolsLangage()
{
    // The help tags use ToolTexts' caption language, and the module's own strings are set after
    // them.
    const qint32 lang = TamsaBasic::Langage;
    MW& w = mw();
    SetCaptions(
        {
            {HelpTag(w.BBNewData), u"Create a new notebook", u"Créer un nouveau bloc-note"},
            {HelpTag(w.BBLockedUnlocked), u"Lock/Unlock notebook", u"Vérouille/Dévérouille le bloc-note"},
            {HelpTag(w.BBOpen), u"Add a notebook", u"Ajouter un bloc-note"},
            {HelpTag(w.BBSave), u"Save current notebook", u"Enregistrer le bloc-note courant"},
            {HelpTag(w.BBSaveAs), u"Save current notebook As...", u"Enregistrer le bloc-note courant sous..."},
            {HelpTag(w.BBPublicPrivate), u"Make the notebook public or private...",
             u"Défini le bloc-note comme publique ou privé..."},
            {HelpTag(w.BBPrint), u"Print the selected topics", u"Imprimer les sujets sélectionnés"},
            {HelpTag(w.BBAddRecord), u"Add a subject", u"Ajouter un sujet"},
            {HelpTag(w.BBFind), u"Find a string", u"Trouver une chaîne"},
            {HelpTag(w.BBHelp), u"Zephlorium Help", u"Aide de Zephlorium"},
            {HelpTag(w.BBPrefs), u"Open preferences", u"Ouvrir les préférences"},
            {HelpTag(w.BBRecents), u"Open a recent notebook", u"Ouvrir un bloc-note récent"},
            {HelpTag(w.BBCheckUpdate), u"Checking for update", u"Vérifier les mises à jour"},
        },
        CaptionLangage(ToolTexts(), lang));
    // Copies the help tag that SetCaptions just set, so the two lock buttons show the same tag. It
    // must come after SetCaptions, or it would copy the old text.
    w.BBLockUnlock->setToolTip(w.BBLockedUnlocked->toolTip());
    SetTexts(ToolTexts(), lang);
    // Must follow SetTexts, so an informations window that already exists takes the row buttons'
    // new help texts. With no such window, nothing is done.
    if (WInformations* informations = wInformationsIfMade())
        informations->TakeToolTips();
}

} // namespace Outils

namespace ModMenuRecents {

void SetLangageRecent()
{
    SetTexts(RecentTexts(), TamsaBasic::Langage);
    if (WRecents* recents = wRecentsIfMade())
        recents->PBErasePSW->setText(StrErasePSWList); // a window made later takes it as it is made
    // With an empty recents list, the Open Recent item keeps whatever caption it has.
    if (mw().LBRecents->topLevelItemCount() > 0)
        SetMenuCaption(QStringLiteral("MenuRecent"), MenuOpenRecentText);
}

} // namespace ModMenuRecents

namespace SparkleModule {

void SetLangageSparkle()
{
    const qint32 lang = TamsaBasic::Langage;
    // Each window is made (hidden) the first time its caption is set here, in this order.
    WLoadUpdate& load = wLoadUpdate();
    // These entries carry a fourth, German word, so lang 2 gets German here, unlike the
    // two-language tables of the other routines.
    SetCaptions({{Caption(load.PBGo), u"Download the update", u"Télécharger la mise à jour", u"Laden Sie das Update"},
                 {Caption(load.PBUpdate), u"Do update", u"Faire la mise à jour", u"Zur Aktualisierung"},
                 {WindowTitle(&load), u"Downloading", u"Téléchargement", u"Herunterladen"}},
                lang);
    // Set after the download window's captions and before RelabelMadeUpdateWindows, so the update
    // windows that step relabels read the new strings.
    SetTexts(SparkleTexts(), lang);
    SetCaptions({{MenuText("MenuCheckUpdate"), u"Check for update", u"Vérifier les mises à jour", u"Nach Updates suchen"}},
                lang);
    TamsaBasic::RelabelMadeUpdateWindows();
    // Like the download window, this dialog is made the first time it is referenced here.
    UpdateDlg& check = updateDlg();
    SetCaptions({{WindowTitle(&check), u"Checking update", u"Vérification des mises à jour", u"Update-Prüfung aus"},
                 {Caption(check.PBOk), u"Ok", u"Ok", u"Ok"},
                 {Caption(check.PBYes), u"Yes", u"Oui", u"Ja"},
                 {Caption(check.PBNo), u"No", u"Non", u"Nein"},
                 {Caption(check.PBAbort), u"Abort", u"Abandonner", u"Aufgeben"},
                 {WindowTitle(&wEventLog()), u"Events Log", u"Registre des événements", u"Bericht der Ereignisse"}},
                lang);
}

} // namespace SparkleModule

namespace AutoLangModule {

void SetPrefsLangage()
{
    PrefsDlg& d = prefsDlg();
    // FillingLangage stays true while the rows are rebuilt and one is selected. Both clear() and
    // setCurrentIndex change the pop-up's current index, which QComboBox reports by signal.
    d.FillingLangage = true;
    d.PPLangage->clear();
    d.PPLangage->addItem(TamsaBasic::AutomaticLangage);
    d.PPLangage->addItem(TamsaBasic::EnglishLangage);
    d.PPLangage->addItem(TamsaBasic::FrenchLangage);
    // A language with no row of its own (German) selects none.
    const qint32 row = Automatic ? 0 : TamsaBasic::Langage + 1;
    // Automatic gives row 0, English (0) gives row 1 and French (1) gives row 2. German (2) would
    // be row 3, which is past the three rows, so -1 leaves no row selected.
    d.PPLangage->setCurrentIndex(row >= 0 && row < d.PPLangage->count() ? row : -1);
    d.FillingLangage = false;
}

} // namespace AutoLangModule
