#include "platform/CurlTransfer.h"

#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace {

size_t onWrite(char* data, size_t size, size_t count, void* self)
{
    const qint64 n = qint64(size * count);
    const qint64 taken = static_cast<CurlTransfer*>(self)->Event_Write(QByteArray(data, n));
    return taken == n ? size_t(n) : 0;
}

int onProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)
{
    auto* t = static_cast<CurlTransfer*>(self);
    if (t->Cancel.load())
        return 1;
    return t->Event_Progress(double(dlTotal), double(dlNow), double(ulTotal), double(ulNow)) ? 1 : 0;
}

} // namespace

qint32 CurlTransfer::Perform()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return CURLE_FAILED_INIT;
    const QByteArray url = OptionURL.toUtf8();
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(StallSeconds));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(StallSeconds));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &onWrite);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    return qint32(curl_easy_perform(c));
}

namespace {
class Collect : public CurlTransfer {
public:
    Collect(QByteArray& body, qsizetype maxBytes, const std::atomic<bool>* cancel)
        : m_body(body), m_max(maxBytes), m_cancel(cancel)
    {
    }
    qint64 Event_Write(const QByteArray& block) override
    {
        if (m_body.size() + block.size() > m_max)
            return 0;
        m_body += block;
        return block.size();
    }
    bool Event_Progress(double, double, double, double) override { return m_cancel && m_cancel->load(); }

private:
    QByteArray& m_body;
    qsizetype m_max;
    const std::atomic<bool>* m_cancel;
};
} // namespace

qint32 FetchAll(const QString& url, qsizetype maxBytes, QByteArray& body, int stallSeconds,
                const std::atomic<bool>* cancel)
{
    body.clear();
    Collect t(body, maxBytes, cancel);
    t.OptionURL = url;
    t.StallSeconds = stallSeconds;
    return t.Perform();
}
