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
    // The search's texts in the interface language, kept whether or not the dialog is made.
    static inline QString StrTitle = QStringLiteral("Find");
    static inline QString StrToFind = QStringLiteral("String to find");
    static inline QString StrInSubject = QStringLiteral("In topics");
    static inline QString StrInDoc = QStringLiteral("In documents");
    static inline QString StrInUrl = QStringLiteral("In Url");
    static inline QString StrInAll = QStringLiteral("In all");
    static inline QString StrInNone = QStringLiteral("Not in all");
    static inline QString StrNoOccur = QStringLiteral("No occurence of ");
    static inline QString StrInNote = QStringLiteral("In notes");
    static inline QString StrFounded = QStringLiteral("Found ");
    static inline QString StrOccurences = QStringLiteral(" occurences.");
    static inline QString StrSearchResults = QStringLiteral("Search results");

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
    // Sets the texts above and the results window's help for TamsaBasic::Langage; a dialog
    // made later takes them as it shows.
    static void SetLangageFindDlg();

    // The left edge that centres a dialog of this width over a window.
    static qint32 CentredLeft(qint32 left, qint32 width, qint32 dialogWidth);

    // Escape is bound to no button: it leaves the dialog open.
    void reject() override {}

protected:
    bool event(QEvent* e) override;
};

FindDlg& findDlg();
