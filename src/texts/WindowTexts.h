#pragma once

class AboutDlg;
class PrefsDlg;
class PswDlg;
class WFindNoteBooks;
class WinRecents;

// The language texts of the windows made on first use: all of a window's texts as it is made,
// and each text routine's share of them at every language change once it exists.
namespace TamsaBasic {
void Relabel(AboutDlg& about);
void Relabel(PrefsDlg& prefs);
void Relabel(PswDlg& psw);
void Relabel(WFindNoteBooks& find);
void Relabel(WinRecents& organiser);

// Each routine's share, on the windows made so far.
void RelabelMadeWindows();       // the dispatcher's own: buttons, the password dialog
void RelabelMadeShellWindows();  // the shell's: the About box
void RelabelMadeNotesWindows();  // the notebook side's captions and help tags
void RelabelMadeUpdateWindows(); // the update box of the preferences
} // namespace TamsaBasic
