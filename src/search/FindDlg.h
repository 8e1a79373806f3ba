#pragma once

#include "search/WindowSearchResults.h"

#include <QDialog>
#include <QString>

class Label;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The find dialog: the search text and the parts of a record to look in. One instance,
// created hidden, only ever hidden by its buttons; it keeps the search's texts in the
// interface language.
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

    // Controls.
    Label* STToFind = nullptr;
    QLineEdit* EFStringToFind = nullptr;
    QCheckBox* CBInSubject = nullptr;
    QCheckBox* CBInNote = nullptr;
    QCheckBox* CBIndoc = nullptr;
    QCheckBox* CBInUrl = nullptr;
    QRadioButton* RBInAll = nullptr;
    QRadioButton* RBInNone = nullptr;
    QPushButton* PBOk = nullptr;
    QPushButton* PBCancel = nullptr;

    void PBOk_Action();
    void PBCancel_Action();
    void RBInAll_Action();
    void RBInNone_Action();
    void Event_Activate();
    // Sets the texts above and the results window's help for TamsaBasic::Langage.
    void SetLangageFindDlg();

    // The left edge that centres a dialog of this width over a window.
    static qint32 CentredLeft(qint32 left, qint32 width, qint32 dialogWidth);

    // Escape is bound to no button: it leaves the dialog open.
    void reject() override {}

protected:
    bool event(QEvent* e) override;
};

FindDlg& findDlg();
