#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The applications drawer window beside the main window: one instance, made hidden on first use
// (its contents come with the drawer).
class Drawer : public QWidget {
    Q_OBJECT
public:
    Drawer();
    QPushButton* PBAdd = nullptr;
    QLabel* STApp = nullptr;
    // Rebuilds the drawer's entries from TamsaNotes::filesOnDrawers (they come with the drawer).
    void UpdateDrawer() {}
};

Drawer& drawer();
