#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;

// The recents window: a pop-up of the notebooks of the list; choosing one opens it.
class WRecents : public QDialog {
    Q_OBJECT
public:
    WRecents();

    QByteArray PSW;         // the remembered password the reader found, hidden
    bool CanChange = false; // choosing a notebook opens it

    QComboBox* PopupMenu1 = nullptr;
    QPushButton* PBErasePSW = nullptr;
    QPushButton* PBOpen = nullptr;

    void Event_Open();
    void PBOpen_Action();
    void PBErasePSW_Action();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// The one recents window, made hidden on first use.
WRecents& wRecents();
