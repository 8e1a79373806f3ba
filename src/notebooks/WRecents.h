#pragma once

#include <QByteArray>
#include <QDialog>

class QComboBox;
class QPushButton;

// The recents window: a pop-up of the notebooks met since start; choosing one opens it. Its
// button forgets the passwords remembered in the notebook list.
class WRecents : public QDialog {
    Q_OBJECT
public:
    WRecents();

    bool CanChange = false; // the pop-up acts on a choice only while true
    QByteArray PSW;         // the remembered password the reader found, hidden

    QComboBox* PPRecents = nullptr;
    QPushButton* PBErasePSW = nullptr;

    // Refills the pop-up: the heading row, then one row per recents row; selects the heading.
    void Init();
    void Event_Activate();
    void PPRecents_Change();
    void PBErasePSW_Action();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The window's height with nothing below the pop-up.
    qint32 ShortHeight() const;
};

// The recents window, made hidden on first use and anew after its close box discarded it.
WRecents& wRecents();
// The recents window when it exists; nothing is made.
WRecents* wRecentsIfMade();
