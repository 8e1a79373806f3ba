#include "texts/Langage.h"

#include "app/AboutDlg.h"
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/TamsaBasic.h"
#include "editor/TEditField.h"
#include "links/CommonPathsTexts.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "prefs/PrefsDlg.h"
#include "records/PswDlg.h"
#include "search/FindDlg.h"
#include "texts/EditorTexts.h"
#include "texts/Maker.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"
#include "texts/TextTables.h"
#include "texts/UiTexts.h"
#include "texts/WindowTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QPushButton>
#include <QTreeWidget>

namespace TamsaBasic {

namespace {

// The maker's addresses and the help file's name without its language part.
void SetMakerTexts()
{
    const QString site = QString::fromUtf16(Maker::SiteRoot);
    ZephoSiteMail = QString::fromUtf16(Maker::MailAddress);
    WebFolder = QStringLiteral("Zephlorium");
    HelpFileName = QStringLiteral("MacHelp");
    URLHelpFileName = site + QStringLiteral("/Contents/") + WebFolder + QStringLiteral("/MacHelp");
    ZephoSiteURL = site + QStringLiteral("/index.html");
    STCopyrightText = QString::fromUtf16(Maker::Copyright);
}

// The toolkit's own texts (standard buttons, file and colour dialogs) in the interface
// language, from Qt's translations; English needs none.
void SetToolkitLangage(qint32 lang)
{
    static QPointer<QTranslator> installed;
    static qint32 installedLangage = 0;
    if (lang == installedLangage && (installed || lang == 0))
        return;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installedLangage = lang;
    const char* code = lang == 1 ? "fr" : lang == 2 ? "de" : nullptr;
    if (!code)
        return;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (t->load(QStringLiteral("qtbase_") + QLatin1String(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(t);
    installed = t;
}

// The shell's texts, the menu titles and the Help menu's items.
void SetShellTexts(qint32 lang)
{
    SetTexts(ShellTexts(), lang);
    // A language without these texts shows them in the language they already hold.
    const qint32 shown = CaptionLangage(ShellTexts(), lang);
    SetCaptions(
        {
            {MenuText("FichierMenu"), u"&File", u"&Fichier"},
            {MenuText("EditMenu"), u"Edit", u"Édition"},
            {MenuText("AideMenu"), u"Help", u"Aide"},
            {MenuText("MenuTools"), u"Tools", u"Outils"},
            {MenuText("AidePreferences"), u"Preferences...", u"Préférences..."},
            {MenuText("AideHelp"), u"Zephlorium help...", u"Aide de Zephlorium..."},
            {MenuText("MenuShowHideTools"), u"Reset scrolling", u"Annuler le défilement"},
        },
        shown);
    RelabelMadeShellWindows();
    SetMenuCaption(QStringLiteral("AideApropos"), AboutDlgTitle + QStringLiteral("Zephlorium..."));
    const QString helpName = QStringLiteral("Zephlorium") + (shown == 1 ? QStringLiteral("French.pdf")
                                                                         : QStringLiteral("English.pdf"));
    HelpFileName += helpName;
    URLHelpFileName += helpName;
    // The Quit item follows the language, German included.
    SetCaptions({{MenuText("FileQuit"), u"Quit", u"Quitter", u"Beenden"}}, lang);
}

// A placeholder the window shows in the previous language takes the new one. Only a
// notebook never saved and a new record not yet listed show one; typed text stays.
void RelabelPlaceholders()
{
    MW& w = mw();
    const QString fileName = w.STFileName->text();
    if (w.CurrentFileAbsolutePath.isEmpty() && fileName != TamsaNotes::StrInitFileName
        && (fileName == u"Sans_Titre" || fileName == u"Untitled")) {
        w.STFileName->setText(TamsaNotes::StrInitFileName);
        w.STFileName->setToolTip(QString());
    }

    const QString subject = w.SubjectTitle->Text();
    if (!w.RecordFromList && subject != TamsaNotes::StrNewSubject
        && (subject == u"Nouveau sujet" || subject == u"New topic")) {
        w.SubjectTitle->noChange = true;
        w.SubjectTitle->Set(TamsaNotes::StrNewSubject);
        if (w.isVisible()) {
            w.activateWindow();
            w.SubjectTitle->setFocus(Qt::OtherFocusReason);
        }
    }
    w.SubjectTitle->noChange = false;
}

// The count and date labels read texts of the new language.
void RelabelCounts()
{
    MW& w = mw();
    w.STNbrRecords->setText(TListBoxModule::RecordCountText(w.MyRecord.size()));
    if (w.CurrentRecordIndex >= 0 && w.CurrentRecordIndex < w.MyRecord.size())
        w.FormCreateDates();
}

} // namespace

void SetLangage()
{
    const qint32 lang = Langage;
    SetToolkitLangage(lang);
    SetMakerTexts();
    SetShellTexts(lang);
    CancelPressed = 2;
    YesPressed = 6;
    NoPressed = 7;

    TEditFieldModule::SetLangageTEditFIeld();
    ModMenuRecents::SetLangageRecent();
    Outils::SetToolsLangage();
    TListBoxModule::SetLangageTListBoxModule();
    TamsaNotes::SetLangageNotes();
    CryptModule::SetCryptableLangage();
    RelabelMadeWindows();
    FindDlg::SetLangageFindDlg();

    RelabelPlaceholders();
    RelabelCounts();
    PBHeight = 20;
    SparkleModule::SetLangageSparkle();

    // The notebook list's heading; its rows, tags and selection stay.
    const QStringList heading = TamsaNotes::StrThema.split(QLatin1Char('\t'));
    mw().LBNotebook->setHeaderLabels({heading.value(0), heading.value(1)});

    CommonPathsModule::SetLangageCommonPaths();
    SetMenuCaption(QStringLiteral("MenuCommonPath"), CommonPathsModule::StrMenuCommonPath);
}

} // namespace TamsaBasic
