#pragma once

#include <QByteArray>
#include <memory>
#include <openssl/evp.h>

// An Ed25519 key pair for signing test feeds: a fresh one, or one from a fixed seed.
class FeedSigner {
public:
    FeedSigner() : m_key(nullptr, &EVP_PKEY_free)
    {
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                       &EVP_PKEY_CTX_free);
        EVP_PKEY* key = nullptr;
        if (ctx && EVP_PKEY_keygen_init(ctx.get()) == 1 && EVP_PKEY_keygen(ctx.get(), &key) == 1)
            m_key.reset(key);
    }
    explicit FeedSigner(const QByteArray& seed32)
        : m_key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                             reinterpret_cast<const unsigned char*>(seed32.constData()), 32),
                &EVP_PKEY_free)
    {
    }

    // The 32 raw bytes of the public key.
    QByteArray PublicKey() const
    {
        QByteArray out(32, '\0');
        size_t len = 32;
        EVP_PKEY_get_raw_public_key(m_key.get(), reinterpret_cast<unsigned char*>(out.data()), &len);
        return out;
    }
    // The base64 signature of the bytes, as a ".sig" file holds it.
    QByteArray Sign(const QByteArray& data) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        QByteArray sig(64, '\0');
        size_t len = 64;
        if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, m_key.get()) != 1
            || EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &len,
                              reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()))
                != 1)
            return QByteArray();
        return sig.toBase64();
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key;
};
