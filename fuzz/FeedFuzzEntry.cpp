/*
 * Feeds fuzzer bytes to the update feed's signature check, parser, newest-item choice and
 * configuration parser under one fixed signing key built once per process. check aborts whenever
 * an asserted rule fails, so the fuzzer records the input.
 */
#include "FeedFuzzEntry.h"

#include "support/FeedSigner.h"
#include "update/Appcast.h"
#include "update/UpdateGlobals.h"

#include <cstdlib>

QByteArray FuzzFeedKeySeed()
{
    return QByteArray(32, '\x5a');
}

namespace {
void check(bool rule)
{
    if (!rule)
        std::abort();
}
} // namespace

int FuzzFeed(const uint8_t* data, size_t size)
{
    // Built once per process. The key is the signer's own public key, so every signature made by
    // Sign must verify under it.
    static const FeedSigner signer(FuzzFeedKeySeed());
    static const QByteArray key = signer.PublicKey();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // Arbitrary signature text over arbitrary bytes: any answer, no crash.
    const qsizetype eol = bytes.indexOf('\n');
    if (eol >= 0)
        Appcast::VerifySignature(bytes.mid(eol + 1), bytes.left(eol), key);

    // The whole input as a signed feed: it verifies, and only then is parsed.
    if (bytes.size() <= Appcast::kMaxFeedBytes) {
        check(Appcast::VerifySignature(bytes, signer.Sign(bytes), key));
        if (const auto items = Appcast::Parse(bytes)) {
            for (const Appcast::Item& i : *items)
                check(!i.title.isEmpty() && !i.displayVersionString.isEmpty() && i.releasePage.scheme() == u"https");
            if (const auto newest = Appcast::NewestAbove(*items, QStringLiteral("1.0.0")))
                check(UpdateGlobals::VersionLess(QStringLiteral("1.0.0"), newest->displayVersionString));
        }
    }

    // Runs on every input, whatever its size. A parsed configuration must hold a 32-byte key and a
    // feed URL that AcceptableFeedUrl allows.
    if (const auto config = Appcast::ParseConfig(bytes))
        check(config->PublicKey.size() == 32 && Appcast::AcceptableFeedUrl(config->FeedURL));
    return 0;
}
