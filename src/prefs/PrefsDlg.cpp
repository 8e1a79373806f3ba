#include "prefs/PrefsDlg.h"

#include "app/Guard.h"
#include "app/TamsaBasic.h"
#include "texts/AutoLangModule.h"
#include "texts/Langage.h"
#include "texts/TamsaBasicTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

PrefsDlg::PrefsDlg()
{
    setObjectName(QStringLiteral("PrefsDlg"));
    setWindowTitle(TamsaBasic::PrefsDlgTitle);
    PPLangage = new QComboBox(this);
    PPLangage->setObjectName(QStringLiteral("PPLangage"));
    PPLangage->setGeometry(20, 20, 200, 22);
    CBShowDrawer = new QCheckBox(this);
    CBShowDrawer->setObjectName(QStringLiteral("CBShowDrawer"));
    CBShowDrawer->setGeometry(20, 55, 300, 20);
    CBUpdAtStart = new QCheckBox(this);
    CBUpdAtStart->setObjectName(QStringLiteral("CBUpdAtStart"));
    CBUpdAtStart->setGeometry(20, 80, 300, 20);
    PBOrgRecentsFiles = new QPushButton(this);
    PBOrgRecentsFiles->setObjectName(QStringLiteral("PBOrgRecentsFiles"));
    PBOrgRecentsFiles->setGeometry(20, 110, 250, 20);
    PBOk = new QPushButton(this);
    PBOk->setObjectName(QStringLiteral("PBOk"));
    PBOk->setGeometry(20, 155, 80, 20);
    PBCancel = new QPushButton(this);
    PBCancel->setObjectName(QStringLiteral("PBCancel"));
    PBCancel->setGeometry(240, 155, 80, 20);
    setFixedSize(340, 190);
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
