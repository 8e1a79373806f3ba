/*
 * Relabels the dialogs and windows in the current language, splitting each window's captions into
 * shares by text routine: dispatcher, shell, notebook side and update. Relabel applies every share
 * to a window just made. The RelabelMade functions apply one routine's share to the windows that
 * already exist, skipping any not yet made.
 */
#include "texts/WindowTexts.h"

#include "app/AboutDlg.h"
#include "app/TamsaBasic.h"
#include "mainwindow/Controls.h"
#include "notebooks/NotebookWindows.h"
#include "prefs/PrefsDlg.h"
#include "records/PswDlg.h"
#include "texts/Maker.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"
#include "texts/TextTables.h"
#include "texts/UiTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace TamsaBasic {

namespace {

// The language of the notebook side's two-language captions (the notes' texts hold it).
qint32 notesCaptionLangage()
{
    // For Langage 2, this reads what the notes variables hold now, so the notebook captions follow
    // the last English or French pass.
    return CaptionLangage(TamsaNotes::NotesTexts(), Langage);
}

// The organiser button's caption, also the organiser window's title.
UiText organisation(std::function<void(const QString&)> set)
{
    // Notes shares pass notesCaptionLangage, which only yields 0 or 1, so a German text here would
    // never be picked.
    return {std::move(set), u"Notebooks organisation", u"Organisation des blocs-notes"};
}

template <typename W, typename Relabelling>
void ifMade(W* window, Relabelling relabel)
{
    // A null pointer means the window was never made, and it is skipped.
    if (window)
        relabel(*window);
}

// The dispatcher's share.
void basic(AboutDlg& about)
{
    about.STmailName->setText(QString::fromUtf16(Maker::ContactName));
}

void basic(PrefsDlg& prefs)
{
    // These copy the shell variables' current values, so the buttons change language only after
    // ShellTexts has been applied.
    prefs.PBOk->setText(StrOk);
    prefs.PBCancel->setText(StrCancel);
    prefs.CBShowDrawer->setText(StrCBShowDrawer);
}

// The shell's share. The line keeps its own German text in any other language.
void shell(AboutDlg& about)
{
    SetCaptions({{LabelText(about.STemailTo), u"Suggestions and comments, write to:",
                  u"Suggestions et remarques, écrivez à:"}},
                Langage);
}

// The notebook side's share.
void notes(PrefsDlg& prefs)
{
    SetCaptions({organisation(Caption(prefs.PBOrgRecentsFiles))}, notesCaptionLangage());
}

void notes(PswDlg& psw)
{
    SetCaptions(
        {
            {HelpTag(psw.PBShowHide), u"Show/hide your typed password", u"Montre/cache le mot de passe que vous tapez"},
            {HelpTag(psw.PBOther), u"Allows to select another file", u"Permet de choisir un autre fichier"},
            {HelpTag(psw.BBStop), u"Quit application", u"Quitter l'application"},
        },
        notesCaptionLangage());
}

void notes(WFindNoteBooks& find)
{
    SetCaptions({{Caption(find.PBSelect), u"Select a folder", u"Sélectionnez un répertoire"}}, notesCaptionLangage());
}

void notes(WinRecents& organiser)
{
    SetCaptions({{Caption(organiser.PBNoDefaultRecent), u"No notebook at start", u"Pas de bloc-note au démarrage"},
                 organisation(WindowTitle(&organiser))},
                notesCaptionLangage());
    organiser.PBOk->setText(StrOk);
    organiser.PBCancel->setText(StrCancel);
}

// The update texts' share.
void update(PrefsDlg& prefs)
{
    // Passes Langage itself rather than the notes caption language, so this caption is the one
    // that takes its German text.
    SetCaptions({{Caption(prefs.CBUpdAtStart), u"Check for updates at start", u"Vérifier les mises à jour au démarrage",
                  u"Nach Updates beim Start"}},
                Langage);
}

} // namespace

void Relabel(AboutDlg& about)
{
    basic(about);
    shell(about);
}

void Relabel(PrefsDlg& prefs)
{
    basic(prefs);
    notes(prefs);
    update(prefs);
}

void Relabel(PswDlg& psw)
{
    notes(psw); // its own texts it takes as it is made
}

void Relabel(WFindNoteBooks& find)
{
    notes(find);
}

void Relabel(WinRecents& organiser)
{
    notes(organiser);
}

void RelabelMadeWindows()
{
    ifMade(aboutDlgIfMade(), [](AboutDlg& w) { basic(w); });
    ifMade(prefsDlgIfMade(), [](PrefsDlg& w) { basic(w); });
    // The password dialog relabels its own texts with its own method rather than with a share from
    // here.
    ifMade(pswDlgIfMade(), [](PswDlg& w) { w.SetPswLangage(); });
}

void RelabelMadeShellWindows()
{
    ifMade(aboutDlgIfMade(), [](AboutDlg& w) { shell(w); });
}

void RelabelMadeNotesWindows()
{
    ifMade(prefsDlgIfMade(), [](PrefsDlg& w) { notes(w); });
    ifMade(pswDlgIfMade(), [](PswDlg& w) { notes(w); });
    ifMade(wFindNoteBooksIfMade(), [](WFindNoteBooks& w) { notes(w); });
    ifMade(winRecentsIfMade(), [](WinRecents& w) { notes(w); });
}

void RelabelMadeUpdateWindows()
{
    ifMade(prefsDlgIfMade(), [](PrefsDlg& w) { update(w); });
}

} // namespace TamsaBasic
