#pragma once

#include "prefs/ContainerNumEdit.h"

#include <QDialog>
#include <QList>

class Label;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The preferences dialog: one instance, hidden when not shown. The Preferences command fills
// its properties and box values, shows it modally and reads them back. It also holds the
// calibration group that start-up hides and the orientation boxes that Init hides.
class PrefsDlg : public QDialog {
    Q_OBJECT
public:
    PrefsDlg();

    // Properties.
    double Longueur = 0;         // reference length in millimetres
    qint32 Unit = 0;             // of the calibration field: 0 mm, 1 inches
    qint32 Orientation = 0;      // 1 portrait, 2 landscape
    QList<qint32> NotebookIndex; // pending IndexDefaultRecent of every collection
    bool Ok = false;             // closed with OK

    // Controls, in creation and tab order.
    QGroupBox* GBScaling = nullptr;
    QRadioButton* RBInch = nullptr;
    QRadioButton* RBmm = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* PBOk = nullptr;
    QPushButton* PBCancel = nullptr;
    QComboBox* PPLangage = nullptr;
    Label* STLangage = nullptr;
    Label* STOrientation = nullptr;
    QCheckBox* CBPortrait = nullptr;
    QCheckBox* CBLandscape = nullptr;
    QLabel* ImageWell1 = nullptr;
    ContainerNumEdit* NEditA = nullptr;
    QPushButton* PBOrgRecentsFiles = nullptr;
    QCheckBox* CBUpdAtStart = nullptr;
    QCheckBox* CBShowDrawer = nullptr;

    void RBInch_Action();
    void RBmm_Action();
    void PBOk_Action();
    void PBCancel_Action();
    // A change of the language pop-up made by the user.
    void PPLangage_Change();
    void CBPortrait_Action();
    void CBLandscape_Action();
    void PBOrgRecentsFiles_Action();
    void Event_Open();
    void Event_Activate();
    // Prepares every control from the properties and the current language.
    void Init();
    // Shows the stored length in the unit of the unit buttons.
    void SelectUnit();
    // Applies the language to the whole program and to the dialog.
    void FixeLangage();
    // A value change of the calibration field (identifier 1).
    void CallValueChange(qint32 EditID);

    // Set while code refills the pop-up, so that its change handler does not run.
    bool FillingLangage = false;
    // Checked changes of the calibration field since it last showed the stored length; OK
    // takes the field's value only after one.
    qint32 FieldChanges = 0;

protected:
    bool event(QEvent* e) override;
    // Escape and the window's close box cancel.
    void reject() override;

private:
    // The calibration field shows Longueur in the unit: millimetres with one decimal within
    // 50 to 200, or inches with two decimals within the same lengths.
    void ShowLength(qint32 unit);
    bool m_opened = false;
};

// Rebuilds the records list of a notebook with records as Fill does (ticks cleared, sorted),
// keeping to the records it lists: a new record not stored yet gets no row.
void RefillRecordsList();

// The one preferences dialog, made hidden on first use.
PrefsDlg& prefsDlg();
PrefsDlg* prefsDlgIfMade();
