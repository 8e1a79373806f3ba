#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>

// One transfer over http or https (libcurl): set OptionURL, call Perform; the received
// blocks arrive in Event_Write, the progress in Event_Progress, both on the calling thread.
// At most five redirections, certificates verified, a stalled transfer abandoned.
class CurlTransfer {
public:
    CurlTransfer() = default;
    virtual ~CurlTransfer() = default;
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    QString OptionURL;
    // Seconds without a received byte after which the transfer is abandoned (error 28);
    // also the limit for connecting.
    int StallSeconds = 30;
    // Set from any thread to end a running transfer (error 42).
    std::atomic<bool> Cancel = false;

    // 0 on success; otherwise libcurl's error number (an HTTP error status gives 22).
    qint32 Perform();

    // Answers the number of bytes taken; fewer ends the transfer (error 23).
    virtual qint64 Event_Write(const QByteArray& block) { return block.size(); }
    // True ends the transfer.
    virtual bool Event_Progress(double dlTotal, double dlNow, double ulTotal, double ulNow)
    {
        Q_UNUSED(dlTotal) Q_UNUSED(dlNow) Q_UNUSED(ulTotal) Q_UNUSED(ulNow)
        return false;
    }
};

// Fetches a whole resource of at most maxBytes into body; answers Perform's result.
qint32 FetchAll(const QString& url, qsizetype maxBytes, QByteArray& body, int stallSeconds,
                const std::atomic<bool>* cancel = nullptr);
