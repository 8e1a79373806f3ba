#include "prefs/PrefsDlg.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
template <typename T>
T* make(QWidget* parent, const char* name, QRect at)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(at);
    return c;
}
} // namespace

PrefsDlg::PrefsDlg()
{
    setObjectName(QStringLiteral("PrefsDlg"));
    setModal(true);
    resize(460, 330);
    GBScaling = make<QGroupBox>(this, "GBScaling", {20, 150, 420, 120});
    NEditA = make<QLineEdit>(this, "NEditA", {40, 180, 80, 22});
    RBInch = make<QRadioButton>(this, "RBInch", {140, 180, 80, 20});
    RBmm = make<QRadioButton>(this, "RBmm", {230, 180, 80, 20});
    Line1 = make<QFrame>(this, "Line1", {40, 220, 380, 2});
    Line1->setFrameShape(QFrame::HLine);
    PBCancel = make<QPushButton>(this, "PBCancel", {260, 290, 80, 20});
    PBCancel->setText(QStringLiteral("Cancel"));
    PBOk = make<QPushButton>(this, "PBOk", {360, 290, 80, 20});
    PBOk->setText(QStringLiteral("OK"));
    PBOk->setDefault(true);
    connect(PBOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(PBCancel, &QPushButton::clicked, this, &QDialog::reject);
}

PrefsDlg& prefsDlg()
{
    static PrefsDlg* d = new PrefsDlg;
    return *d;
}
