#pragma once

#include "platform/FolderItem.h"

#include <QDialog>
#include <QTextBrowser>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// Shows a fetched page as rich text: no scripts, and nothing it refers to is loaded.
class UpdateViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit UpdateViewer(QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;
};

// Fetches a description page to the Desktop, shows it, blinks a wait text and asks after
// sixteen seconds whether to go on.
class UpdateDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr char16_t kVersion[] = u"2.1.3";
    static constexpr char16_t kCurrentVersion[] = u"2.0.9";

    UpdateDlg();

    UpdateViewer* HTMLViewer1 = nullptr;
    QPushButton* PBNo = nullptr;
    QPushButton* PBYes = nullptr;
    QPushButton* PBOk = nullptr;
    QLabel* STProgramIsUpdate = nullptr;
    QProgressBar* ProgBarURL = nullptr;
    QPushButton* PBAbort = nullptr;
    QTimer* TimerUpdate = nullptr;

    bool NoError = false;
    QString ActualProgVersion;
    bool VersionFound = false;
    QString ActualWebVersion;
    QString WebAdress;
    qint32 result = 0;
    bool IsOk = false;
    bool MsgAlreadyPublished = false;
    bool MsgBAlreadyPublished = false;
    qint32 NumberOfTry = 0;
    std::optional<FolderItem> fOnDesk;

    void HTMLViewer1_DocumentComplete(const QString& url);
    void HTMLViewer1_Error(qint32 errorNumber, const QString& message);
    void HTMLViewer1_DocumentProgressChanged(const QString& url, qint32 percent);
    void PBNo_Action();
    void PBYes_Action();
    void PBOk_Action();
    void PBAbort_Action();
    void TimerUpdate_Action();
    void Event_Activate();
    void Event_Open();
    bool IsProgVersionLessThanWebVersion(const QString& progVersion, const QString& webVersion);
    void CheckVersion();
    void DoAbort();
    void DownloadDescription(const QString& address);
    void TitleHasChanged(const QString& title);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Answer(bool yes);
    void DeletePage();
    // Shows the page file in the viewer.
    void LoadURL(const QString& path);
};

// The one web update-check window, made hidden on first use.
UpdateDlg& updateDlg();
