#include "search/FindDlg.h"

#include "app/TamsaBasic.h"
#include "texts/TextTable.h"

#include <QLabel>

FindDlg::FindDlg()
{
    setObjectName(QStringLiteral("FindDlg"));
    setWindowTitle(QStringLiteral("Find"));
    setFixedSize(300, 270);
}

void FindDlg::SetLangageFindDlg()
{
    const qint32 lang = TamsaBasic::Langage;
    if (lang != 0 && lang != 1)
        return;
    QString help = windowSearchResults().STHelp->text();
    const LangText texts[] = {
        {&StrTitle, u"Find", u"Trouver"},
        {&StrToFind, u"String to find", u"Chaîne à trouver"},
        {&StrInSubject, u"In topics", u"Dans les sujets"},
        {&StrInNote, u"In notes", u"Dans les notes"},
        {&StrInDoc, u"In documents", u"Dans les documents"},
        {&StrInUrl, u"In Url", u"Dans les Url"},
        {&StrInAll, u"In all", u"Dans tous"},
        {&StrInNone, u"Not in all", u"Pas dans tous"},
        {&StrNoOccur, u"No occurence of ", u"Aucune occurence de "},
        {&StrFounded, u"Found ", u"Trouvé "},
        {&StrOccurences, u" occurences.", u" occurences."},
        {&StrSearchResults, u"Search results", u"Résultats de la recherche"},
        {&help, u"Click on a occurence\nto find the topic.", u"Cliquez sur une occurence\npour trouver le sujet."},
    };
    SetTexts(texts, lang);
    windowSearchResults().STHelp->setText(help);
}

WindowSearchResults::WindowSearchResults()
{
    setObjectName(QStringLiteral("WindowSearchResults"));
    STHelp = new QLabel(QStringLiteral("Click on a occurence\nto find the topic."), this);
    STHelp->setObjectName(QStringLiteral("STHelp"));
    STHelp->setGeometry(10, 10, 280, 32);
    setFixedSize(300, 400);
}

FindDlg& findDlg()
{
    static FindDlg* dlg = new FindDlg;
    return *dlg;
}

WindowSearchResults& windowSearchResults()
{
    static WindowSearchResults* w = new WindowSearchResults;
    return *w;
}
