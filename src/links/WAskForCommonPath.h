#pragma once

#include <QDialog>

class Label;
class QPushButton;

// Asks for this computer's folder of a common path met in a document row. The caller sets
// the title, PBPathChoice's caption and LabelPath's text ("?") before every showing, then reads
// IsOk and LabelPath. Ok stays disabled until a folder has been chosen.
class WAskForCommonPath : public QDialog {
    Q_OBJECT
public:
    WAskForCommonPath();

    bool IsOk = false;

    // Controls, in tab order.
    QPushButton* PBOk = nullptr;
    QPushButton* PBCancel = nullptr;
    QPushButton* PBPathChoice = nullptr;
    Label* LabelPath = nullptr;

    void PBOk_Action();
    void PBCancel_Action();
    void PBPathChoice_Action();
    void Event_Activate();

protected:
    bool event(QEvent* e) override;
};

// The one question window, made on first use.
WAskForCommonPath& wAskForCommonPath();
