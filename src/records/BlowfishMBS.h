#pragma once

#include <QByteArray>
#include <QString>
#include <openssl/blowfish.h>

// The published Blowfish cipher in ECB mode on 8-byte blocks.
class BlowfishMBS {
public:
    // Keys the cipher with the Mac Roman bytes of the key text. The cipher takes 1 to 72
    // bytes; a longer key is cut at 72. An empty key leaves the cipher as it was.
    void SetKey(const QString& key);
    void SetKey(const QByteArray& keyBytes);
    bool Keyed() const { return m_keyed; }

    // The 8 bytes at offset of idata, enciphered (deciphered), stored at the same offset of
    // odata; nothing happens when either block lacks those 8 bytes.
    void EncryptECB(const QByteArray& idata, QByteArray& odata, qsizetype offset) const;
    void DecryptECB(const QByteArray& idata, QByteArray& odata, qsizetype offset) const;

    // Every whole 8-byte block of the n bytes at in, into out (which may be in).
    void EncryptBlocks(const uchar* in, uchar* out, qsizetype n) const;
    void DecryptBlocks(const uchar* in, uchar* out, qsizetype n) const;

    static constexpr int kMaxKeyBytes = 72;

private:
    BF_KEY m_key {};
    bool m_keyed = false;
};
