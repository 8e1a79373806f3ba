#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QPushButton;

// The preferences dialog: one instance, hidden when not shown. Holds the controls the
// language pass captions and the language pop-up.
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
    QPushButton* PBOk = nullptr;
    QPushButton* PBCancel = nullptr;

    // A change of the language pop-up made by the user.
    void PPLangage_Change();
    // Applies the language to the whole program and to the dialog.
    void FixeLangage();

    // Set while code refills the pop-up, so that its change handler does not run.
    bool FillingLangage = false;
};

PrefsDlg& prefsDlg();
