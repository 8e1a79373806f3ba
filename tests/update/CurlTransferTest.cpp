// The transfer service against a loopback server: what it follows and what it refuses.
#include "platform/CurlTransfer.h"
#include "support/LoopbackHttpServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

namespace {
// A 302 answer whose Location is the given URL.
LoopbackHttpServer::Response redirect(const QString& to)
{
    LoopbackHttpServer::Response r;
    r.status = 302;
    r.location = to.toUtf8();
    return r;
}
} // namespace

TEST(CurlTransfer, FollowsAtMostFiveRedirectionsOverHttpOnly)
{
    LoopbackHttpServer server;
    server.Serve("/end", QByteArray("done"));
    // /r1 leads to /end and each /rN to /r(N-1), so /rN needs N redirections to reach the body:
    // /r5 takes five and succeeds, /r6 takes six and fails.
    for (int i = 1; i <= 6; ++i)
        server.Serve(QStringLiteral("/r%1").arg(i), redirect(i == 1 ? server.Url("/end") : server.Url(QStringLiteral("/r%1").arg(i - 1))));
    server.Serve("/to-file", redirect("file:///etc/hostname"));
    struct Case { QString url; qint32 code; QByteArray body; };
    // Requests for, or redirections to, schemes other than http fail as unsupported, a path the
    // server does not serve reports an HTTP error, and every failure leaves the body empty.
    const Case cases[] = {
        {server.Url("/end"), CURLE_OK, "done"},
        {server.Url("/r5"), CURLE_OK, "done"},
        {server.Url("/r6"), CURLE_TOO_MANY_REDIRECTS, ""},
        {server.Url("/to-file"), CURLE_UNSUPPORTED_PROTOCOL, ""},
        {server.Url("/absent"), CURLE_HTTP_RETURNED_ERROR, ""},
        {"file:///etc/hostname", CURLE_UNSUPPORTED_PROTOCOL, ""},
        {"ftp://127.0.0.1/x", CURLE_UNSUPPORTED_PROTOCOL, ""},
    };
    for (const Case& c : cases) {
        QByteArray body;
        EXPECT_EQ(FetchAll(c.url, 1024, body, 5), c.code) << c.url.toStdString();
        EXPECT_EQ(body, c.body) << c.url.toStdString();
    }
}

TEST(CurlTransfer, AStalledTransferIsAbandonedAndALargeOneCut)
{
    LoopbackHttpServer server;
    LoopbackHttpServer::Response silent;
    silent.silent = true;
    server.Serve("/silent", silent);
    server.Serve("/large", QByteArray(4096, 'l'));
    QByteArray body;
    // With a last argument of 1 the silent server times out; the 4096-byte body is larger than the
    // 1024-byte cap, so the write stops and at most the cap is kept.
    EXPECT_EQ(FetchAll(server.Url("/silent"), 1024, body, 1), CURLE_OPERATION_TIMEDOUT);
    EXPECT_EQ(FetchAll(server.Url("/large"), 1024, body, 5), CURLE_WRITE_ERROR);
    EXPECT_LE(body.size(), 1024);
}
