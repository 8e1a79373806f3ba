#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

// Which kinds of entries the print command prints, and whether passwords are masked.
// One instance, hidden between uses, so its boxes carry over from one command to the next.
class WPrintSelection : public QDialog {
    Q_OBJECT
public:
    WPrintSelection();

    // Properties, in declaration order.
    bool IsOk = false;
    bool NoteOnOff = false;
    bool DocOnOff = false;
    bool UrlOnOff = false;
    bool PswOnOff = false;

    // Controls.
    QCheckBox* CBNote = nullptr;
    QCheckBox* CBDoc = nullptr;
    QCheckBox* CBUrl = nullptr;
    QCheckBox* CBPsw = nullptr;
    QRadioButton* RBCrypted = nullptr;
    QPushButton* PBOk = nullptr;
    QPushButton* PBCancel = nullptr;
    QRadioButton* RBNotCrypted = nullptr;

    void CBPsw_Action();
    void PBOk_Action();
    void PBCancel_Action();
    void Event_Activate();

protected:
    bool event(QEvent* e) override;
    // Return and Escape press no button.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Layout();
    void CreateControls();
};

// The one print selection dialog, made on first use.
WPrintSelection& wPrintSelection();
