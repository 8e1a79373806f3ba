#pragma once

#include <QDialog>

class QPushButton;

// The first-run window: create a new notebook or open an existing one.
class WInformations : public QDialog {
    Q_OBJECT
public:
    WInformations();

    QPushButton* BBCreate = nullptr;
    QPushButton* BBLoad = nullptr;

    void BBCreate_Action();
    void BBLoad_Action();
};

// The one first-run window, made hidden on first use.
WInformations& wInformations();
