#include "app/AboutDlg.h"

#include "app/Res.h"
#include "platform/Bundle.h"
#include "texts/TamsaBasicTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutDlg::AboutDlg()
{
    setObjectName(QStringLiteral("AboutDlg"));
    setWindowTitle(TamsaBasic::AboutDlgTitle + QStringLiteral("Zephlorium"));
    auto* layout = new QVBoxLayout(this);
    auto* logo = new QLabel(this);
    if (const QPixmap* picture = Res::Icon128())
        logo->setPixmap(*picture);
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo);
    auto* name = new QLabel(QStringLiteral("<b>Zephlorium</b>"), this);
    name->setAlignment(Qt::AlignCenter);
    STVersion = new QLabel(QStringLiteral("Version ") + Bundle::VersionString(), this);
    STVersion->setObjectName(QStringLiteral("STVersion"));
    STVersion->setAlignment(Qt::AlignCenter);
    STemailTo = new QLabel(QStringLiteral("Suggestions and comments, write to:"), this);
    STemailTo->setObjectName(QStringLiteral("STemailTo"));
    STemailTo->setAlignment(Qt::AlignCenter);
    STmailName = new QLabel(this);
    STmailName->setObjectName(QStringLiteral("STmailName"));
    STmailName->setAlignment(Qt::AlignCenter);
    setMinimumWidth(280);
    PBOk = new QPushButton(TamsaBasic::StrOk, this);
    PBOk->setObjectName(QStringLiteral("PBOk"));
    PBOk->setDefault(true);
    connect(PBOk, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(name);
    layout->addWidget(STVersion);
    layout->addWidget(STemailTo);
    layout->addWidget(STmailName);
    layout->addWidget(PBOk, 0, Qt::AlignRight);
}

AboutDlg& aboutDlg()
{
    static AboutDlg* dlg = new AboutDlg;
    return *dlg;
}
