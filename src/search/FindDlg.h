#pragma once

#include <QDialog>
#include <QString>

class QLabel;

// The find dialog: one instance, created hidden. Keeps the search's texts in the interface
// language.
class FindDlg : public QDialog {
    Q_OBJECT
public:
    FindDlg();

    bool IsOk = false;
    QString StrTitle = QStringLiteral("Find");
    QString StrToFind = QStringLiteral("String to find");
    QString StrInSubject = QStringLiteral("In topics");
    QString StrInDoc = QStringLiteral("In documents");
    QString StrInUrl = QStringLiteral("In Url");
    QString StrInAll = QStringLiteral("In all");
    QString StrInNone = QStringLiteral("Not in all");
    QString StrNoOccur = QStringLiteral("No occurence of ");
    QString StrInNote = QStringLiteral("In notes");
    QString StrFounded = QStringLiteral("Found ");
    QString StrOccurences = QStringLiteral(" occurences.");
    QString StrSearchResults = QStringLiteral("Search results");

    // Sets the texts above and the results window's help for TamsaBasic::Langage.
    void SetLangageFindDlg();
};

// The search results window: one instance, created hidden.
class WindowSearchResults : public QDialog {
    Q_OBJECT
public:
    WindowSearchResults();
    QLabel* STHelp = nullptr;
};

FindDlg& findDlg();
WindowSearchResults& windowSearchResults();
