// The record editor's text routines.
#include "app/TamsaBasic.h"
#include "mainwindow/MW.h"
#include "texts/EditorTexts.h"
#include "texts/TextTable.h"

#include <initializer_list>

namespace {
// English (0) or French (1); any other language keeps the texts.
void setTexts(std::initializer_list<LangText> texts)
{
    // The initializer list's elements live as long as the parameter, so the span over them stays
    // valid for the whole SetTexts call; each entry pairs a string's address with its English and
    // French texts.
    SetTexts(std::span(texts.begin(), texts.size()), TamsaBasic::Langage);
}
} // namespace

namespace TEditFieldModule {

// Overwrites the editor's shared strings for TamsaBasic::Langage; StrTextP and StrTextM take the
// same words.
void SetLangageTEditFIeld()
{
    // StrTextNotStorable is the notice a store shows once characters the notebook cannot hold were
    // replaced by "?"; StrCreationDate and StrModificationDate are put before the dates in the
    // record's text dump.
    setTexts({
        {&StrCut, u"Cut", u"Couper"},
        {&StrCopy, u"Copy", u"Copier"},
        {&StrPaste, u"Paste", u"Coller"},
        {&StrTextP, u"Text size ", u"Taille du texte "},
        {&StrTextM, u"Text size ", u"Taille du texte "},
        {&StrDataLocked, u"Your data are locked.", u"Vos données sont vérouillées."},
        {&StrInvalidPath, u"The file location has changed or the path is invalid !",
         u"L'endroit où le fichier est stoké a changé ou le chemin n'est pas valable !"},
        {&StrLocate, u"Do you wish to relocate this file ?", u"Voulez-vous réactualiser le chemin du fichier ?"},
        {&StrTextNotStorable,
         u"Some characters cannot be stored in a notebook (only the letters of Western European languages, "
         u"digits and common signs): each was replaced by \"?\".",
         u"Certains caractères ne peuvent pas être enregistrés dans un bloc-note (seulement les lettres des "
         u"langues d'Europe de l'Ouest, les chiffres et les signes courants) : chacun a été remplacé par "
         u"\"?\"."},
        {&StrUrlTitle, u"URL", u"URL"},
        {&StrEPswTitle, u"Password", u"Mot de passe"},
        {&StrCreationDate, u"Creation date: ", u"Date de création: "},
        {&StrModificationDate, u"Modification date:", u"Date de modification:"},
    });
}

} // namespace TEditFieldModule

namespace TListBoxModule {

// Sets the topic list's texts and then renames its columns, so the list header follows the
// language at once.
void SetLangageTListBoxModule()
{
    // DoAddOrModif joins StrWidth, the subject, StrDoublon, a line break and StrAgree into its
    // question, so the blanks inside these strings matter: with the subject Bank it reads "With
    // Bank you will create a doubled subject." and then "Do you agree ?".
    setTexts({
        {&StrColumnTitle1, u"Topics", u"Sujets"},
        {&StrWidth, u"With ", u"Avec "},
        {&StrDoublon, u" you will create a doubled subject.", u" vous allez créer un doublon."},
        {&StrAgree, u"Do you agree ?", u"Êtes-vous d'acord ?"},
        {&StrDeleteSubject, u"Delete topic", u"Effacer le sujet "},
        {&StrCutSubject, u"Cut topic ", u"Couper le sujet "},
        {&StrCopySubject, u"Copy topic ", u"Copier le sujet "},
        {&StrPasteSubject, u"Paste subject ", u"Coller le sujet "},
    });
    // RenameColumns copies StrColumnTitle1 into the list's second column title, so it must run
    // after setTexts; a list with no column is left as it is.
    mw().RenameColumns();
}

} // namespace TListBoxModule
