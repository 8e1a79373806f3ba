#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: product name and version.
class AboutDlg : public QDialog {
    Q_OBJECT
public:
    AboutDlg();
    QLabel* STVersion = nullptr;
    QLabel* STemailTo = nullptr;   // introduces the mail link
    QLabel* STmailName = nullptr;  // the contact's name, the mail link
    QPushButton* PBOk = nullptr;
};

AboutDlg& aboutDlg();
