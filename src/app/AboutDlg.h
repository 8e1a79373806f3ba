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
    QPushButton* PBOk = nullptr;
};

AboutDlg& aboutDlg();
