/*
 * Builds the About box at fixed coordinates and fills it from TamsaBasic's texts, the bundle
 * version, the application's IP address and the system info. The constructor makes each control
 * and then calls Init. Init runs again on every show and on every activation, so texts that change
 * while the box exists are current, and it stacks the mail link, the system lines and Ok below the
 * site link. LinkLabel gives the site and mail lines their click behaviour. One dialog is kept in
 * g_about and reached through aboutDlg and aboutDlgIfMade.
 */
#include "app/AboutDlg.h"

#include "app/OneWindow.h"
#include "texts/WindowTexts.h"
#include "app/App.h"
#include "app/Guard.h"
#include "app/Res.h"
#include "app/TamsaBasic.h"
#include "links/Opening.h"
#include "mainwindow/Controls.h"
#include "platform/Bundle.h"
#include "platform/SystemInfo.h"
#include "texts/TamsaBasicTexts.h"

#include <QEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    setStyleSheet(QStringLiteral("color: #0000FF; text-decoration: underline;"));
}

// Runs MouseDown on the press itself, through guarded. A label with no MouseDown ignores clicks.
void LinkLabel::mousePressEvent(QMouseEvent*)
{
    if (MouseDown)
        guarded(MouseDown);
}

void LinkLabel::enterEvent(QEnterEvent*)
{
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::leaveEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
}

namespace {
// Makes a named child at the given place with the System design font at the given size. QLabel and
// LinkLabel children are centred.
template <class T>
T* control(QWidget* parent, const char* name, QRect place, int points)
{
    auto* w = NamedControl<T>(parent, name, place);
    SetDesignFont(w, QStringLiteral("System"), points);
    if constexpr (std::is_base_of_v<QLabel, T>)
        w->setAlignment(Qt::AlignCenter);
    return w;
}
} // namespace

AboutDlg::AboutDlg()
{
    setObjectName(QStringLiteral("AboutDlg"));
    setWindowTitle(QStringLiteral("À propos"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    resize(342, 527);

    PBOk = control<QPushButton>(this, "PBOk", {131, 487, 80, 20}, 11);
    PBOk->setText(QStringLiteral("Ok"));
    PBOk->setDefault(true);
    // Ok hides the dialog instead of closing it, so the same instance is shown again later.
    connect(PBOk, &QPushButton::clicked, this, [this] { hide(); });
    STCopyright = control<QLabel>(this, "STCopyright", {20, 200, 302, 20}, 11);
    STVersion = control<QLabel>(this, "STVersion", {20, 178, 302, 20}, 11);
    STLocalIP = control<QLabel>(this, "STLocalIP", {20, 155, 302, 20}, 11);
    ImageWell1 = control<QLabel>(this, "ImageWell1", {107, 15, 128, 128}, 0);
    // Without the picture the well stays empty.
    if (const QPixmap* picture = Res::Icon128())
        ImageWell1->setPixmap(*picture);
    STUpdate = control<QLabel>(this, "STUpdate", {41, 335, 260, 20}, 11);
    STURL = control<LinkLabel>(this, "STURL", {41, 357, 260, 20}, 11);
    STURL->setText(QStringLiteral("Orvandelle"));
    STURL->MouseDown = [] { OpenOrSay(QUrl(TamsaBasic::ZephoSiteURL)); };
    EFAbout = control<QTextEdit>(this, "EFAbout", {20, 234, 302, 89}, 11);
    EFAbout->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EFAbout->setStyleSheet(QStringLiteral("QTextEdit { background-color: #CBFCEA; color: black; }"));
    STemailTo = control<QLabel>(this, "STemailTo", {20, 376, 302, 20}, 11);
    STemailTo->setText(QStringLiteral("Anregungen und Anmerkungen schreiben Sie bitte an:"));
    STmailName = control<LinkLabel>(this, "STmailName", {41, 395, 260, 20}, 11);
    STmailName->MouseDown = [] { OpenOrSay(QUrl(TamsaBasic::ZephoSiteMail)); };
    STSystem = control<QLabel>(this, "STSystem", {28, 419, 294, 20}, 12);
    STSystem->setText(SystemInfo::OSVersionString());
    STSystemName = control<QLabel>(this, "STSystemName", {20, 440, 302, 20}, 12);
    STSystemName->setText(SystemInfo::OSName());
    Init();
}

void AboutDlg::Init()
{
    STCopyright->setText(TamsaBasic::STCopyrightText);
    setWindowTitle(TamsaBasic::AboutDlgTitle + QStringLiteral("Zephlorium..."));
    STVersion->setText(TamsaBasic::STVersionText + Bundle::VersionString());
    STLocalIP->setText(TamsaBasic::STLocalIPText + QLatin1Char(':') + app().IPAdress);
    STUpdate->setText(TamsaBasic::STUpdateText);
    EFAbout->setPlainText(TamsaBasic::AboutStr);
    PBOk->resize(PBOk->width(), TamsaBasic::PBHeight);
    // The mail pair is made visible and enabled on every Init, whatever changed them before.
    for (QLabel* l : {static_cast<QLabel*>(STemailTo), static_cast<QLabel*>(STmailName)}) {
        l->setVisible(true);
        l->setEnabled(true);
    }
    // Stacks from the site link down. With STURL at y 357, the mail intro goes to 377 and the mail
    // link to 395. STSystem goes to 395 + 20 + 5 = 420, STSystemName to 445 and Ok to 477. The
    // height is then Ok's bottom plus 20, which is 517 if PBHeight is 20.
    STemailTo->move(STemailTo->x(), STURL->y() + 20);
    STmailName->move(STmailName->x(), STemailTo->y() + 18);
    STSystem->move(STSystem->x(), STmailName->y() + STmailName->height() + 5);
    STSystemName->move(STSystemName->x(), STSystem->y() + STSystem->height() + 5);
    PBOk->move(PBOk->x(), STSystemName->y() + 32);
    setFixedSize(width(), PBOk->y() + PBOk->height() + 20);
}

void AboutDlg::showEvent(QShowEvent* event)
{
    guarded([this] { Init(); });
    QDialog::showEvent(event);
}

void AboutDlg::changeEvent(QEvent* event)
{
    // Only on becoming active; losing activation changes nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        guarded([this] { Init(); });
    QDialog::changeEvent(event);
}

namespace {
OneWindow<AboutDlg> g_about(TamsaBasic::Relabel);
} // namespace

AboutDlg& aboutDlg()
{
    return g_about.Get();
}

AboutDlg* aboutDlgIfMade()
{
    return g_about.IfMade();
}
