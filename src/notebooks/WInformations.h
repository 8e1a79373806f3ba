#pragma once

#include <QDialog>

class BevelButton;
class Label;
class QPushButton;

// Shown while the current collection holds no notebook: create a new notebook or open one.
// It ends only through its two picture buttons.
class WInformations : public QDialog {
    Q_OBJECT
public:
    WInformations();

    bool IsOk = false;

    QPushButton* PBOk = nullptr;
    QPushButton* PBCancel = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    BevelButton* BBCreate = nullptr;
    BevelButton* BBLoad = nullptr;

    void PBOk_Action();
    void PBCancel_Action();
    void BBCreate_Action();
    void BBLoad_Action();
    // Its buttons' help tags are those of the main window's new and open buttons.
    void TakeToolTips();
    void Event_Activate();

    // Shows it modally, centred on the primary screen with its top at the available area's top.
    void ShowAtScreenTop();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

// The one empty-collection window, made hidden on first use; it then takes the help tags of
// the main window's tool buttons.
WInformations& wInformations();
// The window when it has been made; nothing is made.
WInformations* wInformationsIfMade();
