#include "prefs/PrefsDlg.h"

#include "app/Guard.h"
#include "app/TamsaBasic.h"
#include "mainwindow/Controls.h"
#include "texts/AutoLangModule.h"
#include "texts/Langage.h"
#include "texts/TamsaBasicTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

PrefsDlg::PrefsDlg()
{
    setObjectName(QStringLiteral("PrefsDlg"));
    setWindowTitle(TamsaBasic::PrefsDlgTitle);
    setModal(true);
    PPLangage = NamedControl<QComboBox>(this, "PPLangage", {20, 20, 200, 22});
    CBShowDrawer = NamedControl<QCheckBox>(this, "CBShowDrawer", {20, 55, 300, 20});
    CBUpdAtStart = NamedControl<QCheckBox>(this, "CBUpdAtStart", {20, 80, 300, 20});
    PBOrgRecentsFiles = NamedControl<QPushButton>(this, "PBOrgRecentsFiles", {20, 110, 250, 20});
    GBScaling = NamedControl<QGroupBox>(this, "GBScaling", {20, 150, 420, 120});
    NEditA = NamedControl<QLineEdit>(this, "NEditA", {40, 180, 80, 22});
    RBInch = NamedControl<QRadioButton>(this, "RBInch", {140, 180, 80, 20});
    RBmm = NamedControl<QRadioButton>(this, "RBmm", {230, 180, 80, 20});
    Line1 = NamedControl<QFrame>(this, "Line1", {40, 220, 380, 2});
    Line1->setFrameShape(QFrame::HLine);
    PBCancel = NamedControl<QPushButton>(this, "PBCancel", {260, 290, 80, 20});
    PBOk = NamedControl<QPushButton>(this, "PBOk", {360, 290, 80, 20});
    PBOk->setDefault(true);
    resize(460, 330);
    connect(PPLangage, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { PPLangage_Change(); }); });
    connect(PBOk, &QPushButton::clicked, this, [this] { Ok = true; hide(); });
    connect(PBCancel, &QPushButton::clicked, this, [this] { Ok = false; hide(); });
}

void PrefsDlg::PPLangage_Change()
{
    if (FillingLangage || PPLangage->currentIndex() < 0)
        return;
    const int row = PPLangage->currentIndex();
    AutoLangModule::Automatic = row == 0;
    TamsaBasic::Langage = row == 0 ? AutoLangModule::Val(AutoLangModule::kAutoLangage()) : row - 1;
    FixeLangage();
}

void PrefsDlg::FixeLangage()
{
    TamsaBasic::SetLangage();
    setWindowTitle(TamsaBasic::PrefsDlgTitle);
    AutoLangModule::SetPrefsLangage();
}

PrefsDlg& prefsDlg()
{
    static PrefsDlg* dlg = new PrefsDlg;
    return *dlg;
}
