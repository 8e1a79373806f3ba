#pragma once

#include <QDialog>

class QGroupBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The preferences dialog (its settings come with the preferences); start-up lays out its
// calibration group and buttons.
class PrefsDlg : public QDialog {
    Q_OBJECT
public:
    PrefsDlg();

    QGroupBox* GBScaling = nullptr;
    QLineEdit* NEditA = nullptr;
    QRadioButton* RBInch = nullptr;
    QRadioButton* RBmm = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* PBOk = nullptr;
    QPushButton* PBCancel = nullptr;
};

// The one preferences dialog, made hidden on first use.
PrefsDlg& prefsDlg();
