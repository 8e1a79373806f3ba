#pragma once

#include "platform/CurlTransfer.h"
#include "platform/FolderItem.h"

#include <QDialog>
#include <QFile>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

// The transfer of the web update path: appends what it receives to a file and reports its
// progress to the download window.
class DownloadCURL : public CurlTransfer {
public:
    QFile* BinaryDownLoad = nullptr;
    qint32 Percent = 0;
    // The total announced by the latest progress report; 0 while unknown.
    double Size = 0;
    // The bytes written to BinaryDownLoad.
    qint64 Written = 0;

    qint64 Event_Write(const QByteArray& block) override;
    bool Event_Progress(double dlTotal, double dlNow, double ulTotal, double ulNow) override;
};

// Downloads the update file from SparkleModule::StrLoadingUpdate to a free name on the Desktop.
class WLoadUpdate : public QDialog {
    Q_OBJECT
public:
    // A download smaller than this is no update file.
    static constexpr qint64 kMinimumBytes = 512;

    WLoadUpdate();

    QLabel* LabelUrl = nullptr;
    QLabel* Result = nullptr;
    QProgressBar* PBProgress = nullptr;
    QPushButton* PBGo = nullptr;
    QPushButton* PBCancel = nullptr;
    QPushButton* PBUpdate = nullptr;

    bool IsOk = false;

    void PBGo_Action();
    void PBCancel_Action();
    void PBUpdate_Action();
    void Event_Activate();
    void Download();
    void DoDownload(const QString& address, FolderItem target);

protected:
    bool event(QEvent* e) override;

private:
    std::unique_ptr<DownloadCURL> d;
};

// The one download window, made hidden on first use.
WLoadUpdate& wLoadUpdate();

// The first name base + ext, base + " (1)" + ext, ... that no file of the folder holds.
// The event loop gets one pass per name tried.
FolderItem FreeDesktopFile(const QString& base, const QString& ext);
