/*
 * Runs one libcurl transfer through function pointers resolved from the library on the first
 * transfer. Perform configures an easy handle and passes the object as user pointer to the static
 * callbacks, which forward received data to Event_Write and progress to Event_Progress. It answers
 * libcurl's result code. FetchAll uses a collecting subclass that appends blocks to a caller's
 * buffer up to a byte limit and stops when an optional cancel flag is set.
 */
#include "platform/CurlTransfer.h"

#include "platform/LoadedLibrary.h"

#include <curl/curl.h>
#include <memory>
#include <optional>

namespace {

// libcurl, loaded on the first transfer rather than at start (it brings a TLS stack and more).
struct Curl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
};

// Nothing when the library or one of its functions is missing.
const Curl* curl()
{
    // Loaded once: a static local's initialization is thread-safe, so concurrent first transfers
    // share one load, and curl_global_init runs before any handle exists.
    static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
        QLibrary lib(QStringLiteral("curl"), 4);
        Curl c;
        if (!ResolveAll(lib, Fn(c.global_init, "curl_global_init"), Fn(c.easy_init, "curl_easy_init"),
                        Fn(c.easy_setopt, "curl_easy_setopt"), Fn(c.easy_perform, "curl_easy_perform"),
                        Fn(c.easy_cleanup, "curl_easy_cleanup")))
            return std::nullopt;
        c.global_init(CURL_GLOBAL_DEFAULT);
        return c;
    }();
    return loaded ? &*loaded : nullptr;
}

size_t onWrite(char* data, size_t size, size_t count, void* self)
{
    const qint64 n = qint64(size * count);
    const qint64 taken = static_cast<CurlTransfer*>(self)->Event_Write(QByteArray(data, n));
    // Any count other than n, such as 0 from a full Collect, makes libcurl end the transfer with a
    // write error.
    return taken == n ? size_t(n) : 0;
}

int onProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)
{
    auto* t = static_cast<CurlTransfer*>(self);
    // Cancel is checked before the subclass's handler, so a set flag ends the transfer whatever
    // Event_Progress answers; a nonzero return aborts.
    if (t->Cancel.load())
        return 1;
    return t->Event_Progress(double(dlTotal), double(dlNow), double(ulTotal), double(ulNow)) ? 1 : 0;
}

} // namespace

qint32 CurlTransfer::Perform()
{
    const Curl* lib = curl();
    if (!lib)
        return CURLE_FAILED_INIT;
    // The handle is released through the resolved cleanup function on every return path.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(lib->easy_init(), lib->easy_cleanup);
    if (!handle)
        return CURLE_FAILED_INIT;
    const QByteArray url = OptionURL.toUtf8();
    CURL* c = handle.get();
    const auto setopt = lib->easy_setopt;
    setopt(c, CURLOPT_URL, url.constData());
    // Only http and https are allowed, both for the first request and for each redirection.
    setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    setopt(c, CURLOPT_MAXREDIRS, 5L);
    setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    setopt(c, CURLOPT_FAILONERROR, 1L);
    // No signals are used for timeouts, as a program with several threads needs.
    setopt(c, CURLOPT_NOSIGNAL, 1L);
    setopt(c, CURLOPT_CONNECTTIMEOUT, long(StallSeconds));
    // A rate below one byte per second for StallSeconds abandons the transfer, e.g. 30 seconds
    // without data.
    setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    setopt(c, CURLOPT_LOW_SPEED_TIME, long(StallSeconds));
    setopt(c, CURLOPT_WRITEFUNCTION, &onWrite);
    setopt(c, CURLOPT_WRITEDATA, this);
    // Progress callbacks are off by default; without this onProgress never runs and Cancel has no
    // effect.
    setopt(c, CURLOPT_NOPROGRESS, 0L);
    setopt(c, CURLOPT_XFERINFOFUNCTION, &onProgress);
    setopt(c, CURLOPT_XFERINFODATA, this);
    return qint32(lib->easy_perform(c));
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
        // A block that would pass m_max is refused whole: 900 bytes held plus a 200-byte block
        // with m_max 1000 gives 0, leaving body at 900 bytes.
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
    // Cleared first, so body holds only this transfer's bytes, which are partial on failure.
    body.clear();
    Collect t(body, maxBytes, cancel);
    t.OptionURL = url;
    t.StallSeconds = stallSeconds;
    return t.Perform();
}
