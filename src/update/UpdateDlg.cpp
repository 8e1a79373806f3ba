/*
 * A modal dialog that downloads a description page to a desktop file, takes its title and shows it
 * in a viewer that follows no links and loads no resources. Each showing restarts the sequence in
 * Event_Activate: the progress bar and Abort at the top, a one-second timer blinking the waiting
 * label, then the download. After fifteen ticks the user is asked whether to keep waiting. Every
 * button ends through Answer, which records IsOk, stops the timer, deletes the downloaded page and
 * hides the dialog.
 */
#include "update/UpdateDlg.h"

#include "app/Guard.h"
#include "app/OneWindow.h"
#include "app/TamsaBasic.h"
#include "platform/Bundle.h"
#include "platform/Modal.h"
#include "texts/TamsaBasicTexts.h"
#include "update/SparkleModule.h"
#include "update/UpdateGlobals.h"
#include "update/VersionCheck.h"
#include "update/WLoadUpdate.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

UpdateViewer::UpdateViewer(QWidget* parent) : QTextBrowser(parent)
{
    // Clicked links do not navigate the viewer.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant UpdateViewer::loadResource(int, const QUrl&)
{
    // Every image or other resource the page refers to is left unloaded.
    return QVariant();
}

UpdateDlg::UpdateDlg()
{
    setObjectName(QStringLiteral("UpdateDlg"));
    setWindowTitle(QStringLiteral("Checking update"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(576, 240);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    HTMLViewer1 = new UpdateViewer(this);
    HTMLViewer1->setObjectName(QStringLiteral("HTMLViewer1"));
    HTMLViewer1->setGeometry(20, 14, 536, 139);
    HTMLViewer1->hide();
    const auto button = [this](const char* name, const QString& text, int left, int top) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, top, 80, 20);
        b->setAutoDefault(false);
        return b;
    };
    PBNo = button("PBNo", QStringLiteral("No"), 166, 204);
    PBOk = button("PBOk", QStringLiteral("Ok"), 254, 204);
    PBYes = button("PBYes", QStringLiteral("Yes"), 340, 204);
    PBAbort = button("PBAbort", QStringLiteral("Abort"), 476, 204);
    PBAbort->hide();
    STProgramIsUpdate = new QLabel(this);
    STProgramIsUpdate->setObjectName(QStringLiteral("STProgramIsUpdate"));
    STProgramIsUpdate->setGeometry(20, 171, 536, 20);
    STProgramIsUpdate->setAlignment(Qt::AlignCenter);
    ProgBarURL = new QProgressBar(this);
    ProgBarURL->setObjectName(QStringLiteral("ProgBarURL"));
    ProgBarURL->setGeometry(20, 203, 134, 20);
    ProgBarURL->setRange(0, 100);
    ProgBarURL->setValue(0);
    ProgBarURL->hide();
    TimerUpdate = new QTimer(this);
    TimerUpdate->setObjectName(QStringLiteral("TimerUpdate"));
    TimerUpdate->setInterval(1000);
    setTabOrder(HTMLViewer1, PBNo);
    setTabOrder(PBNo, PBYes);
    setTabOrder(PBYes, PBOk);
    setTabOrder(PBOk, PBAbort);
    connect(PBNo, &QPushButton::clicked, this, [this] { guarded([this] { PBNo_Action(); }); });
    connect(PBYes, &QPushButton::clicked, this, [this] { guarded([this] { PBYes_Action(); }); });
    connect(PBOk, &QPushButton::clicked, this, [this] { guarded([this] { PBOk_Action(); }); });
    connect(PBAbort, &QPushButton::clicked, this, [this] { guarded([this] { PBAbort_Action(); }); });
    connect(TimerUpdate, &QTimer::timeout, this, [this] { guarded([this] { TimerUpdate_Action(); }); });
    Event_Open();
}

void UpdateDlg::Event_Open()
{
    const int h = TamsaBasic::PBHeight;
    // Only the heights change, to the shared button height; the widths stay as set in the
    // constructor.
    for (QWidget* c : {static_cast<QWidget*>(PBAbort), static_cast<QWidget*>(PBNo), static_cast<QWidget*>(PBOk),
                       static_cast<QWidget*>(PBYes), static_cast<QWidget*>(ProgBarURL)})
        c->resize(c->width(), h);
}

void UpdateDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    guarded([this] { Event_Activate(); });
}

void UpdateDlg::Event_Activate()
{
    ProgBarURL->move(20, 14);
    ProgBarURL->resize(width() - 40, ProgBarURL->height());
    ProgBarURL->setValue(0);
    // Abort sits centred 5 pixels under the bar: with a dialog width of 576 and a button width of
    // 80, it goes to x 248.
    PBAbort->move((width() - PBAbort->width()) / 2, ProgBarURL->y() + ProgBarURL->height() + 5);
    PBAbort->show();
    // When AfficheSiUpToDate is false, the dialog hides again as soon as it is shown, while the
    // timer and the download still run.
    setVisible(SparkleModule::AfficheSiUpToDate);
    STProgramIsUpdate->hide();
    STProgramIsUpdate->setText(SparkleModule::StrWebPatient);
    NumberOfTry = 0;
    // A repeating one-second tick, counted from zero at each showing.
    TimerUpdate->setSingleShot(false);
    TimerUpdate->start();
    DownloadDescription(WebAdress);
}

void UpdateDlg::DownloadDescription(const QString& address)
{
    // The desktop file is made once and reused by later downloads.
    if (!fOnDesk)
        fOnDesk = FreeDesktopFile(QStringLiteral("DescriptionZephlorium"), QStringLiteral(".html"));
    QFile stream(fOnDesk->NativePath());
    // An empty path, or a file that cannot be opened, ends the download silently and leaves the
    // timer running.
    if (fOnDesk->NativePath().isEmpty() || !stream.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return;
    DownloadCURL d;
    d.BinaryDownLoad = &stream;
    d.OptionURL = address;
    const qint32 code = d.Perform();
    stream.close();
    // Any nonzero result from the transfer ends here without showing anything.
    if (code != 0)
        return;
    QFile page(fOnDesk->NativePath());
    if (!page.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(page.readAll());
    const qsizetype open = text.indexOf(QStringLiteral("<Title>"), 0, Qt::CaseInsensitive);
    if (open < 0)
        return;
    // Seven is the length of "<Title>": for "<title>2.1</title>", from is 7 and close is 10, so
    // the title is "2.1".
    const qsizetype from = open + 7;
    const qsizetype close = text.indexOf(QStringLiteral("</Title>"), from, Qt::CaseInsensitive);
    if (close < 0)
        return;
    TitleHasChanged(text.mid(from, close - from));
    ActualProgVersion = Bundle::VersionString();
    // The viewer is shown only when AfficheSiUpToDate is set.
    HTMLViewer1->setVisible(SparkleModule::AfficheSiUpToDate);
    LoadURL(fOnDesk->NativePath());
}

void UpdateDlg::LoadURL(const QString& path)
{
    QFile page(path);
    if (!page.open(QIODevice::ReadOnly)) {
        // A page that cannot be read is reported and clears NoError.
        HTMLViewer1_Error(page.error(), page.errorString());
        return;
    }
    HTMLViewer1->setHtml(QString::fromUtf8(page.readAll()));
    // The page is loaded whole, so progress jumps straight to 100.
    HTMLViewer1_DocumentProgressChanged(path, 100);
    HTMLViewer1_DocumentComplete(path);
}

void UpdateDlg::TitleHasChanged(const QString&) {}

void UpdateDlg::TimerUpdate_Action()
{
    ++NumberOfTry;
    // Ticks 1 to 15 toggle the label, so it blinks for fifteen seconds.
    if (NumberOfTry <= 15) {
        STProgramIsUpdate->setVisible(!STProgramIsUpdate->isVisible());
        return;
    }
    // Only the sixteenth tick asks; the timer stops first, so no further tick arrives during the
    // question.
    if (NumberOfTry != 16)
        return;
    TimerUpdate->stop();
    const int answer = modal().MsgBox(SparkleModule::StrTheSearch + u'\n' + WebAdress + u'\n'
                                          + SparkleModule::StrNotASuccess,
                                      52, TamsaBasic::Warning + QStringLiteral(" !"));
    // Yes grants another fifteen ticks; any other answer aborts.
    if (answer == TamsaBasic::YesPressed) {
        NumberOfTry = 0;
        TimerUpdate->start();
    } else {
        DoAbort();
    }
}

bool UpdateDlg::IsProgVersionLessThanWebVersion(const QString& progVersion, const QString& webVersion)
{
    const QStringList p = progVersion.split(u'.');
    const QStringList w = webVersion.split(u'.');
    if (std::min(p.size(), w.size()) == 3)
        return UpdateGlobals::VersionFieldsLess(p.mid(0, 3), w.mid(0, 3));
    // Any other format clears AfficheSiUpToDate; the message appears only the first time, as
    // MsgAlreadyPublished then stays set.
    SparkleModule::AfficheSiUpToDate = false;
    if (!MsgAlreadyPublished) {
        MsgAlreadyPublished = true;
        // A web version containing "Not Found" is reported as a missing description file and
        // aborts the dialog.
        if (webVersion.contains(QStringLiteral("Not Found"))) {
            modal().MsgBox(SparkleModule::StrDescriptionFile + u'\n' + SparkleModule::StrWasNotFound);
            DoAbort();
        } else {
            modal().MsgBox(SparkleModule::StrVersionNumbers + u' ' + progVersion + SparkleModule::StrOr + u'"'
                           + webVersion + u'"' + SparkleModule::StrBadFormat);
        }
    }
    return false;
}

void UpdateDlg::CheckVersion()
{
    UpdateGlobals::CheckComponentVersion(QStringLiteral("UpdateDlg version: ("), QString::fromUtf16(kVersion),
                                         QString::fromUtf16(kCurrentVersion));
}

void UpdateDlg::DeletePage()
{
    // Deletes the downloaded page only if it was made and still exists.
    if (fOnDesk && fOnDesk->Exists())
        fOnDesk->Delete();
}

void UpdateDlg::Answer(bool yes)
{
    IsOk = yes;
    TimerUpdate->stop();
    DeletePage();
    hide();
}

void UpdateDlg::PBYes_Action() { Answer(true); }
void UpdateDlg::PBNo_Action() { Answer(false); }
void UpdateDlg::PBOk_Action() { Answer(false); }
void UpdateDlg::PBAbort_Action() { DoAbort(); }

void UpdateDlg::DoAbort()
{
    Answer(false);
}

void UpdateDlg::HTMLViewer1_DocumentProgressChanged(const QString&, qint32 percent)
{
    if (percent >= 0) {
        ProgBarURL->setValue(percent);
        ProgBarURL->repaint();
    }
}

void UpdateDlg::HTMLViewer1_Error(qint32, const QString& message)
{
    modal().MsgBox(message);
    NoError = false;
}

void UpdateDlg::HTMLViewer1_DocumentComplete(const QString&) {}

namespace {
OneWindow<UpdateDlg> g_window;
} // namespace

UpdateDlg& updateDlg()
{
    return g_window.Get();
}
