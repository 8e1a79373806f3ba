#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The preferences dialog: one instance, hidden when not shown. Holds the controls the
// language pass captions, the language pop-up, and the calibration group that start-up hides.
class PrefsDlg : public QDialog {
    Q_OBJECT
public:
    PrefsDlg();

    bool Ok = false;
    QList<qint32> NotebookIndex; // pending IndexDefaultRecent of every collection

    QComboBox* PPLangage = nullptr;
    QCheckBox* CBShowDrawer = nullptr;
    QCheckBox* CBUpdAtStart = nullptr;
    QPushButton* PBOrgRecentsFiles = nullptr;
    QGroupBox* GBScaling = nullptr;
    QLineEdit* NEditA = nullptr;
    QRadioButton* RBInch = nullptr;
    QRadioButton* RBmm = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* PBOk = nullptr;
    QPushButton* PBCancel = nullptr;

    // A change of the language pop-up made by the user.
    void PPLangage_Change();
    // Applies the language to the whole program and to the dialog.
    void FixeLangage();

    // Set while code refills the pop-up, so that its change handler does not run.
    bool FillingLangage = false;
};

// The one preferences dialog, made hidden on first use.
PrefsDlg& prefsDlg();
