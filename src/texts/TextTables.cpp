/*
 * Holds one static text table per module, each entry pairing a pointer to a QString variable with
 * its English, French and optional German texts, and hands each table out as a span. Callers pass
 * a span and a language index to SetTexts, which writes only the non-null texts, or to
 * CaptionLangage, which probes the first entry. Entries written without a German text get the null
 * default from LangText, so a German pass leaves those variables as they were. The password texts
 * also have their own setter, which reads the global interface language and applies only English
 * or French.
 */
#include "texts/TextTables.h"

#include "app/TamsaBasic.h"
#include "records/NotebookFile.h"
#include "records/NotebookState.h"
#include "texts/CryptTexts.h"
#include "texts/EditorTexts.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"
#include "texts/UpdateTexts.h"

namespace TamsaBasic {

// Shell texts for the about and preferences dialogs, the file errors and the common buttons. Only
// StrDiskFull has a German text, so SetTexts with language 2 changes that one variable, and every
// other entry keeps the English or French value it held. With 0 or 1, every entry is written.
// StrOk, StrCancel and StrCBShowDrawer are copied onto buttons by the window relabelling, which
// shows whatever they hold at that moment.
std::span<const LangText> ShellTexts()
{
    // A function-local static array is built once, on the first call, and the language makes that
    // first initialisation safe under concurrent calls. It then lives for the whole program, so
    // the returned span never dangles. The target pointers are taken at that first call, and each
    // pass writes the pointed-to variables in place.
    static const LangText t[] = {
        {&AboutDlgTitle, u"About ", u"À propos de "},
        {&STVersionText, u"Version ", u"Version "},
        {&STLocalIPText, u"Local IP adress", u"Adresse IP locale"},
        {&STUpdateText, u"For updates, visit the site:", u"Pour les mises à jour visiter le site:"},
        {&AboutStr,
         u"     Zephlorium is an utility for taking notes, storing bookmarks, files and programs location, storing "
         u"password. All data can be saved crypted.\n"
         u"     Type F1 for access to the help file.\n"
         u"     Modification date: March 26, 2016.\n"
         u"     Creation date     : August 25th 2008.",
         u"     Zephlorium est un utilitaire pour prendre des notes, des favoris, des chemins de fichiers et de "
         u"programmes, des mots de passe. Toutes ces données peuvent être sauvegardées cryptées.\n"
         u"     Type F1 pour accéder au fichier d'aide.\n"
         u"     Date de modification: 26 mars 2016.\n"
         u"     Date de création       : 25 août 2008."},
        {&PrefsDlgTitle, u"Preferences", u"Préférences"},
        {&GBScalingCaption, u"Screen calibration", u"Étalonnage de l'écran"},
        {&STAskLenghtText, u"Set the red stroke length", u"Donnez la longueur du trait rouge"},
        {&MMUnits, u"mm", u"mm"},
        {&InchesUnits, u"inches", u"pouces"},
        {&InMMUnits, u"(in mm)", u"(en mm)"},
        {&InInchesUnits, u"(in inches)", u"(en pouces)"},
        {&STLangageText, u"Langage choice", u"Choix du langage"},
        {&AutomaticLangage, u"Automatic", u"Automatique"},
        {&EnglishLangage, u"English", u"Anglais"},
        {&FrenchLangage, u"French", u"Français"},
        {&StrCBShowDrawer, u"Show the Applications Drawer", u"Montrer le tiroir des applications"},
        {&STOrientationText, u"Paper orientation", u"Orientation du papier"},
        {&CBOrientationPortrait, u"Portrait", u"Portrait"},
        {&CBOrientationLandscape, u"Landscape", u"Paysage"},
        {&UnableToOpenFile, u"Unable to find file ", u"Impossible de trouver le fichier "},
        {&LookFileOnTheWeb, u"Try to locate the file on the web.", u"Essai pour localiser le fichier sur le web."},
        {&StrDestDoesNotExistError, u"Destination does not exist", u"La destination n'existe pas"},
        {&StrFileNotFound, u"File not found", u"Fichier introuvable"},
        {&StrAccessDenied, u"Access denied", u"Accès non autorisé"},
        {&StrNotEnoughMemory, u"Out of memory", u"Mémoire insuffisante"},
        {&StrFileInUse, u"File in use", u"Fichier en cours d'utilisation"},
        {&StrInvalidName, u"Invalid name", u"Nom invalide"},
        {&StrDiskFull, u"Disk full", u"Disque plein", u"Datenträger voll"},
        {&UnKnownError, u"Unknown error I/O ", u"Erreur inconnue E/S "},
        {&StrProgramBusy, u"Zephlorium is already running but busy; it takes your request once it is free.",
         u"Zephlorium est déjà ouvert mais occupé ; il traitera votre demande dès qu'il sera libre."},
        {&ReadFileError, u"Read error.", u"Erreur de lecture."},
        {&StrPrefsKeptAs, u"The damaged file was kept as ", u"Le fichier endommagé a été gardé sous "},
        {&StrPrefsLeftAsIs, u"The file could not be put aside: it was left as it is.",
         u"Le fichier n'a pas pu être mis de côté : il a été laissé tel quel."},
        {&Warning, u"Warning", u"Attention"},
        {&StrError, u"Error", u"Erreur"},
        {&StrSorry, u"Sorry...", u"Désolé..."},
        {&StrOk, u"Ok", u"Ok"},
        {&StrCancel, u"Cancel", u"Annuler"},
        {&LastWarningBeforeLiving, u"Do you want to save your changes ?", u"Voulez-vous enregistrer vos modifications ?"},
    };
    // The array converts to a span over all its entries, so adding or removing a line needs no
    // separate count kept in step.
    return t;
}

} // namespace TamsaBasic

namespace TamsaNotes {

// Notebook side texts. The first entry is the probe that CaptionLangage reads, so its English and
// French texts must differ. For interface language 2: if StrBlocNote holds the French text, the
// answer is 1; if it holds the English text, the answer is 0. Only StrNotebookFiles has a German
// text, so a German pass leaves the probe with its last English or French value, and the notebook
// side captions keep that language.
std::span<const LangText> NotesTexts()
{
    // An entry may move ahead of StrBlocNote only if its English and French texts also differ.
    // Texts carrying an @ or %1 marker keep that marker in each language's version.
    static const LangText t[] = {
        {&StrBlocNote, u"Notebooks", u"Blocs-notes"},
        {&StrDefault_Collection_Name, u"Collection_No_Title", u"Collection_Sans_Titre"},
        {&StrChangeCollectionName, u"Rename the notebooks collection", u"Renommer la collection de blocs-notes"},
        {&StrDeleteCollection, u"Delete the notebook collection", u"Effacer la collection de blocs-notes"},
        {&StrCreateAcollection, u"Create a new notebooks collection", u"Créer une nouvelle collection de blocs-notes"},
        {&StrSelectAcollection, u"Select a notebooks collection", u"Selectionner une collection de blocs-notes"},
        {&StrAskForCollectionName, u"Set the name of the collection of notebooks",
         u"Définissez le nom de la collection de blocs-notes"},
        {&StrNameExist, u"This name already exists.", u"Ce nom existe déjà."},
        {&StrInformations, u"Information", u"Informations"},
        {&StrInfos1, u"Your collection of notebooks is empty,\nyou must:", u"Votre collection de blocs-notes étant vide,\nvous devez:"},
        {&StrInfos2, u"Either create a notepad:", u"Soit créer un bloc-note:"},
        {&StrInfos3, u"Or open an existing notebook:", u"Soit ouvrir un bloc-note existant:"},
        {&StrSelectNotebooks, u"Select the notebooks", u"Sélectionnez les Blocs-Notes"},
        {&StrCurentFolder, u"Choosen folder", u"Répertoire choisi"},
        {&StrFilePath, u"Notebook path", u"Chemin du bloc-note"},
        {&StrRecentFilesLost, u"You really want to delete the list of recent files ?",
         u"Vous voulez vraiment effacer la liste des fichiers récents ?"},
        {&StrShouldBeLoaded, u"The notebook @ should be loaded.", u"Le boc-note @ devrait être chargé."},
        {&StrYouShouldSelect, u"You should select a notebook before making a merge",
         u"Vous devez sélectioner un bloc-note avant une fusion"},
        {&StrMergeOrLoad, u"Do you wish to merge with the notebook @ ?\nIf no, you simply simply load it.",
         u"Vous désirer fusionner avec le bloc-note @ ?\nSi non, vous l'ouvrez tout simplement."},
        {&StrInitFileName, u"Untitled", u"Sans_Titre"},
        {&StrSaveAction, u"Saving", u"Sauvegarde"},
        {&StrSaveLocation, u"Choose where to save of your notebook", u"Choisissez où sauvegarder votre bloc-note"},
        {&StrRenameAction, u"Rename the notebook", u"Renommer le bloc-note"},
        {&StrNewName, u"New notebook", u"Nouveau bloc-note"},
        {&StrShouldBeDifferentFrom, u"The new name shold be different from the old one",
         u"Le nouveau nom doit être différent de l'ancien"},
        {&StrWrongFileFormat, u"Wrong file format.", u"Fichier de format incorrect."},
        {&StrModifByOther,
         u"Caution, the file was modified by\nanother user since you load it.\nDo you still wish to save ?",
         u"Attention, le fichier a été modifié\ndepuis son chargement, par un autre utilisateur.\n"
         u"Voulez-vous poursuivre la sauvegarde ?"},
        {&StrForfile, u"File requesting a password : ", u"Fichier demandant un mot de passe : "},
        {&StrLocked, u"Lock", u"Vérouiller"},
        {&StrUnLocked, u"Unlocked", u"Dévérouiller"},
        {&StrPrivate, u"Make private", u"Rendre privé"},
        {&StrPublic, u"Make public", u"Rendre public"},
        {&StrSave, u"Save", u"Enregistrer"},
        {&StrNoSave, u"Don’t Save", u"Ne pas enregistrer"},
        {&StrNoSaveWarning, u"If you don't save, your changes will be lost.",
         u"Si vous n'enregistrez pas, vos modifications seront perdues."},
        {&StrVeryBadError, u"You are the victim of a near fatal mistake...",
         u"Vous êtes victime d'une erreur presque fatale..."},
        {&StrNewSubject, u"New topic", u"Nouveau sujet"},
        {&StrTypeNewSubject, u"Type the title of th new subject.", u"Tapez le titre du nouveau sujet."},
        {&StrNewSubjectHelpTag, u"Topic's label", u"Libellé du sujet"},
        {&StrDocument, u"Document/Application", u"Document/Application"},
        {&StrSelectAll, u"Select all for printing", u"Tout sélectionner pour l'impression"},
        {&StrSelectNone, u"Select none for printing", u"Ne rien sélectionner pour l'impression"},
        {&StrBackGroundColor, u"Background color", u"Couleur du fond"},
        {&StrIncreaseNoteHeight, u"Increase the note's height", u"Augmenter la hauteur de la note"},
        {&StrDecreaseNoteHeight, u"Decrease the note's height", u"Diminuer la hauteur de la note"},
        {&StrTheFilePath, u"Sorry, but he path ", u"Désolé, mais le chemin "},
        {&StrErrorNotSameOS, u" has not be defined by the same OS than the one in use.",
         u" n'a pas été défini par le même OS que celui utilisé maintenant."},
        {&StrInvalidComputerPath, u"The path was defined from a different computer !",
         u"Le chemin a été défini sur un autre ordinateur !"},
        {&StrDefinedFrom, u"Defined from ", u"Défini à partir de "},
        {&StrAppRemove, u"✕ Remove application", u"✕ Retirer l'application"},
        {&StrAddApp, u"✓ Add an application", u"✓ Ajouter une application"},
        {&StrUpApp, u"↑ Move application Up", u"↑ Remonter l'application"},
        {&StrDownApp, u"↓ Move application Down", u"↓ Descendre l'application"},
        {&StrNotAnApp, u"This file is not an application", u"Ce fichier n'est pas une application"},
        {&StrAlreadyInDrawer, u"This application is already in the list", u"Cette application est déjà dans la liste"},
        {&StrCannotStart, u"The program %1 could not be started: it is missing or cannot run",
         u"Le programme %1 n'a pas pu être lancé : il est absent ou ne peut pas s'exécuter"},
        {&StrNoTerminal,
         u"This application runs in a terminal, but none was found: the program x-terminal-emulator is not installed",
         u"Cette application s'exécute dans un terminal, mais aucun n'a été trouvé : le programme x-terminal-emulator "
         u"n'est pas installé"},
        {&StrColorChoice, u"Color choice", u"Choix des couleurs"},
        {&StrWindowColor, u"Window color", u"Couleur de la fenêtre"},
        {&StrStatColor, u"Text color", u"Couleur du texte"},
        {&StrFieldsChoice, u"Categories to be printed", u"Catégories à imprimer"},
        {&StrNotes, u"Note", u"Note"},
        {&StrDoc, u"Documentation", u"Documentation"},
        {&StrURLOrMail, u"Url/Mail", u"Url/Mail"},
        {&StrPsw, u"Password", u"Mot de passe"},
        {&StrCrypted, u"Crypted", u"Crypté"},
        {&StrUnCrypted, u"Not crypted", u"Non crypté"},
        {&StrBlockNoteName, u"Block-note name", u"Nom du bloc-note"},
        {&StrPrinterError, u"Sorry, no access  to the printer", u"Désolé, pas d'accès à une imprimante"},
        {&StrNotebookFiles, u"Notebooks", u"Carnets", u"Notizbücher"},
        {&StrMergeUntitled, u"Please save this notebook once before merging another notebook into it.",
         u"Enregistrez ce bloc-note une première fois avant d'y fusionner un autre bloc-note."},
        // Texts of the notebook reader's own refusals.
        {&StrDamagedFile, u"This notebook is damaged or incomplete.", u"Ce bloc-note est endommagé ou incomplet."},
        {&StrOlderCipher, u"This private notebook uses an old cipher that this version cannot read.",
         u"Ce bloc-note privé utilise un ancien chiffrement que cette version ne sait pas lire."},
    };
    // The span stays valid after the return because the array is static.
    return t;
}

} // namespace TamsaNotes

namespace CryptModule {

// Password and encryption texts. No entry has a German text, so only the English and French passes
// change these variables.
std::span<const LangText> CryptableTexts()
{
    // StrMergePrivateIntoPublic carries an @ marker in both languages. The long texts are split
    // into adjacent literals, which the compiler joins into one string.
    static const LangText t[] = {
        {&StrPswRequest, u"Password request", u"Demande de mot de passe"},
        {&StrPswTitle, u"New password", u"Nouveau mot de passe"},
        {&StrGoodPsw, u"This password is correct !", u"Ce mot de passe est correct !"},
        {&StrInvPsw, u"Invalid password !", u"Mot de passe non valable !"},
        {&StrCheckedPsw, u"Your password is confirmed !", u"Votre mot de passe est confirmé !"},
        {&StrNoPswMatch, u"The two passwords don't match !", u"Les deux mots de passe sont différents !"},
        {&StrWarningForPublic, u"The file is crypted, do you want really make the files public ?",
         u"Le fichier est crypté, vous voulez vraiment le rendre public ?"},
        {&StrBadPsw, u"This was a wrong password. Try again ?", u"Le mot de passe est incorrect. Un autre essai ?"},
        {&StrBadPswLastChance, u"This was a wrong password. Last chance, try again ?",
         u"Le mot de passe est incorrect. Une dernière chance pour essayer ?"},
        {&StrMergePrivateIntoPublic,
         u"The records of @ are enciphered. Merged into this public notebook they will be saved without a "
         u"password. Merge?",
         u"Les sujets de @ sont chiffrés. Fusionnés dans ce bloc-note public, ils seront enregistrés sans mot "
         u"de passe. Fusionner ?"},
        {&StrPswNotStorable,
         u"This password holds characters that a notebook cannot store (only the letters of Western "
         u"European languages, digits and common signs). Please type another password.",
         u"Ce mot de passe contient des caractères qu'un bloc-note ne peut pas enregistrer (seulement les "
         u"lettres des langues d'Europe de l'Ouest, les chiffres et les signes courants). Tapez un autre "
         u"mot de passe."},
    };
    return t;
}

// Applies this table in the global interface language only when that language is 0 or 1. For 2 or
// any other value nothing is written, and the variables keep their previous texts. SetTexts would
// give the same result here, since no entry has a German text.
void SetCryptableLangage()
{
    // Read once, so the test and the call see the same value.
    const qint32 lang = TamsaBasic::Langage;
    if (lang == 0 || lang == 1)
        SetTexts(CryptableTexts(), lang);
}

} // namespace CryptModule

namespace Outils {

// Help tags for the note, link, URL and password buttons. Every entry has only English and French,
// so in German these keep the text they held before.
std::span<const LangText> ToolTexts()
{
    // The first tag breaks into three lines through \n in both languages alike, so either version
    // shows the same line count.
    static const LangText t[] = {
        {&StrBBIDocHelpTag, u"Select a file to launch or\npressing the Shit Key\nSelect a folder to open",
         u"Sélectionner d'un fichier à lancer ou\nen appuyant sur la touche Shift\nSélectionner un dossier à ouvrir"},
        {&StrBBLDocHelpTag, u"Launch the file or open the folder selected",
         u"Lancer le fichier ou ouvrer le dossier sélectionné"},
        {&StrBBPNote, u"Add a note", u"Ajouter une note"},
        {&StrBBMNote, u"Delete this note", u"Effacer cette note"},
        {&StrBBPDoc, u"Add a link to a file or a folder", u"Ajouter le lien à un document, à un dossier"},
        {&StrBBMDoc, u"Delete this link to a file or a folder", u"Effacer ce lien à un document, à un dossier"},
        {&StrBBMUrl, u"Delete this URL", u"Effacer cette URL"},
        {&StrBBPUrl, u"Add an URL", u"Ajouter une URL"},
        {&StrBBMPsw, u"Delete this password", u"Effacer ce mot de passe"},
        {&StrBBPPsw, u"Add a password", u"Ajouter un mot de passe"},
        {&StrBBCPsw, u"Copy this password in the clipboard", u"Copier ce mot de passe dans le presse-papiers"},
        {&StrBBWUrl, u"Go to URL", u"Aller à cette URL"},
    };
    return t;
}

} // namespace Outils

namespace ModMenuRecents {

// Recent notebook menu and list texts. Nine of the ten entries have a German text, so a German
// pass rewrites all of them except StrRenameNoteBook.
std::span<const LangText> RecentTexts()
{
    // Example: SetTexts(RecentTexts(), 2) sets StrNewTry to its German text and leaves
    // StrRenameNoteBook with whatever English or French text it held.
    static const LangText t[] = {
        {&MenuOpenRecentText, u"Open a recent notebook", u"Ouvrir un bloc-note récent", u"Letzte Datei öffnen"},
        {&StrFileList, u"Recent notebooks list", u"Liste des blocs-notes récents", u"Neueste Dateien Liste"},
        {&StrWRecentsTitle, u"Recent Notebooks", u"Blocs-notes récents", u"Zuletzt geöffneten Dateien"},
        {&StrEraseFileList, u"Erase the recent notebooks list", u"Efface la liste des blocs-notes récents",
         u"Erase den letzten Dateilisten"},
        {&StrRecentFilesLost, u"You really want to delete the list of recent files ?",
         u"Vous voulez vraiment effacer la liste des fichiers récents ?",
         u"Sie wollen wirklich die Liste der zuletzt geöffneten Dateien löschen?"},
        {&StrErasePSWList, u"Delete passwords of the session", u"Effacer les mots de passe de la session",
         u"Löschen Passwörter der Sitzung"},
        {&StrSuppressNoteBook, u"Remove the current notebook", u"Retirer le bloc-note courant",
         u"Entfernen Sie die aktuelle Notebook"},
        // No German text: German keeps the text of the language before.
        {&StrRenameNoteBook, u"Rename the current notebook", u"Renommer le bloc-note courant"},
        {&StrNeedExt, u"The name of the theme must have the extension. bef",
         u"Le nom du theme doit comporter l'extension .bef", u"Der Name des Themas müssen die Erweiterung .bef"},
        {&StrNewTry, u"Retry ?", u"Nouvel essai ?", u"Wiederholen ?"},
    };
    return t;
}

} // namespace ModMenuRecents

namespace SparkleModule {

// Update check texts. All sixteen entries have English, French and German texts, so a pass in any
// of the three languages rewrites every variable. The English texts match the starting values in
// UpdateTexts.h, so an English pass restores those values.
std::span<const LangText> SparkleTexts()
{
    // StrBadFormat and StrOr are fragments whose leading and trailing spaces appear in every
    // language. StrUpdateOffer and StrUpToDate keep their %1 and %2 markers in each version.
    static const LangText t[] = {
        {&StrSparkleInitError, u"Failed to initialize Sparkle", u"Echec à l'initialisation de Sparkle",
         u"Fehler bei der Initialisierung von Sparkle"},
        {&StrNotWebConnected, u"You are not connected to a network.\nYou cannot check for update...",
         u"Vous n'êtes pas connectés à un réseau.\nVous ne pouvez vérifier les mises à jour...",
         u"Sie sind nicht mit einem Netzwerk verbunden sind.\nSie können nicht nach Updates suchen..."},
        {&StrVersionNumbers, u"Warging ! The version numbers", u"Attention ! Les numéros de version",
         u"Achtung! Die Versionsnummern"},
        {&StrBadFormat, u" are not well formatted", u" ne sont pas correctement formatés", u" nicht korrekt formatiert"},
        {&StrOr, u" or ", u" ou ", u" oder "},
        {&StrWebPatient, u"Please wait, searching for updates on the web...",
         u"Patientez SVP, recherche des mises à jour sur le web...", u"Bitte warten, Suche nach Updates im Internet..."},
        {&StrTheSearch, u"Research at:", u"La recherche à l'adresse:", u"Die Forschung an:"},
        {&StrNotASuccess, u"is unsuccessful. Do you want to continue ?", u"est infructueuse. Voulez-vous continuer ?",
         u"fehlgeschlagen ist. Wollen Sie fortfahren ?"},
        {&StrDescriptionFile, u"The description file:", u"Le fichier de description:", u"Die Beschreibungsdatei:"},
        {&StrWasNotFound, u" was not found.", u" n'a pas été trouvé.", u" wurde nicht gefunden."},
        {&StrDownloadNoSuccess, u"Warning ! Download is not successfull", u"Attention ! Le téléchargement n'est pas réussi",
         u"Achtung! Der Download ist nicht erfolgreich"},
        {&StrDownloadSuccess, u"Download is successfull", u"Le téléchargement est réussi", u"Der Download ist erfolgreich"},
        {&StrUpdateOffer, u"%1 is available (you have %2).\nDo you want to open its page?",
         u"%1 est disponible (vous avez la %2).\nVoulez-vous ouvrir sa page ?",
         u"%1 ist verfügbar (Sie haben %2).\nMöchten Sie die Seite öffnen?"},
        {&StrUpToDate, u"Zephlorium %1 is the latest version.", u"Zephlorium %1 est la dernière version.",
         u"Zephlorium %1 ist die neueste Version."},
        {&StrUpdateUnreachable, u"The update server cannot be reached. Please try again later.",
         u"Le serveur des mises à jour est injoignable. Veuillez réessayer plus tard.",
         u"Der Update-Server ist nicht erreichbar. Bitte versuchen Sie es später noch einmal."},
        {&StrUpdateRefused, u"The update information was refused: its signature is missing or wrong.",
         u"Les informations de mise à jour ont été refusées : leur signature manque ou est fausse.",
         u"Die Update-Informationen wurden abgelehnt: ihre Signatur fehlt oder ist falsch."},
    };
    return t;
}

} // namespace SparkleModule
