/*
 * Runs the update download. Download picks a free Desktop name from SparkleModule's setup name,
 * then DoDownload opens that file and runs a DownloadCURL transfer. The transfer's write callback
 * appends blocks to the file, and its progress callback drives the window's bar and percentage
 * label. The result line, IsOk and which buttons show depend on the transfer code and the bytes
 * written. SparkleModule::LoadedFile is shared state: it is cleared on each showing and set just
 * before the transfer.
 */
#include "update/WLoadUpdate.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/OneWindow.h"
#include "app/TamsaBasic.h"
#include "app/Utilites_100.h"
#include "platform/Modal.h"
#include "platform/SpecialFolders.h"
#include "platform/Ticks.h"
#include "texts/TamsaBasicTexts.h"
#include "update/SparkleModule.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <cerrno>

qint64 DownloadCURL::Event_Write(const QByteArray& block)
{
    // With no file attached, 0 is reported as written.
    if (!BinaryDownLoad)
        return 0;
    const qint64 n = BinaryDownLoad->write(block);
    // Only positive write results are counted, so a failed write leaves Written unchanged.
    if (n > 0)
        Written += n;
    return n;
}

bool DownloadCURL::Event_Progress(double dlTotal, double dlNow, double, double)
{
    WLoadUpdate& w = wLoadUpdate();
    // A total of 0 means unknown: the label shows 0 % and the bar is left where it was.
    if (dlTotal == 0) {
        Percent = 0;
        Size = 0;
    } else {
        // 250 of 1000 bytes gives 25. Once a total is known, Cancel is hidden for the rest of the
        // transfer.
        Percent = qint32(dlNow / dlTotal * 100);
        w.PBProgress->setValue(Percent);
        w.PBProgress->repaint();
        Size = dlTotal;
        w.PBCancel->hide();
    }
    w.Result->setText(QString::number(Percent) + QStringLiteral(" %"));
    w.Result->repaint();
    // Yield runs between blocks so the repainted bar and label are seen during the transfer.
    Yield();
    return false;
}

WLoadUpdate::WLoadUpdate()
{
    setObjectName(QStringLiteral("WLoadUpdate"));
    setWindowTitle(QStringLiteral("Sans_titre"));
    setModal(true);
    resize(600, 142);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    LabelUrl = new QLabel(QStringLiteral("Sans_titre"), this);
    LabelUrl->setObjectName(QStringLiteral("LabelUrl"));
    LabelUrl->setGeometry(20, 14, 564, 20);
    PBProgress = new QProgressBar(this);
    PBProgress->setObjectName(QStringLiteral("PBProgress"));
    PBProgress->setGeometry(20, 46, 564, 15);
    PBProgress->setRange(0, 100);
    PBProgress->setValue(0);
    PBProgress->setTextVisible(false);
    PBProgress->hide();
    Result = new QLabel(QStringLiteral("Sans_titre"), this);
    Result->setObjectName(QStringLiteral("Result"));
    Result->setGeometry(20, 72, 564, 20);
    Result->setAlignment(Qt::AlignCenter);
    PBGo = new QPushButton(QStringLiteral("Download the update"), this);
    PBGo->setObjectName(QStringLiteral("PBGo"));
    PBGo->setGeometry(20, 104, 186, 22);
    PBGo->setDefault(true);
    PBUpdate = new QPushButton(QStringLiteral("Do update"), this);
    PBUpdate->setObjectName(QStringLiteral("PBUpdate"));
    PBUpdate->setGeometry(218, 104, 168, 22);
    PBUpdate->hide();
    PBCancel = new QPushButton(TamsaBasic::StrCancel, this);
    PBCancel->setObjectName(QStringLiteral("PBCancel"));
    PBCancel->setGeometry(398, 104, 186, 22);
    PBCancel->hide();
    setTabOrder(LabelUrl, Result);
    setTabOrder(Result, PBGo);
    setTabOrder(PBGo, PBCancel);
    setTabOrder(PBCancel, PBUpdate);
    // Each button runs its action through guarded.
    connect(PBGo, &QPushButton::clicked, this, [this] { guarded([this] { PBGo_Action(); }); });
    connect(PBCancel, &QPushButton::clicked, this, [this] { guarded([this] { PBCancel_Action(); }); });
    connect(PBUpdate, &QPushButton::clicked, this, [this] { guarded([this] { PBUpdate_Action(); }); });
}

bool WLoadUpdate::event(QEvent* e)
{
    // Each showing starts afresh; a window activated again during a transfer keeps its lines.
    if (e->type() == QEvent::Show)
        guarded([this] { Event_Activate(); });
    return QDialog::event(e);
}

void WLoadUpdate::Event_Activate()
{
    // Clears the previous outcome and any previous file so nothing from an earlier showing is
    // reused; Go and Cancel show, Update hides.
    IsOk = false;
    const int h = TamsaBasic::PBHeight;
    PBCancel->resize(PBCancel->width(), h);
    PBUpdate->resize(PBUpdate->width(), h);
    PBCancel->show();
    PBUpdate->hide();
    PBCancel->setText(TamsaBasic::StrCancel);
    PBGo->resize(PBGo->width(), h);
    PBGo->show();
    PBProgress->resize(PBProgress->width(), 15);
    PBProgress->show();
    LabelUrl->resize(LabelUrl->width(), h);
    Result->resize(Result->width(), h);
    PBProgress->setValue(0);
    Result->clear();
    LabelUrl->setText(SparkleModule::StrLoadingUpdate);
    SparkleModule::LoadedFile.reset();
    update();
}

void WLoadUpdate::PBGo_Action()
{
    PBProgress->resize(PBProgress->width(), 15);
    LabelUrl->resize(LabelUrl->width(), TamsaBasic::PBHeight);
    Result->resize(Result->width(), TamsaBasic::PBHeight);
    PBProgress->setValue(0);
    PBProgress->show();
    Download();
}

// For base "a" and ext ".x" it tries "a.x", then "a (1).x", "a (2).x", and returns the first that
// does not exist.
FolderItem FreeDesktopFile(const QString& base, const QString& ext)
{
    const auto desktop = FolderItem::FromPath(SpecialFolders::Desktop());
    for (qint64 n = 0;; ++n) {
        const QString name = n == 0 ? base + ext : base + QStringLiteral(" (") + QString::number(n) + u')' + ext;
        FolderItem f = desktop ? desktop->Child(name) : FolderItem();
        // User input is excluded, so clicks are not handled while names are tried.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!f.Exists())
            return f;
    }
}

void WLoadUpdate::Download()
{
    QString base = SparkleModule::SetupName;
    // The first occurrence of the update extension is cut from the setup name, so "name.ext"
    // becomes "name" and FreeDesktopFile adds ".ext" back.
    const qsizetype at = base.indexOf(SparkleModule::UpdateExt);
    if (!SparkleModule::UpdateExt.isEmpty() && at >= 0)
        base.remove(at, SparkleModule::UpdateExt.size());
    SparkleModule::LoadedFile = FreeDesktopFile(base, SparkleModule::UpdateExt);
    Result->clear();
    PBProgress->show();
    DoDownload(SparkleModule::StrLoadingUpdate, *SparkleModule::LoadedFile);
}

void WLoadUpdate::DoDownload(const QString& address, FolderItem target)
{
    QFile stream(target.NativePath());
    // errno is cleared so a stale value is not reported; EACCES stands in when the path is empty
    // or open set no errno.
    errno = 0;
    if (target.NativePath().isEmpty() || !stream.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        // Nothing to write into: nothing is fetched.
        target.SetErrorFromErrno(errno ? errno : EACCES, true);
        app().CheckFileError(target);
        IsOk = false;
        PBProgress->hide();
        return;
    }
    // A fresh transfer object serves each download.
    d = std::make_unique<DownloadCURL>();
    d->BinaryDownLoad = &stream;
    d->OptionURL = address;
    const qint32 code = d->Perform();
    stream.close();
    // The stream is local to this call, so the pointer is cleared before the stream goes out of
    // scope.
    d->BinaryDownLoad = nullptr;
    const QString line = QStringLiteral(" (") + target.Name() + QStringLiteral(", ")
        + Utilites_100::FormatInteger(QString::number(d->Written)) + QStringLiteral(" octets)");
    // There are three outcomes. A non-zero code shows the error number. At least kMinimumBytes
    // written counts as success: IsOk is set, Update shows and Go hides. Fewer bytes, for example
    // 300, delete the file and beep.
    if (code != 0) {
        Result->setText(QStringLiteral("Result: error # ") + QString::number(code));
        IsOk = false;
        PBUpdate->hide();
        PBCancel->show();
    } else if (d->Written >= kMinimumBytes) {
        Result->setText(SparkleModule::StrDownloadSuccess + line);
        IsOk = true;
        PBUpdate->show();
        PBGo->hide();
        PBCancel->show();
    } else {
        Result->setText(SparkleModule::StrDownloadNoSuccess + line);
        target.Delete();
        modal().Beep();
        IsOk = false;
        PBUpdate->hide();
        PBCancel->show();
    }
    PBProgress->hide();
}

void WLoadUpdate::PBCancel_Action()
{
    // Cancel clears IsOk; Update leaves it as DoDownload set it.
    IsOk = false;
    hide();
}

void WLoadUpdate::PBUpdate_Action()
{
    hide();
}

namespace {
// The window is made on the first call to wLoadUpdate and the same one is returned afterwards.
OneWindow<WLoadUpdate> g_window;
} // namespace

WLoadUpdate& wLoadUpdate()
{
    return g_window.Get();
}
