#pragma once

#include "links/CommonPaths.h"

#include <QDialog>
#include <QList>

class Label;
class QPushButton;
class QTableWidget;

// Edits a working copy of this computer's common paths: names are edited in place, folders
// set only through the folder chooser. One instance, hidden between uses; the command fills
// LocalCommonPaths, calls Init, shows it, and reads IsOk and LocalCommonPaths back.
class WCommonPaths : public QDialog {
    Q_OBJECT
public:
    WCommonPaths();

    // The name a row added with "+" gets, in every language.
    static inline const QString kNewName = QStringLiteral("Common path");

    bool IsOk = false;
    QList<TCommonPaths> LocalCommonPaths;

    // Controls, in tab order.
    QPushButton* PBOk = nullptr;
    QPushButton* PBCancel = nullptr;
    QTableWidget* LBPaths = nullptr; // column 0 the name, column 1 the folder
    Label* LabelPathName = nullptr;
    QPushButton* PBAdd = nullptr;
    QPushButton* PBSuppress = nullptr;
    Label* LabelValeur = nullptr;
    QTableWidget* LBS = nullptr; // hidden copy of LBPaths' rows

    void PBOk_Action();
    void PBCancel_Action();
    void LBPaths_CellClick(int row, int column);
    void LBPaths_CellAction();
    void PBAdd_Action();
    void PBSuppress_Action();
    void Event_Activate();
    void Event_Deactivate();
    void SaveLB();
    void LoadLB();
    void Init();
    // Whether another row has the same name, or else the same folder, as this row.
    bool LBPathsDeIisAdoublon(int row) const;

protected:
    bool event(QEvent* e) override;
};

// The one common-paths window, made on first use.
WCommonPaths& wCommonPaths();
