#pragma once

#include <QDialog>
#include <QString>

class Label;
class QLineEdit;
class QPushButton;

// The name of a collection, asked when one is renamed or created. OK takes only a name that no
// collection bears, the current one included. One instance, created hidden, hidden by its buttons.
class WCollectionName : public QDialog {
    Q_OBJECT
public:
    WCollectionName();

    bool IsOk = false;
    QString Collection_Name;

    QPushButton* PBOk = nullptr;
    QPushButton* PBCancel = nullptr;
    QLineEdit* TECollection_Name = nullptr;
    Label* LabelMessage = nullptr;

    void PBOk_Action();
    void PBCancel_Action();
    void Event_Activate();
    // False when a collection already bears Collection_Name (exact comparison).
    bool Collection_NameIsUnique() const;

protected:
    bool event(QEvent* e) override;
    void reject() override;
};

// The one name dialog, made hidden on first use.
WCollectionName& wCollectionName();
