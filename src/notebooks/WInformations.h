#pragma once

#include <QDialog>

class QPushButton;

// The first-run window: create a new notebook or open an existing one.
class WInformations : public QDialog {
    Q_OBJECT
public:
    WInformations();

    QPushButton* PBNew = nullptr;
    QPushButton* PBOpen = nullptr;

    void PBNew_Action();
    void PBOpen_Action();
};

// The one first-run window, made hidden on first use.
WInformations& wInformations();
